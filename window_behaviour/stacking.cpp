#include "window_behaviour/stacking.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// xcb hands its replies over to be released with free().
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, FreeReply>;

// The action of a _NET_WM_STATE request, and who makes it: an ordinary
// program, which a window manager may treat otherwise than a pager.
constexpr std::uint32_t RemoveState = 0;
constexpr std::uint32_t AddState = 1;
constexpr std::uint32_t FromApplication = 1;

} // namespace

Stacking::Stacking(QWidget &watched, Wish wished)
    : QObject(&watched)
    , window(watched)
    , wish(std::move(wished))
{
    // The offscreen platform answers for X11 too, even on a display, but
    // with no XCB connection: its windows are none of the X server's.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    connection = x11->connection();
    const std::array<const char *, 3> names = {"_NET_WM_STATE", "_NET_WM_STATE_ABOVE",
                                               "_NET_SUPPORTING_WM_CHECK"};
    std::array<xcb_intern_atom_cookie_t, 3> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, 3> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ReplyOf<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    netWmState = atoms[0];
    netWmStateAbove = atoms[1];
    netSupportingWmCheck = atoms[2];
    // Qt itself selects the property changes of our window and of the root
    // windows, where a window manager announces itself.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void Stacking::place(const QRect &pixels)
{
    window.move(pixels.topLeft());
    window.resize(pixels.size());
    const Band band = wish();

    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, band == Band::TopMost);
    window.overrideWindowFlags(flags);
    // QWidget::setWindowFlags would re-create the native window, which
    // unmaps it; the native window's own flags change _NET_WM_STATE in place,
    // and keep Qt's record of the window true to the layer asked for.
    if (QWindow *native = window.windowHandle())
        native->setFlags(flags);
    // Qt asks the window manager only when its own record of the flags
    // changes, and that record misses what the window manager changed.
    if (managed())
        ask(band);

    if (!window.isVisible()) {
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        window.show();
    }
}

bool Stacking::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit marks an event that a client sent rather than the server.
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
    if (change->atom == netWmState && change->window == window.internalWinId()) {
        follow(managersBand());
    } else if (change->atom == netSupportingWmCheck && change->state == XCB_PROPERTY_NEW_VALUE
               && managed()) {
        // A new window manager answers nothing that was asked of none or of
        // the one before; it reads the layer from what the last one recorded.
        answerPending = false;
        ask(wish());
    }
    return false;
}

// A mapped window on X11, whose layer only the window manager may change.
bool Stacking::managed() const
{
    return connection && window.isVisible() && window.internalWinId();
}

Band Stacking::managersBand() const
{
    const ReplyOf<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, xcb_window_t(window.internalWinId()),
                                                netWmState, XCB_ATOM_ATOM, 0, 64),
                               nullptr));
    if (!reply || reply->format != 32)
        return Band::Normal;
    const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(states, states + count, netWmStateAbove) != states + count ? Band::TopMost
                                                                                : Band::Normal;
}

void Stacking::ask(Band band)
{
    // Asking for the layer the window is in would bring no answer to wait
    // for; while one is awaited, the layer recorded is not yet the answer.
    if (!answerPending && managersBand() == band)
        return;
    const auto id = xcb_window_t(window.internalWinId());
    const ReplyOf<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry)
        return;
    xcb_client_message_event_t request = {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = netWmState;
    request.data.data32[0] = band == Band::TopMost ? AddState : RemoveState;
    request.data.data32[1] = netWmStateAbove;
    request.data.data32[3] = FromApplication;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
    answerPending = true;
}

void Stacking::follow(Band band)
{
    if (answerPending) {
        answerPending = band != wish();
        return;
    }
    if (band != wish())
        emit bandChanged(band);
}
