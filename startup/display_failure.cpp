#include "startup/display_failure.h"

#include "startup/user_language.h"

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
// Translated before the application is made: the one being made has no
// translations installed yet when the toolkit gives up.
QString cannotConnect;
QString noPlatform;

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
            std::fprintf(
                stderr, "mirvane: %s\n",
                qPrintable(cannotConnect.arg(QString::fromLocal8Bit(*unreachableDisplay))));
        } else {
            std::fprintf(stderr, "mirvane: %s\n", qPrintable(noPlatform));
        }
        // Half made, the toolkit's objects cannot be taken down safely.
        std::_Exit(1);
    }
    // What the platform says after the failed connection repeats it.
    if (!unreachableDisplay)
        toolkitHandler(type, context, message);
}

} // namespace

void WatchForUnreachableDisplay(const UserLanguage &language)
{
    cannotConnect = language.Translated(
        "DisplayFailure",
        QT_TRANSLATE_NOOP("DisplayFailure", "cannot connect to the X display %1"));
    noPlatform = language.Translated(
        "DisplayFailure",
        QT_TRANSLATE_NOOP("DisplayFailure", "no windowing platform could be started"));
    toolkitHandler = qInstallMessageHandler(Watch);
}

void EndWatchForUnreachableDisplay()
{
    qInstallMessageHandler(toolkitHandler);
}
