#include "main_window/mirvane.h"
#include "main_window/pictures_and_fonts.h"
#include "main_window/screen_reader.h"
#include "startup/close_requests.h"
#include "startup/command_line.h"
#include "startup/display_failure.h"
#include "startup/range_extents_clamp.h"
#include "startup/user_language.h"

#include <QApplication>
#include <QEvent>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A standard descriptor that the caller left closed would be taken by the
// next file that the program opens, the X connection among them, and a
// warning would then be written into the X protocol stream and hang the
// program. /dev/null takes its place. Returns whether standard output was
// closed, which /dev/null then hides.
bool OpenClosedStandardDescriptors()
{
    bool outputClosed = false;
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
            outputClosed = outputClosed || fd == STDOUT_FILENO;
        }
    }
    return outputClosed;
}

// Placing the window and keeping it above the others need X11: on a Wayland
// session with XWayland the program runs there, unless the user chose a
// platform.
void PreferX11()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// Qt 6.4 reads whether the desktop's accessibility is on only while it
// starts: a screen reader started later would never reach the program, as
// the at-spi bus launcher's change of org.a11y.Status goes unheard. So the
// program joins the accessibility bus wherever there is one, as GTK's
// programs do; with no screen reader listening, little goes over it. A
// user's own setting of the variable stands.
void JoinAccessibilityBusAlways()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

// Qt 6.4's Wayland platform can free a window's frame callback twice, and
// abort, when the window is hidden while the compositor answers its last
// frame: hiding on the main thread and the answer on Qt's reading thread
// both release it. The window's close saves the settings and ends the
// program, so on Wayland the process ends as soon as the window has taken
// its close, before Qt hides it. Tearing down Qt's Wayland connection can
// hang for good too (one of its two reading threads stops with a read
// prepared, and the other waits for it), which this also leaves out.
class EndAtCloseOnWayland : public QObject
{
public:
    explicit EndAtCloseOnWayland(QWidget &window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        if (event->isAccepted())
            std::exit(0);
        watched->installEventFilter(this);
        return true;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    const bool outputClosed = OpenClosedStandardDescriptors();
    // A desktop launch may leave standard error a pipe that nobody reads: a
    // warning then fails to be written instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    const UserLanguage language;
    if (const std::optional<int> status = AnswerCommandLine(argc, argv, language, outputClosed))
        return *status;
    PreferX11();
    JoinAccessibilityBusAlways();
    WatchForUnreachableDisplay(language);
    QApplication application(argc, argv);
    EndWatchForUnreachableDisplay();
    language.Install();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Mirvane"));

    ScreenReader::InstallInterfaces();
    RangeExtentsClamp rangeExtentsClamp;
    Mirvane window;
    SetProgramIcon(window);
    CloseRequests closeRequests;
    QObject::connect(&closeRequests, &CloseRequests::closeRequested, &window, &QWidget::close);
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (wayland)
        new EndAtCloseOnWayland(window);
    window.Load();
    const int status = QApplication::exec();
    // Ended otherwise than by a close, the process still leaves out the
    // teardown of Qt's Wayland connection.
    if (wayland)
        std::exit(status);
    return status;
}
