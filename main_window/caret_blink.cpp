/*
 * A single-shot timer and an event filter on the watched fields switch the flash time for the
 * whole application between two values: the desktop's, read once at construction, and 0.
 */
#include "main_window/caret_blink.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

using namespace std::chrono_literals;

CaretBlink::CaretBlink(QObject *parent)
    : QObject(parent)
    , desktopFlashTime(QGuiApplication::styleHints()->cursorFlashTime())
    , pauseTimer(new QTimer(this))
{
    pauseTimer->setSingleShot(true);
    connect(pauseTimer, &QTimer::timeout, this, [this] { setBlinking(false); });
    setPause(10s);
}

CaretBlink::~CaretBlink()
{
    setBlinking(true);
}

void CaretBlink::watch(QWidget *field)
{
    field->installEventFilter(this);
}

void CaretBlink::setPause(std::chrono::milliseconds pause)
{
    // This also stores the interval, which the argument-less start() in eventFilter reuses, so
    // each watched event begins the full pause anew.
    pauseTimer->start(pause);
}

bool CaretBlink::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
        setBlinking(true);
        pauseTimer->start();
        break;
    default:
        break;
    }
    // False lets the event go on to the field, which still has to handle the key or click.
    return false;
}

// Every line edit follows the application's flash time at once: at 0 its
// caret stands still and visible, and its blink timer is stopped.
void CaretBlink::setBlinking(bool blinking)
{
    QGuiApplication::styleHints()->setCursorFlashTime(blinking ? desktopFlashTime : 0);
}
