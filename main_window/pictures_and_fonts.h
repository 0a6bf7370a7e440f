#pragma once

#include <QImage>

#include <functional>

class QFont;
class QIcon;
class QSize;
class QString;
class QWidget;

// A picture stored as raw pixels of the given size and format, shown where
// the resource lies without decoding or copying it (a compressed resource is
// expanded first). A null image if the resource does not hold that many
// pixels.
QImage RawPicture(const QString &resource, const QSize &size, QImage::Format format);

// The program's icon, at 1x and 2x for high-density screens, from its raw
// pixels, so that no picture is decoded.
QIcon ProgramIcon();

// Gives the native window of `window`, which is not shown yet, the
// program's icon as the window is first shown, before it is mapped, so that
// the window manager has the icon from the start. On the native window
// alone: an icon of the widget's, as one of the application's, would be
// taken by every tooltip and menu made inside the window, and converted for
// the window manager as each is made (bench/popups.sh measures that).
void SetProgramIcon(QWidget &window);

// "Arial" at a size in pixels, as the window draws its texts. Where Arial is
// not installed, the first installed of the families that are drawn to its
// metrics stands in for it, as fontconfig's own rules have it.
QFont ArialOfPixels(int pixels);

// Runs `create`, which makes a line edit of `window` and gives it `font`,
// while the application's font and the window's are `font` too, so that
// start-up loads no font that the window does not show. A line edit lays out
// its empty text in the application's font as it is made, and then in its
// parent's, before it takes a font of its own; the desktop's font, which
// only menus show, is then loaded when one opens (bench/README.md has what
// that saves). The window keeps `font` until it takes its own.
void CreateInFont(QWidget &window, const QFont &font, const std::function<void()> &create);

// Qt follows the desktop's font only until the application's font has been
// set, as CreateInFont sets it: a window that made its fields there calls
// this on each ThemeChange, so that menus follow the desktop's later fonts.
void FollowDesktopFont();
