/*
 * Turns a Qt mouse event into the numbers that the window's handlers take; the press and move
 * functions differ only in which buttons they count.
 */
#include "main_window/mouse_arguments.h"

#include "window_behaviour/window_twips.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

// The codes add up: left and middle held together give 1 + 4 = 5. A button other than these three
// adds nothing.
short ButtonCodes(Qt::MouseButtons buttons)
{
    short code = 0;
    if (buttons & Qt::LeftButton)
        code += 1;
    if (buttons & Qt::RightButton)
        code += 2;
    if (buttons & Qt::MiddleButton)
        code += 4;
    return code;
}

short ShiftCodes(Qt::KeyboardModifiers modifiers)
{
    short code = 0;
    if (modifiers & Qt::ShiftModifier)
        code += 1;
    if (modifiers & Qt::ControlModifier)
        code += 2;
    if (modifiers & Qt::AltModifier)
        code += 4;
    return code;
}

MouseArguments Arguments(short button, const QMouseEvent &event, const QWidget &receiver)
{
    const QPointF at = event.position();
    return {button, ShiftCodes(event.modifiers()), float(at.x() * TwipsPerPixelX(receiver)),
            float(at.y() * TwipsPerPixelY(receiver))};
}

} // namespace

MouseArguments PressArguments(const QMouseEvent &event, const QWidget &receiver)
{
    return Arguments(ButtonCodes(event.button()), event, receiver);
}

MouseArguments MoveArguments(const QMouseEvent &event, const QWidget &receiver)
{
    // A move event's button() is always NoButton, so the held buttons come from buttons().
    return Arguments(ButtonCodes(event.buttons()), event, receiver);
}
