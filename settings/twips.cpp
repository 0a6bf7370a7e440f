/*
 * Converts between twips and pixels with the factor that TwipsPerPixel derives from the screen's
 * resolution.
 */
#include "settings/twips.h"

#include <algorithm>
#include <cmath>

float TwipsPerPixel(double dotsPerInch)
{
    return float(TwipsPerInch / dotsPerInch);
}

int PixelsFromTwips(double twips, float twipsPerPixel)
{
    // The limits are doubles because converting an out-of-range double to int is undefined.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // std::nearbyint rounds a half to even in the default rounding mode.
    return int(std::clamp(std::nearbyint(twips / twipsPerPixel), lowest, highest));
}

int EdgePixels(double twips, float twipsPerPixel, int extent)
{
    // `extent` must not exceed 65535, or the bounds given to std::clamp would cross.
    return std::clamp(PixelsFromTwips(twips, twipsPerPixel), LowestEdge, HighestEdge - extent);
}

float EdgeTwips(double twips, float twipsPerPixel)
{
    // At 15 twips per pixel the range is -491520 to 491505.
    const double lowest = LowestEdge * double(twipsPerPixel);
    const double highest = HighestEdge * double(twipsPerPixel);
    return float(std::clamp(twips, lowest, highest));
}
