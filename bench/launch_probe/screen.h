#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <utility>

// The X server of DISPLAY as a program outside the watched one sees it:
// windows as they are created, reparented and mapped, and every drawing that
// reaches the screen, through the DAMAGE extension on the root window. The
// watch is set up when the connection is made, before any program is
// started, so that no drawing can slip past between a window's creation and
// the start of the watch, and no polling of the screen competes with the
// program for the X server.
class Screen
{
public:
    using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

    Screen();
    ~Screen();
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    xcb_window_t Root() const { return root; }

    // The next event, or null once `deadline` has passed without one.
    Event NextEvent(std::chrono::steady_clock::time_point deadline);
    bool IsDamage(const xcb_generic_event_t &event) const;

    std::optional<pid_t> ProcessOf(xcb_window_t window);
    // The colour that the screen shows at a point of a viewable window.
    std::optional<std::uint32_t> Pixel(xcb_window_t window, std::int16_t x, std::int16_t y);
    // Where the window's top left corner is on the screen.
    std::optional<std::pair<int, int>> Origin(xcb_window_t window);
    // What a window manager sends when the user closes a window.
    void RequestClose(xcb_window_t window);

private:
    xcb_atom_t Atom(const char *name);

    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    std::uint8_t damageNotify = 0;
    xcb_atom_t netWmPid = 0;
    xcb_atom_t wmProtocols = 0;
    xcb_atom_t wmDeleteWindow = 0;
};
