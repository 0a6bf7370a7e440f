#include "window_behaviour/stacking.h"

#include <QRect>
#include <QWidget>
#include <QWindow>

void SetWindowBand(QWidget &window, Band band, const QRect &pixels)
{
    window.move(pixels.topLeft());
    window.resize(pixels.size());

    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, band == Band::TopMost);
    // QWidget::setWindowFlags would re-create the native window, which unmaps
    // it; the native window's own flags change _NET_WM_STATE in place.
    window.overrideWindowFlags(flags);
    if (QWindow *native = window.windowHandle())
        native->setFlags(flags);

    if (!window.isVisible()) {
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        window.show();
    }
}
