#include "main_window/display_failure.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

QtMessageHandler toolkitHandler = nullptr;
// The display that the X11 platform could not connect to, from its warning.
std::optional<QByteArray> unreachableDisplay;

void Watch(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QLatin1String connectFailure("could not connect to display ");
    if (type == QtWarningMsg && qstrcmp(context.category, "qt.qpa.xcb") == 0
        && message.startsWith(connectFailure)) {
        unreachableDisplay = message.sliced(connectFailure.size()).toLocal8Bit();
        return;
    }
    if (type == QtFatalMsg) {
        if (unreachableDisplay) {
            std::fprintf(stderr, "mirvane: cannot connect to the X display %s\n",
                         unreachableDisplay->constData());
        } else {
            std::fputs("mirvane: no windowing platform could be started\n", stderr);
        }
        // Half made, the toolkit's objects cannot be taken down safely.
        std::_Exit(1);
    }
    // What the platform says after the failed connection repeats it.
    if (!unreachableDisplay)
        toolkitHandler(type, context, message);
}

} // namespace

void WatchForUnreachableDisplay()
{
    toolkitHandler = qInstallMessageHandler(Watch);
}

void EndWatchForUnreachableDisplay()
{
    qInstallMessageHandler(toolkitHandler);
}
