/*
 * Converts twips to whole pixels and keeps window edges within the range of int pixel coordinates.
 */
#include "main_window/twips.h"

#include <algorithm>
#include <cmath>
#include <limits>

float TwipsPerPixel(double dotsPerInch)
{
    return float(TwipsPerInch / dotsPerInch);
}

int PixelsFromTwips(double twips, float twipsPerPixel)
{
    // Clamping comes before the cast, because converting an out-of-range double to int is
    // undefined. 37.5 twips at 15 per pixel give 2.5, hence 2.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // std::nearbyint rounds a half to even in the default rounding mode.
    return int(std::clamp(std::nearbyint(twips / twipsPerPixel), lowest, highest));
}

int EdgePixels(double twips, float twipsPerPixel, int extent)
{
    // With an extent of 300 the edge stops at 2147483347.
    return std::min(PixelsFromTwips(twips, twipsPerPixel),
                    std::numeric_limits<int>::max() - extent);
}

float EdgeTwips(double twips, float twipsPerPixel)
{
    // Multiplied as doubles, since a float would round the int limits.
    const double lowest = std::numeric_limits<int>::min() * double(twipsPerPixel);
    const double highest = std::numeric_limits<int>::max() * double(twipsPerPixel);
    return float(std::clamp(twips, lowest, highest));
}
