#include "startup/command_line.h"

#include "startup/user_language.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The options that Qt itself takes out of the arguments once the toolkit
// starts. They are accepted here so that they are no unknown options; those
// that take a value are named, so that the value is not read as an argument.
// --help-all lists them.
struct QtOption
{
    const char *name;
    const char *valueName;
    const char *description;
};
constexpr QtOption QtOptions[] = {
    {"platform", "name",
     QT_TRANSLATE_NOOP("CommandLine", "The windowing platform: xcb, wayland, offscreen, ...")},
    {"platformpluginpath", "path",
     QT_TRANSLATE_NOOP("CommandLine", "Where to look for platform plugins.")},
    {"platformtheme", "name", QT_TRANSLATE_NOOP("CommandLine", "The desktop theme to follow.")},
    {"plugin", "name", QT_TRANSLATE_NOOP("CommandLine", "An extra input plugin to load.")},
    {"qwindowgeometry", "geometry",
     QT_TRANSLATE_NOOP("CommandLine", "The window's place, as for X11's -geometry.")},
    {"qwindowicon", "file", QT_TRANSLATE_NOOP("CommandLine", "The window's icon.")},
    {"qwindowtitle", "title", QT_TRANSLATE_NOOP("CommandLine", "The window's title.")},
    {"session", "id", QT_TRANSLATE_NOOP("CommandLine", "The session to restore.")},
    {"display", "display",
     QT_TRANSLATE_NOOP("CommandLine", "The X display to open, :0 for instance.")},
    {"style", "name", QT_TRANSLATE_NOOP("CommandLine", "The widget style.")},
    {"stylesheet", "file", QT_TRANSLATE_NOOP("CommandLine", "A Qt style sheet to apply.")},
    {"reverse", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Lay out from right to left.")},
    {"widgetcount", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Count the widgets at exit.")},
    {"nograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Never grab the mouse or the keyboard.")},
    {"dograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Grab even under a debugger.")},
    {"sync", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Run X11 synchronously, for debugging.")},
};

void AddOptions(QCommandLineParser &parser, bool showQtOptions)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "The resonant frequency of an LC circuit, in one small window.\n"
                       "Type the inductance ended by u or m, the capacitance ended by p, n, u "
                       "or m,\nand press Return. See mirvane(1) for the keys."));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QCoreApplication::translate("CommandLine", "Show this help and exit.")});
    parser.addOption({QStringLiteral("help-all"),
                      QCoreApplication::translate(
                          "CommandLine", "Show this help with the toolkit's options and exit.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QCoreApplication::translate("CommandLine", "Show the version and exit.")});
    for (const QtOption &qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name),
                                  QCoreApplication::translate("CommandLine", qt.description));
        if (qt.valueName != nullptr)
            option.setValueName(QString::fromLatin1(qt.valueName));
        if (!showQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Standard output that was closed at the start now leads to /dev/null, which
// takes everything; the answer is refused as a write there would have been.
int Print(const QString &text, bool outputClosed)
{
    const QByteArray bytes = text.toLocal8Bit();
    const auto size = static_cast<std::size_t>(bytes.size());
    if (!outputClosed && std::fwrite(bytes.constData(), 1, size, stdout) == size
        && std::fflush(stdout) == 0)
        return 0;
    std::fprintf(
        stderr, "mirvane: %s\n",
        qPrintable(QCoreApplication::translate("CommandLine", "cannot write to standard output: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(outputClosed ? EBADF : errno)))));
    return 1;
}

// The usage line names the program as the user calls it, whatever path
// started it: the name of an application made for the purpose.
std::unique_ptr<QCoreApplication> NamedApplication()
{
    static int argc = 1;
    static char name[] = "mirvane";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

int PrintHelp(bool showQtOptions, bool outputClosed)
{
    const std::unique_ptr<QCoreApplication> application =
        QCoreApplication::instance() != nullptr ? nullptr : NamedApplication();
    QCommandLineParser parser;
    AddOptions(parser, showQtOptions);
    return Print(parser.helpText(), outputClosed);
}

int Refuse(const QString &problem)
{
    std::fprintf(
        stderr, "mirvane: %s\n",
        qPrintable(
            QCoreApplication::translate("CommandLine", "%1; see mirvane --help").arg(problem)));
    return 1;
}

// The parser names an unknown option without its dashes; the user is shown
// the word as it was typed.
QString AsTyped(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments.sliced(1)) {
        if (argument == QLatin1String("--"))
            break;
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        qsizetype dashes = 0;
        while (dashes < option.size() && option.at(dashes) == QLatin1Char('-'))
            ++dashes;
        if (dashes > 0 && QStringView(option).sliced(dashes) == name)
            return option;
    }
    return name;
}

QString ParseError(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        return QCoreApplication::translate("CommandLine", "unknown option '%1'")
            .arg(AsTyped(arguments, parser.unknownOptionNames().constFirst()));
    }
    // "Missing value after '-platform'."
    QString error = parser.errorText();
    if (error.endsWith(QLatin1Char('.')))
        error.chop(1);
    if (!error.isEmpty())
        error[0] = error.at(0).toLower();
    return error;
}

bool GraphicalSession()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char *argv[], const UserLanguage &language,
                                     bool outputClosed)
{
    // Translations need an application to be installed in; an English
    // start-up, most of which opens the window, pays for none.
    std::unique_ptr<QCoreApplication> application;
    if (language.Translates()) {
        application = NamedApplication();
        language.Install();
    }
    QCommandLineParser parser;
    // Qt's own options are words after a single dash, -platform or -display.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddOptions(parser, false);

    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    if (!parser.parse(arguments))
        return Refuse(ParseError(parser, arguments));
    if (parser.isSet(QStringLiteral("help-all")))
        return PrintHelp(true, outputClosed);
    if (parser.isSet(QStringLiteral("help")))
        return PrintHelp(false, outputClosed);
    if (parser.isSet(QStringLiteral("version")))
        return Print(QStringLiteral("mirvane " MIRVANE_VERSION "\n"), outputClosed);
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                          .arg(parser.positionalArguments().constFirst()));
    }

    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                                || parser.isSet(QStringLiteral("platform"))
                                || parser.isSet(QStringLiteral("display"));
    if (!platformChosen && !GraphicalSession()) {
        std::fprintf(stderr, "mirvane: %s\n",
                     qPrintable(QCoreApplication::translate(
                         "CommandLine", "Mirvane needs a graphical session, but neither "
                                        "DISPLAY nor WAYLAND_DISPLAY is set.")));
        return 1;
    }
    return std::nullopt;
}
