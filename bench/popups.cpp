// What a new tooltip and a new menu cost the window, as the result line's
// tooltip and its menu open and close, with the program's icon where the
// program puts it (on the window), where it used to be (on the application,
// whose icon every window without one of its own takes), or nowhere. Each
// round opens a new popup window and closes it. bench/popups.sh counts the
// instructions of the rounds with callgrind, which the machine's load does
// not sway, and gives their ratios to the rounds without an icon.
//
//   mirvane_popups window|application|none tooltip|menu [ROUNDS]
//
// ROUNDS popups (20 by default).

#include "bench/throwaway_settings.h"
#include "main_window/mirvane.h"
#include "main_window/pictures_and_fonts.h"

#include <QApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QWidget *ShownPopup()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && (widget->inherits("QTipLabel") || widget->inherits("QMenu")))
            return widget;
    }
    return nullptr;
}

// The tooltip is deleted rather than hidden, and the menu closed, which
// deletes it, so that each round makes a new window.
bool OpenAndClosePopups(QLineEdit &field, QLabel &resultLine, bool menu, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        if (menu) {
            QTest::keyClick(&field, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            const QPoint at = resultLine.rect().center();
            QHelpEvent help(QEvent::ToolTip, at, resultLine.mapToGlobal(at));
            QCoreApplication::sendEvent(&resultLine, &help);
        }
        QCoreApplication::sendPostedEvents();
        const QPointer<QWidget> popup = ShownPopup();
        if (!popup)
            return false;
        if (menu)
            popup->close();
        else
            delete popup;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (popup)
            return false;
    }
    return true;
}

// What callgrind counts, from this function's start to its end; so it is
// never inlined.
[[gnu::noinline]] bool CountedRounds(QLineEdit &field, QLabel &resultLine, bool menu, int rounds)
{
    return OpenAndClosePopups(field, resultLine, menu, rounds);
}

} // namespace

int main(int argc, char *argv[])
{
    const char *icon = argc > 1 ? argv[1] : "";
    const char *kind = argc > 2 ? argv[2] : "";
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 20;
    const bool onWindow = std::strcmp(icon, "window") == 0;
    const bool onApplication = std::strcmp(icon, "application") == 0;
    const bool menu = std::strcmp(kind, "menu") == 0;
    if ((!onWindow && !onApplication && std::strcmp(icon, "none") != 0)
        || (!menu && std::strcmp(kind, "tooltip") != 0) || rounds <= 0) {
        std::fprintf(stderr, "usage: %s window|application|none tooltip|menu [ROUNDS]\n", argv[0]);
        return 2;
    }
    QTemporaryDir settings;
    UseThrowawaySettings(settings);
    QApplication application(argc, argv);
    if (onApplication)
        QApplication::setWindowIcon(ProgramIcon());

    Mirvane window;
    if (onWindow)
        SetProgramIcon(window);
    window.Load();
    auto *LT = window.findChild<QLineEdit *>(QStringLiteral("LT"));
    auto *CT = window.findChild<QLineEdit *>(QStringLiteral("CT"));
    auto *FL = window.findChild<QLabel *>(QStringLiteral("FL"));
    // The menu's key is the window's shortcut, which an inactive window
    // does not take.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window) || !LT || !CT || !FL) {
        std::fprintf(stderr, "the window was never active, or lacks LT, CT or FL\n");
        return 1;
    }
    QTest::keyClicks(LT, QStringLiteral("100u"));
    QTest::keyClicks(CT, QStringLiteral("10n"));
    QTest::keyClick(CT, Qt::Key_Return);
    if (FL->text().isEmpty()) {
        std::fprintf(stderr, "no result to show a tooltip or a menu for\n");
        return 1;
    }
    if (window.windowHandle()->icon().isNull() != (!onWindow && !onApplication)) {
        std::fprintf(stderr, "the window's icon is not as asked for\n");
        return 1;
    }
    // The first popup loads what every later one shares (the menu's font
    // and style among them), which no round should count.
    if (!OpenAndClosePopups(*CT, *FL, menu, 1)) {
        std::fprintf(stderr, "no %s opened\n", kind);
        return 1;
    }
    if (!CountedRounds(*CT, *FL, menu, rounds)) {
        std::fprintf(stderr, "a %s did not open, or was not closed\n", kind);
        return 1;
    }
    std::printf("%d %s windows opened and closed, the icon %s\n", rounds, kind,
                onWindow        ? "on the window"
                : onApplication ? "on the application"
                                : "nowhere");
    return 0;
}
