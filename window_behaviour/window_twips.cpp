#include "window_behaviour/window_twips.h"

#include "settings/twips.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

// A widget that is on no screen yet has the primary screen for its own.
float TwipsPerPixelX(const QWidget &widget)
{
    return TwipsPerPixel(widget.screen()->logicalDotsPerInchX());
}

float TwipsPerPixelY(const QWidget &widget)
{
    return TwipsPerPixel(widget.screen()->logicalDotsPerInchY());
}

float LeftTwips(const QWidget &window)
{
    return float(window.x()) * TwipsPerPixelX(window);
}

float TopTwips(const QWidget &window)
{
    return float(window.y()) * TwipsPerPixelY(window);
}

void MoveToTwips(QWidget &window, double left, double top)
{
    const float acrossTwips = TwipsPerPixelX(window);
    const float downTwips = TwipsPerPixelY(window);
    window.move(EdgePixels(EdgeTwips(left, acrossTwips), acrossTwips, window.width()),
                EdgePixels(EdgeTwips(top, downTwips), downTwips, window.height()));
}

QRect PixelRectangle(const QWidget &window)
{
    const float acrossTwips = TwipsPerPixelX(window);
    const float downTwips = TwipsPerPixelY(window);
    const int across = PixelsFromTwips(float(window.width()) * acrossTwips, acrossTwips);
    const int down = PixelsFromTwips(float(window.height()) * downTwips, downTwips);
    return {EdgePixels(LeftTwips(window), acrossTwips, across),
            EdgePixels(TopTwips(window), downTwips, down), across, down};
}
