#include "main_window/label.h"

#include "main_window/toolkit.h"

#include <QMouseEvent>

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setMouseTracking(true);
    setMargin(0);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed = true;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !leftPressed)
        return;
    leftPressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const MouseArguments arguments = MoveArguments(*event, *this);
    emit mouseMoved(arguments.Button, arguments.Shift, arguments.X, arguments.Y);
}
