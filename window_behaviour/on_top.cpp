/*
 * Keeps one flag, its caption and the window's stacking layer in step. A switch made here updates
 * flag and caption first and then places the window, because Stacking reads the flag through the
 * lambda whenever it needs the wanted layer. A change made by the window manager arrives through
 * bandChanged and updates only flag and caption.
 */
#include "window_behaviour/on_top.h"

#include "window_behaviour/stacking.h"
#include "window_behaviour/window_twips.h"

#include <QLabel>
#include <QRect>
#include <QWidget>

OnTop::OnTop(QWidget &onTopWindow, QLabel &onTopIndicator)
    : QObject(&onTopWindow)
    , window(onTopWindow)
    , indicator(onTopIndicator)
    , stacking(new Stacking(onTopWindow, [this] { return flag ? Band::TopMost : Band::Normal; }))
{
    connect(stacking, &Stacking::bandChanged, this, &OnTop::followBand);
}

void OnTop::Toggle()
{
    if (flag)
        NoTopMost();
    else
        TopMost();
}

void OnTop::TopMost()
{
    indicate(true);
    place();
}

void OnTop::NoTopMost()
{
    indicate(false);
    place();
}

void OnTop::Restore(bool onTop)
{
    // Set ahead of the switch so that indicate finds no difference and does not emit changed:
    // restoring true over false still sets the caption and places the window.
    flag = onTop;
    if (flag)
        TopMost();
    else
        NoTopMost();
}

void OnTop::indicate(bool onTop)
{
    const bool switched = flag != onTop;
    indicator.setText(onTop ? QStringLiteral("Top") : QString());
    indicator.adjustSize();
    flag = onTop;
    if (switched)
        emit changed(onTop);
}

void OnTop::place()
{
    stacking->place(PixelRectangle(window));
}

// The window manager has moved the window into the layer on its own.
void OnTop::followBand(Band band)
{
    indicate(band == Band::TopMost);
}
