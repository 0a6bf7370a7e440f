#pragma once

class QMouseEvent;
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
