#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <functional>

class QRect;
class QWidget;
struct xcb_connection_t;

// A stacking layer, as the window manager keeps it: a top-most window stays
// above every window that is not, also while another window is active; a
// normal one is stacked among the others.
enum class Band { TopMost, Normal };

// Puts a window into the stacking layer that the window wishes for and keeps
// the wish true to the window manager's layer. Qt reports neither of two
// things that change it behind the program's back: the window manager moving
// the window into the other layer (from its own window menu, or for another
// program), and a window manager taking over the screen, which knows nothing
// of the layer asked of the one before. On X11 both are read from the X
// server's events: the first is reported, for the window to change its wish,
// the second answered by asking for the layer again. Elsewhere the layer is
// what Qt makes of the window's flags, and nothing is reported.
class Stacking : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // The layer wished for is its owner's, which Stacking asks for whenever
    // it needs it.
    using Wish = std::function<Band()>;
    Stacking(QWidget &window, Wish wish);

    // Places the window at `pixels` in the layer wished for, and shows it if
    // it is hidden, without making it the active window.
    void place(const QRect &pixels);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // The window manager keeps the window in `band`, another than the one
    // wished for.
    void bandChanged(Band band);

private:
    bool managed() const;
    Band managersBand() const;
    void ask(Band band);
    void follow(Band band);

    QWidget &window;
    const Wish wish;
    // Between a request and the window manager's answer, the layer it
    // records is the one from before the request, not a change of its own.
    bool answerPending = false;
    xcb_connection_t *connection = nullptr;
    std::uint32_t netWmState = 0;
    std::uint32_t netWmStateAbove = 0;
    std::uint32_t netSupportingWmCheck = 0;
};
