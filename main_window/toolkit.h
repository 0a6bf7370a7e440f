#pragma once

#include <QImage>

class QFont;
class QMouseEvent;
class QSize;
class QString;
class QWidget;

// What mouse handlers are handed: buttons as 1 left, 2 right, 4 middle
// (added together for the buttons held during a move), the state of Shift 1,
// Ctrl 2 and Alt 4, and the pointer's position in twips.
struct MouseArguments
{
    short Button;
    short Shift;
    float X;
    float Y;
};

// The one button whose press raised the event.
MouseArguments PressArguments(const QMouseEvent &event, const QWidget &receiver);
// The buttons held while the pointer moved.
MouseArguments MoveArguments(const QMouseEvent &event, const QWidget &receiver);

// Twips per logical pixel of the screen the widget is on, across and down.
float TwipsPerPixelX(const QWidget &widget);
float TwipsPerPixelY(const QWidget &widget);

// A picture stored as raw pixels of the given size and format, shown where
// the resource lies without decoding or copying it (a compressed resource is
// expanded first). A null image if the resource does not hold that many
// pixels.
QImage RawPicture(const QString &resource, const QSize &size, QImage::Format format);

// "Arial" at a size in pixels, as the window draws its texts. Where Arial is
// not installed, the first installed of the families that are drawn to its
// metrics stands in for it, as fontconfig's own rules have it.
QFont ArialOfPixels(int pixels);
