#include "main_window/label.h"

#include "main_window/mouse_arguments.h"

#include <QMouseEvent>
#include <QPaintEvent>

Label::Label(QWidget *parent, QAccessible::Role standsFor)
    : QLabel(parent)
    , role(standsFor)
{
    setMouseTracking(true);
    setMargin(0);
}

void Label::click()
{
    emit clicked();
}

void Label::requestToggle()
{
    emit toggleRequested();
}

void Label::mousePressEvent(QMouseEvent *event)
{
    // Any press will do: a left release over the label follows a left press
    // on it, and the one that follows none ends a double click, which is no
    // second click.
    pressed = true;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    pressed = false;
    if (rect().contains(event->position().toPoint()))
        click();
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

void Label::paintEvent(QPaintEvent *event)
{
    // A transparent label whose caption is blank shows nothing, and drawing
    // the blank would still load its font, which nothing else needs.
    if (text().trimmed().isEmpty())
        return;
    QLabel::paintEvent(event);
}
