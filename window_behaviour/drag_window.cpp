#include "window_behaviour/drag_window.h"

#include <QCursor>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QWidget>
#include <QWindow>

namespace {

// Moves the window with the pointer from the window's own mouse events while
// the left button is held, then removes itself.
class PointerFollower : public QObject
{
public:
    explicit PointerFollower(QWidget &dragged)
        : QObject(&dragged)
        , window(dragged)
        , grip(QCursor::pos() - dragged.pos())
    {
        dragged.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove) {
            auto *move = static_cast<QMouseEvent *>(event);
            window.move(move->globalPosition().toPoint() - grip);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            deleteLater();
        return false;
    }

private:
    QWidget &window;
    const QPoint grip;
};

} // namespace

void DragWindow(QWidget &window)
{
    // A move comes from the pointer over the shown window, which has its
    // native window by then.
    if (window.windowHandle()->startSystemMove())
        return;
    new PointerFollower(window);
}
