#include "main_window/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

// The options that Qt itself takes out of the arguments once the toolkit
// starts. They are accepted here so that they are no unknown options; those
// that take a value are named, so that the value is not read as an argument.
constexpr const char *QtValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "style",
    "stylesheet",
};
constexpr const char *QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void AddHidden(QCommandLineParser &parser, const char *name, bool takesValue)
{
    QCommandLineOption option(QString::fromLatin1(name));
    if (takesValue)
        option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

bool GraphicalSession()
{
    // A variable that is set but empty counts as not set. Whether the display answers is not tried
    // here.
    return !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral(MIRVANE_VERSION));
    QCommandLineParser parser;
    // Qt's own options are words after a single dash, -platform or -display.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("The resonant frequency of an LC circuit, in one small window.\n"
                       "Type the inductance ended by u or m, the capacitance ended by p, n, u "
                       "or m,\nand press Return. See mirvane(1) for the keys."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const char *name : QtValueOptions)
        AddHidden(parser, name, true);
    for (const char *name : QtFlagOptions)
        AddHidden(parser, name, false);

    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    const bool understood = parser.parse(arguments);
    if (!understood || parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))
        || parser.isSet(version)) {
        // The parser prints its answers and ends the program itself, for
        // which it needs an application object; that one needs no display.
        QCoreApplication application(argc, argv);
        parser.process(application);
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "mirvane: Unexpected argument '%s'.\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 1;
    }

    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                                || parser.isSet(QStringLiteral("platform"))
                                || parser.isSet(QStringLiteral("display"));
    if (!platformChosen && !GraphicalSession()) {
        std::fputs("mirvane: Mirvane needs a graphical session, but neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set.\n",
                   stderr);
        return 1;
    }
    return std::nullopt;
}
