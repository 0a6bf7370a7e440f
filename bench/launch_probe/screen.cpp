/*
 * Watches an X server over one xcb connection and asks it about single windows. The constructor
 * subscribes to window and damage events on the root and looks up the atoms that the later calls
 * use. NextEvent then hands out events one at a time, while the queries each send a request and
 * block for its reply. Events that arrive during such a wait stay in xcb's queue for the next call
 * of NextEvent.
 */
#include "bench/launch_probe/screen.h"

#include <xcb/damage.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include <poll.h>

using namespace std::chrono_literals;

namespace {

// xcb allocates replies with malloc, so they are released with free; a null reply is passed
// through and left for the caller to test.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply *reply)
{
    return {reply, &std::free};
}

} // namespace

Screen::Screen()
{
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        // A connection in error still has to be disconnected, and the destructor does not run when
        // the constructor throws.
        xcb_disconnect(connection);
        throw std::runtime_error("cannot connect to the X server of DISPLAY");
    }
    root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        xcb_disconnect(connection);
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    // The server assigns extension event numbers at run time, so the code is its base for DAMAGE
    // plus the notify offset.
    damageNotify = std::uint8_t(damage->first_event + XCB_DAMAGE_NOTIFY);
    // The extension takes no request before it has been told the version.
    Owned(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                         nullptr));

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_damage_damage_t rootDamage = xcb_generate_id(connection);
    // At the raw level the server reports each damaged rectangle as it occurs, so events keep
    // coming without the damage being subtracted.
    xcb_damage_create(connection, rootDamage, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);

    netWmPid = Atom("_NET_WM_PID");
    wmProtocols = Atom("WM_PROTOCOLS");
    wmDeleteWindow = Atom("WM_DELETE_WINDOW");
    xcb_flush(connection);
}

Screen::~Screen()
{
    xcb_disconnect(connection);
}

Screen::Event Screen::NextEvent(std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        // The queue is looked at before the deadline, so a waiting event is returned even when the
        // deadline has passed. It must also come before poll, which cannot see events that xcb has
        // already read from the socket.
        if (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            return {event, &std::free};
        if (xcb_connection_has_error(connection))
            throw std::runtime_error("the connection to the X server broke");
        // Rounding up turns 0.3 ms left into a wait of 1 ms; rounding down would give 0 and spin
        // until the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left <= 0ms)
            return {nullptr, &std::free};
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&descriptor, 1, int(left.count()));
    }
}

bool Screen::IsDamage(const xcb_generic_event_t &event) const
{
    // The top bit marks events sent by another client through SendEvent and is masked off before
    // comparing.
    return (event.response_type & 0x7f) == damageNotify;
}

std::optional<pid_t> Screen::ProcessOf(xcb_window_t window)
{
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    // The length is in bytes, so 4 means one 32-bit value; a property that is absent or of another
    // type has length 0.
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    return pid_t(*static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get())));
}

std::optional<std::uint32_t> Screen::Pixel(xcb_window_t window, std::int16_t x, std::int16_t y)
{
    const auto reply = Owned(xcb_get_image_reply(
        connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, ~0u),
        nullptr));
    if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) < 4)
        return std::nullopt;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, xcb_get_image_data(reply.get()), 4);
    // At depth 24 the fourth byte carries no colour: 0xff336699 becomes 0x336699.
    return pixel & 0xffffff;
}

std::optional<std::pair<int, int>> Screen::Origin(xcb_window_t window)
{
    const auto reply = Owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
    if (!reply)
        return std::nullopt;
    return std::pair<int, int>{reply->dst_x, reply->dst_y};
}

void Screen::RequestClose(xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = wmProtocols;
    message.data.data32[0] = wmDeleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    // No reply is awaited here, so without the flush the message could stay in the output buffer.
    xcb_flush(connection);
}

xcb_atom_t Screen::Atom(const char *name)
{
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr));
    if (!reply)
        throw std::runtime_error(std::string("cannot intern ") + name);
    return reply->atom;
}
