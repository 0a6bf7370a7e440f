#pragma once

#include <QObject>

class QLabel;
class QWidget;
class Stacking;
enum class Band;

// Whether the window stays above all others: OnTopFlag, the indicator that
// shows "Top" while it does, and the stacking layer that the window manager
// is asked for. A right press on the background and Ctrl+T switch it; the
// settings restore and save it.
class OnTop : public QObject
{
    Q_OBJECT

public:
    OnTop(QWidget &window, QLabel &indicator);

    bool OnTopFlag() const { return flag; }
    // Every way of switching the stacking layer runs this.
    void Toggle();
    void TopMost();
    void NoTopMost();
    // The state saved by an earlier run: no change to tell.
    void Restore(bool onTop);

signals:
    // The state changed, by a switch or the window manager's own move.
    void changed(bool onTop);

private:
    // The caption of the indicator and OnTopFlag, before the window is
    // placed in the layer that the flag asks for.
    void indicate(bool onTop);
    // The window's own rectangle, in the stacking layer that the flag asks for.
    void place();
    void followBand(Band band);

    QWidget &window;
    QLabel &indicator;
    Stacking *stacking;
    bool flag = false;
};
