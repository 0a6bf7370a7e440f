#include "main_window/close_requests.h"
#include "main_window/mirvane.h"

#include <QApplication>
#include <QIcon>

namespace {

// Placing the window and keeping it above the others need X11: on a Wayland
// session with XWayland the program runs there, unless the user chose a
// platform.
void PreferX11()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char *argv[])
{
    PreferX11();
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Mirvane"));

    Mirvane window;
    CloseRequests closeRequests;
    QObject::connect(&closeRequests, &CloseRequests::closeRequested, &window, &QWidget::close);
    window.Load();
    return QApplication::exec();
}
