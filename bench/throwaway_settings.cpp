/*
 * Redirects settings through environment variables, overwriting XDG_CONFIG_HOME but filling in the
 * other two only where they are unset or empty.
 */
#include "bench/throwaway_settings.h"

#include <QTemporaryDir>

void UseThrowawaySettings(const QTemporaryDir &folder)
{
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
