#pragma once

class QMouseEvent;
class QPixmap;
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

// One of the program's own pictures, of the format its suffix names, so that
// Qt does not load every image plugin to find out; a name ending in @2x gives
// a picture for a device pixel ratio of 2.
QPixmap Picture(const QString &resource);
