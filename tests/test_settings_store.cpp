#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <latch>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString App = u"Mirvane"_s;
const QString Section = u"Setari"_s;

// The most of a store that is read.
constexpr qsizetype Limit = 1024 * 1024;

// A comment line of `bytes` bytes, its newline included.
QByteArray Padding(qsizetype bytes)
{
    return ';' + QByteArray(bytes - 2, '-') + '\n';
}

// How a fixture file at the store's path is odd.
enum Oddity { PlainBytes, Unreadable, Directory, NamedPipe, Huge, InReadOnlyFolder };

void PutFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The bytes of a regular file; opening a named pipe would block.
QByteArray FileBytes(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The odd thing at `path`, with a plausible entry inside where it can hold
// one, so that reading it as absent is not a matter of an empty file.
void MakeOdd(const QString &path, Oddity oddity, const QByteArray &bytes)
{
    switch (oddity) {
    case PlainBytes:
        PutFile(path, bytes);
        break;
    case Unreadable:
        PutFile(path, bytes);
        QVERIFY(QFile::setPermissions(path, {}));
        break;
    case InReadOnlyFolder:
        PutFile(path, bytes);
        QVERIFY(QFile::setPermissions(QFileInfo(path).absolutePath(),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        break;
    case Directory:
        QVERIFY(QDir().mkpath(path));
        PutFile(path + u"/inside"_s, bytes);
        break;
    case NamedPipe:
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Huge: {
        PutFile(path, bytes);
        QFile file(path);
        // Sparse, so the file takes no room and no time to make.
        QVERIFY(file.resize(100 * 1000 * 1000));
        break;
    }
    }
}

} // namespace

namespace QTest {
template <>
char *toString(const std::optional<QString> &value)
{
    return value ? toString(*value) : qstrdup("(absent)");
}
} // namespace QTest

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
            m_xdgConfigHome = qgetenv("XDG_CONFIG_HOME");
        m_home = qgetenv("HOME");
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Neither folder exists yet: the first save creates them.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(u"config"_s)));
        qputenv("HOME", QFile::encodeName(m_dir->filePath(u"home"_s)));
        // Every warning fails the test, except the one that it expects.
        QTest::failOnWarning(QRegularExpression(u".*"_s));
    }

    void cleanup()
    {
        // Lets QTemporaryDir remove what a test made read-only.
        if (const QString folder = QFileInfo(storePath()).absolutePath(); QFileInfo(folder).isDir())
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner);
        m_dir.reset();
        if (m_xdgConfigHome)
            qputenv("XDG_CONFIG_HOME", *m_xdgConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
        qputenv("HOME", m_home);
    }

    void path_follows_xdg_config_home_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("xdgConfigHome");
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("path");

        QTest::newRow("set") << std::optional<QByteArray>("/srv/conf") << App
                             << u"/srv/conf/Mirvane/Mirvane.conf"_s;
        QTest::newRow("set, with a final slash") << std::optional<QByteArray>("/srv/conf/") << App
                                                 << u"/srv/conf/Mirvane/Mirvane.conf"_s;
        QTest::newRow("set, another application") << std::optional<QByteArray>("/srv/conf")
                                                  << u"Other"_s << u"/srv/conf/Other/Other.conf"_s;
        QTest::newRow("unset") << std::optional<QByteArray>() << App
                               << u"/home/tester/.config/Mirvane/Mirvane.conf"_s;
        QTest::newRow("empty") << std::optional<QByteArray>("") << App
                               << u"/home/tester/.config/Mirvane/Mirvane.conf"_s;
        QTest::newRow("relative, so ignored") << std::optional<QByteArray>("conf") << App
                                              << u"/home/tester/.config/Mirvane/Mirvane.conf"_s;
    }

    void path_follows_xdg_config_home()
    {
        QFETCH(std::optional<QByteArray>, xdgConfigHome);
        QFETCH(QString, application);
        QFETCH(QString, path);

        qputenv("HOME", "/home/tester");
        if (xdgConfigHome)
            qputenv("XDG_CONFIG_HOME", *xdgConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");

        QCOMPARE(SettingsFilePath(application), path);
    }

    void finds_value_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<std::optional<QString>>("value");

        const QByteArray store = "[Setari]\nTop= 1230\nLeft=-150\nOnTop=-1\n"_ba;
        const auto found = [](const QString &value) { return std::optional<QString>(value); };
        const std::optional<QString> absent;

        QTest::newRow("exact key") << store << Section << u"Top"_s << found(u" 1230"_s);
        QTest::newRow("key in lower case") << store << Section << u"left"_s << found(u"-150"_s);
        QTest::newRow("key in upper case") << store << Section << u"LEFT"_s << found(u"-150"_s);
        QTest::newRow("written in lower case")
            << "[Setari]\nleft= 5\n"_ba << Section << u"Left"_s << found(u" 5"_s);
        QTest::newRow("section in other case")
            << "[SETARI]\nTop= 5\n"_ba << Section << u"Top"_s << found(u" 5"_s);
        QTest::newRow("blanks around header and name")
            << "  [ setari ]  \nTop= 5\n"_ba << Section << u"Top"_s << found(u" 5"_s);
        QTest::newRow("blanks around key; value verbatim")
            << "[Setari]\n  Top \t=  5 \n"_ba << Section << u"Top"_s << found(u"  5 "_s);
        QTest::newRow("CRLF line ending dropped")
            << "[Setari]\r\nTop= 5\r\n"_ba << Section << u"Top"_s << found(u" 5"_s);
        QTest::newRow("no final newline")
            << "[Setari]\nTop= 5"_ba << Section << u"Top"_s << found(u" 5"_s);
        QTest::newRow("first match wins")
            << "[Setari]\nTop=1\ntop=2\n"_ba << Section << u"Top"_s << found(u"1"_s);
        QTest::newRow("repeated header of the section")
            << "[Setari]\n[Other]\nTop=1\n[setari]\nTop=2\n"_ba << Section << u"Top"_s
            << found(u"2"_s);
        QTest::newRow("empty value is present")
            << "[Setari]\nTop=\n"_ba << Section << u"Top"_s << found(QString());
        QTest::newRow("value holding '='")
            << "[Setari]\nTop=a=b\n"_ba << Section << u"Top"_s << found(u"a=b"_s);
        QTest::newRow("only in another section")
            << "[Other]\nTop=1\n[Setari]\n"_ba << Section << u"Top"_s << absent;
        QTest::newRow("before the first header")
            << "Top=1\n[Setari]\n"_ba << Section << u"Top"_s << absent;
        QTest::newRow("commented out")
            << "[Setari]\n;Top=1\n  # Top=2\n"_ba << Section << u"Top"_s << absent;
        QTest::newRow("line without '='") << "[Setari]\nTop\n"_ba << Section << u"Top"_s << absent;
        QTest::newRow("longer key") << "[Setari]\nTopmost=1\n"_ba << Section << u"Top"_s << absent;
        QTest::newRow("section absent") << "[Other]\nTop=1\n"_ba << Section << u"Top"_s << absent;
        QTest::newRow("empty text") << QByteArray() << Section << u"Top"_s << absent;
        QTest::newRow("no section: lines before the first header")
            << "Top=1\n[Setari]\nTop=2\n"_ba << QString() << u"top"_s << found(u"1"_s);
    }

    void finds_value()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(std::optional<QString>, value);

        QCOMPARE(IniValue(ini, section, key), value);
    }

    void read_setting_gives_default_only_when_absent_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("text");

        QTest::newRow("present") << "[Setari]\nOnTop= 0\n"_ba << u" 0"_s;
        QTest::newRow("present but empty") << "[Setari]\nOnTop=\n"_ba << QString();
        QTest::newRow("key absent") << "[Setari]\nTop= 0\n"_ba << u"default"_s;
        QTest::newRow("section absent") << "[Other]\nOnTop= 0\n"_ba << u"default"_s;
    }

    void read_setting_gives_default_only_when_absent()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, text);

        QCOMPARE(ReadSetting(ini, Section, u"OnTop"_s, u"default"_s), text);
    }

    void sets_value_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("result");

        // The value is " 2" throughout, so that its blank shows.
        QTest::newRow("empty text")
            << QByteArray() << Section << u"Top"_s << "[Setari]\nTop= 2\n"_ba;
        QTest::newRow("replaces the value") << "[Setari]\nTop= 5\nLeft= 7\n"_ba << Section
                                            << u"Top"_s << "[Setari]\nTop= 2\nLeft= 7\n"_ba;
        QTest::newRow("new spelling, one entry left")
            << "[Setari]\nleft= 5\nTop= 1\nLEFT= 6\n"_ba << Section << u"Left"_s
            << "[Setari]\nLeft= 2\nTop= 1\n"_ba;
        QTest::newRow("duplicates under a repeated header dropped")
            << "[Setari]\nleft=1\n[Other]\nleft=2\n[setari]\nLeft=3\n"_ba << Section << u"Left"_s
            << "[Setari]\nLeft= 2\n[Other]\nleft=2\n[setari]\n"_ba;
        QTest::newRow("duplicates side by side and on the last line dropped")
            << "[Setari]\ntop=1\nx=1\nTOP=2\nTop=3\ny=2\ntop=4"_ba << Section << u"Top"_s
            << "[Setari]\nTop= 2\nx=1\ny=2\n"_ba;
        QTest::newRow("blanks around the old key")
            << "[Setari]\n  top  = 1\n"_ba << Section << u"Top"_s << "[Setari]\nTop= 2\n"_ba;
        QTest::newRow("added after the last entry of the section")
            << "[Setari]\nTop= 1\n\n[Other]\nx=1\n"_ba << Section << u"Left"_s
            << "[Setari]\nTop= 1\nLeft= 2\n\n[Other]\nx=1\n"_ba;
        QTest::newRow("added under the header of an empty section")
            << "[Setari]\n\n[Other]\nx=1\n"_ba << Section << u"Left"_s
            << "[Setari]\nLeft= 2\n\n[Other]\nx=1\n"_ba;
        QTest::newRow("header kept as it is")
            << "  [ setari ]  \ntop=1\n"_ba << Section << u"Top"_s << "  [ setari ]  \nTop= 2\n"_ba;
        QTest::newRow("section added after a blank line")
            << "[Other]\nTop=1\n"_ba << Section << u"Top"_s
            << "[Other]\nTop=1\n\n[Setari]\nTop= 2\n"_ba;
        QTest::newRow("section added after a missing final newline")
            << "[Other]\nx=1"_ba << Section << u"Top"_s << "[Other]\nx=1\n\n[Setari]\nTop= 2\n"_ba;
        QTest::newRow("section added after a final blank line")
            << "; comment\n\n"_ba << Section << u"Top"_s << "; comment\n\n[Setari]\nTop= 2\n"_ba;
        QTest::newRow("entry added after a missing final newline")
            << "[Setari]\nTop=1"_ba << Section << u"Left"_s << "[Setari]\nTop=1\nLeft= 2\n"_ba;
        QTest::newRow("replaced last line keeps having no newline")
            << "[Setari]\nTop=1"_ba << Section << u"Top"_s << "[Setari]\nTop= 2"_ba;
        QTest::newRow("CRLF kept and used for the new entry")
            << "[Setari]\r\nTop=1\r\n[Other]\r\nx=1\r\n"_ba << Section << u"Left"_s
            << "[Setari]\r\nTop=1\r\nLeft= 2\r\n[Other]\r\nx=1\r\n"_ba;
        QTest::newRow("CRLF used for the new section")
            << "[Other]\r\nx=1\r\n"_ba << Section << u"Top"_s
            << "[Other]\r\nx=1\r\n\r\n[Setari]\r\nTop= 2\r\n"_ba;
        QTest::newRow("each line keeps its own ending")
            << "[Setari]\r\nTop=1\nLeft=2\r\n"_ba << Section << u"Top"_s
            << "[Setari]\r\nTop= 2\nLeft=2\r\n"_ba;
        QTest::newRow("comments and odd lines kept")
            << "[Setari]\n;Top=1\n# Top=2\nno equals sign\nTop=3\n"_ba << Section << u"Top"_s
            << "[Setari]\n;Top=1\n# Top=2\nno equals sign\nTop= 2\n"_ba;
        QTest::newRow("same key in other places untouched")
            << "Top=0\n[Other]\nTop=1\n[Setari]\n"_ba << Section << u"Top"_s
            << "Top=0\n[Other]\nTop=1\n[Setari]\nTop= 2\n"_ba;
        QTest::newRow("no section: added before the first header")
            << "; comment\nx=1\n[Setari]\n"_ba << QString() << u"y"_s
            << "; comment\nx=1\ny= 2\n[Setari]\n"_ba;
    }

    void sets_value()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QByteArray, result);

        const QByteArray written = IniWithValue(ini, section, key, u" 2"_s);
        QCOMPARE(written, result);
        QCOMPARE(IniValue(written, section, key.toUpper()), u" 2"_s);
    }

    void first_save_creates_store()
    {
        QVERIFY(WriteSettings(
            App, Section, {{u"Top"_s, u" 1230"_s}, {u"Left"_s, u"-150"_s}, {u"OnTop"_s, u"-1"_s}}));

        QCOMPARE(FileBytes(storePath()), "[Setari]\nTop= 1230\nLeft=-150\nOnTop=-1\n"_ba);
        const QByteArray text = ReadSettingsText(App);
        QCOMPARE(ReadSetting(text, Section, u"Top"_s, u"0"_s), u" 1230"_s);
        QCOMPARE(ReadSetting(text, Section, u"left"_s, u"0"_s), u"-150"_s);
        QCOMPARE(ReadSetting(text, Section, u"OnTop"_s, u"0"_s), u"-1"_s);
        // Neither the lock nor a temporary file is left behind.
        const QDir folder(QFileInfo(storePath()).absolutePath());
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"Mirvane.conf"_s});
    }

    void save_keeps_the_rest_of_the_file_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("LF")
            << "# Mirvane\n[Window]\nleft=3\n\n[setari]\n; where it was\n"
               "left= 97.5\nTop= 15\nExtra=  kept  \n[Other]\nOnTop=9\n"_ba
            << "# Mirvane\n[Window]\nleft=3\n\n[setari]\n; where it was\n"
               "Left=-150\nTop= 1230\nExtra=  kept  \nOnTop= 0\n[Other]\nOnTop=9\n"_ba;
        QTest::newRow("CRLF, no final newline")
            << "[Other]\r\nx=1\r\n[setari]\r\nLEFT= 1\r\nExtra=\xc3\xa9t\xc3\xa9"_ba
            << "[Other]\r\nx=1\r\n[setari]\r\nLeft=-150\r\nExtra=\xc3\xa9t\xc3\xa9\r\n"
               "Top= 1230\r\nOnTop= 0\r\n"_ba;
        QTest::newRow("section absent") << "; Mirvane\n[Other]\nTop=1\n"_ba
                                        << "; Mirvane\n[Other]\nTop=1\n\n"
                                           "[Setari]\nTop= 1230\nLeft=-150\nOnTop= 0\n"_ba;
    }

    void save_keeps_the_rest_of_the_file()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        PutFile(storePath(), before);

        QVERIFY(WriteSettings(
            App, Section, {{u"Top"_s, u" 1230"_s}, {u"Left"_s, u"-150"_s}, {u"OnTop"_s, u" 0"_s}}));

        QCOMPARE(FileBytes(storePath()), after);
    }

    void entries_found_among_any_bytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        // Each holds the three entries once, in the section, amid bytes that are
        // no UTF-8 text.
        const QByteArray entries = "[Setari]\nTop= 1500\nLeft= 3000\nOnTop= 0\n"_ba;
        std::mt19937 random(7);
        QByteArray garbage;
        for (int i = 0; i < 4096; ++i)
            garbage.append(char(random()));

        QTest::newRow("Latin-1 comment") << "; r\xe9glages\n"_ba + entries;
        QTest::newRow("Latin-1 section before") << "[Fen\xeatre]\nTop=1\n"_ba + entries;
        QTest::newRow("stray byte in the section")
            << "[Setari]\nTop= 1500\n\xff\nLeft= 3000\nOnTop= 0\n"_ba;
        QTest::newRow("encoded surrogate as another key")
            << "[Setari]\n\xed\xa0\x80=1\nTop= 1500\nLeft= 3000\nOnTop= 0\n"_ba;
        QTest::newRow("overlong encoding in another value") << entries + "x=\xc0\xaf\n";
        QTest::newRow("NUL bytes") << "[Setari]\nx\0y=\0\nTop= 1500\nLeft= 3000\nOnTop= 0\n"_ba;
        QTest::newRow("Windows-1252 quotes, CRLF")
            << "[Setari]\r\n\x93quoted\x94\r\nTop= 1500\r\nLeft= 3000\r\nOnTop= 0\r\n"_ba;
        QTest::newRow("sequence cut off at the end") << entries + "x=\xe2\x82";
        QTest::newRow("garbage bytes after the section") << entries + garbage;
    }

    void entries_found_among_any_bytes()
    {
        QFETCH(QByteArray, bytes);
        PutFile(storePath(), bytes);

        const QByteArray text = ReadSettingsText(App);
        QCOMPARE(ReadSetting(text, Section, u"Top"_s, u"0"_s), u" 1500"_s);
        QCOMPARE(ReadSetting(text, Section, u"left"_s, u"0"_s), u" 3000"_s);
        QCOMPARE(ReadSetting(text, Section, u"OnTop"_s, u"-1"_s), u" 0"_s);

        QVERIFY(WriteSettings(
            App, Section, {{u"Top"_s, u" 1230"_s}, {u"Left"_s, u"-150"_s}, {u"OnTop"_s, u"-1"_s}}));

        QByteArray after = bytes;
        after.replace("Top= 1500", "Top= 1230").replace("Left= 3000", "Left=-150");
        after.replace("OnTop= 0", "OnTop=-1");
        QCOMPARE(FileBytes(storePath()), after);
    }

    void odd_files_read_as_absent_data()
    {
        QTest::addColumn<int>("oddity");
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray entry = "[Setari]\nTop= 99\n"_ba;
        QTest::newRow("empty file") << int(PlainBytes) << QByteArray();
        QTest::newRow("unreadable file") << int(Unreadable) << entry;
        QTest::newRow("directory") << int(Directory) << entry;
        QTest::newRow("named pipe") << int(NamedPipe) << QByteArray();
    }

    void odd_files_read_as_absent()
    {
        QFETCH(int, oddity);
        QFETCH(QByteArray, bytes);
        if (oddity == Unreadable && ::geteuid() == 0)
            QSKIP("root reads files whatever their permissions");
        MakeOdd(storePath(), Oddity(oddity), bytes);
        if (QTest::currentTestFailed())
            return;

        const QByteArray text = ReadSettingsText(App);

        QCOMPARE(text, QByteArray());
        QCOMPARE(ReadSetting(text, Section, u"Top"_s, u"0"_s), u"0"_s);
    }

    void large_file_gives_its_first_mebibyte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("left");

        const QByteArray entries = "[Setari]\nTop= 1500\nLeft= 3000\n"_ba;
        QTest::newRow("entries at the start")
            << entries + Padding(Limit) << u" 1500"_s << u" 3000"_s;
        QTest::newRow("entries past the first MiB")
            << Padding(Limit) + entries << u"default"_s << u"default"_s;
        // " 15" of Top must not be taken for the whole value.
        const QByteArray header = "[Setari]\nLeft= 3000\n"_ba;
        const QByteArray cut = "Top= 15"_ba;
        QTest::newRow("line cut at the bound")
            << Padding(Limit - header.size() - cut.size()) + header + cut + "00\n" + Padding(100)
            << u"default"_s << u" 3000"_s;
    }

    void large_file_gives_its_first_mebibyte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, top);
        QFETCH(QString, left);
        PutFile(storePath(), bytes);

        const QByteArray text = ReadSettingsText(App);

        QVERIFY(text.size() <= Limit);
        QCOMPARE(ReadSetting(text, Section, u"Top"_s, u"default"_s), top);
        QCOMPARE(ReadSetting(text, Section, u"left"_s, u"default"_s), left);
    }

    void start_reads_little_of_huge_file()
    {
        // Counted in bytes read rather than in time.
        QFile io(u"/proc/self/io"_s);
        if (!io.open(QIODevice::ReadOnly))
            QSKIP("no /proc/self/io to count the bytes read");
        io.close();
        const auto bytesRead = [&io] {
            if (!io.open(QIODevice::ReadOnly))
                return qint64(-1);
            const QByteArray counts = io.readAll();
            io.close();
            const qsizetype at = counts.indexOf("rchar: ") + 7;
            return counts.mid(at, counts.indexOf('\n', at) - at).toLongLong();
        };
        MakeOdd(storePath(), Huge, "[Setari]\nTop= 99\n"_ba);
        if (QTest::currentTestFailed())
            return;

        const qint64 before = bytesRead();
        const QByteArray text = ReadSettingsText(App);
        const qint64 read = bytesRead() - before;

        QCOMPARE(ReadSetting(text, Section, u"Top"_s, u"0"_s), u" 99"_s);
        QVERIFY2(read < 2 * Limit, qPrintable(u"%1 bytes read"_s.arg(read)));
    }

    void save_sets_large_file_aside_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("setAside");

        QTest::newRow("first time") << QStringList() << u"Mirvane.conf.too-large"_s;
        QTest::newRow("names taken")
            << QStringList{u"Mirvane.conf.too-large"_s, u"Mirvane.conf.too-large.2"_s}
            << u"Mirvane.conf.too-large.3"_s;
    }

    void save_sets_large_file_aside()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, setAside);
        const QDir folder = QFileInfo(storePath()).dir();
        const QByteArray old =
            "; mine\n[Setari]\nTop= 1500\nOnTop= 0\n"_ba + Padding(Limit) + "[End]\n";
        PutFile(storePath(), old);
        for (const QString &name : taken)
            PutFile(folder.filePath(name), name.toUtf8());

        QVERIFY(WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}, {u"Left"_s, u"-150"_s}}));

        QCOMPARE(FileBytes(storePath()), "; mine\n[Setari]\nTop= 1230\nOnTop= 0\nLeft=-150\n"_ba);
        QCOMPARE(FileBytes(folder.filePath(setAside)), old);
        for (const QString &name : taken)
            QCOMPARE(FileBytes(folder.filePath(name)), name.toUtf8());
        // The next start reads the new store, and the next save is an ordinary one.
        const QByteArray text = ReadSettingsText(App);
        QCOMPARE(ReadSetting(text, Section, u"Top"_s, u"0"_s), u" 1230"_s);
        QVERIFY(WriteSettings(App, Section, {{u"Top"_s, u" 15"_s}}));
        QCOMPARE(folder.entryList(QDir::Files).size(), taken.size() + 2);
    }

    void failed_save_leaves_file_as_it_was_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<int>("oddity");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("asRoot");

        const QString store = u"config/Mirvane/Mirvane.conf"_s;
        const QByteArray entries = "[Setari]\nTop= 99\n"_ba;
        QTest::newRow("folder is a file")
            << u"config/Mirvane"_s << int(PlainBytes) << entries << true;
        QTest::newRow("store is a directory") << store << int(Directory) << entries << true;
        QTest::newRow("store is a named pipe") << store << int(NamedPipe) << QByteArray() << true;
        QTest::newRow("store is unreadable") << store << int(Unreadable) << entries << false;
        QTest::newRow("read-only folder") << store << int(InReadOnlyFolder) << entries << false;
    }

    void failed_save_leaves_file_as_it_was()
    {
        QFETCH(QString, obstacle);
        QFETCH(int, oddity);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, asRoot);
        if (!asRoot && ::geteuid() == 0)
            QSKIP("root reads and writes files whatever their permissions");

        const QString path = m_dir->filePath(obstacle);
        MakeOdd(path, Oddity(oddity), bytes);
        if (QTest::currentTestFailed())
            return;
        const QString witness = oddity == Directory ? path + u"/inside"_s : path;
        const QByteArray witnessBytes = FileBytes(witness);
        const QFileInfo before(path);

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"^Cannot save the settings to %1: .+$"_s.arg(
                                 QRegularExpression::escape(storePath()))));
        QVERIFY(!WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}}));

        const QFileInfo after(path);
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.size(), before.size());
        QCOMPARE(FileBytes(witness), witnessBytes);
        QVERIFY(!QFileInfo::exists(storePath() + u".lock"_s));
    }

    void concurrent_saves_lose_no_entry()
    {
        // As when several instances close at once: each writes the shared
        // entry and one of its own, and none may undo another's.
        constexpr std::size_t writers = 8;
        std::latch start(writers);
        std::vector<char> saved(writers, false);
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < writers; ++i) {
            threads.emplace_back([i, &start, &saved] {
                const QString value = u" %1"_s.arg(i);
                start.arrive_and_wait();
                saved[i] =
                    WriteSettings(App, Section, {{u"Top"_s, value}, {u"Writer%1"_s.arg(i), value}});
            });
        }
        for (std::thread &thread : threads)
            thread.join();

        const QByteArray text = ReadSettingsText(App);
        QList<QByteArray> tops;
        for (std::size_t i = 0; i < writers; ++i) {
            QVERIFY2(saved[i], qPrintable(u"writer %1"_s.arg(i)));
            QCOMPARE(IniValue(text, Section, u"Writer%1"_s.arg(i)), u" %1"_s.arg(i));
            tops.append("Top= " + QByteArray::number(i) + '\n');
        }
        QCOMPARE(text.count("Top="), 1);
        QVERIFY2(std::any_of(tops.cbegin(), tops.cend(),
                             [&text](const QByteArray &line) { return text.contains(line); }),
                 text.constData());
        QVERIFY(!QFileInfo::exists(storePath() + u".lock"_s));
    }

    void save_takes_over_lock_of_dead_process()
    {
        const QString lockPath = storePath() + u".lock"_s;
        QVERIFY(QDir().mkpath(QFileInfo(lockPath).absolutePath()));
        // A lock as this process would leave it, but naming a process that has
        // ended, as after a crash in the middle of a save.
        QByteArray lockText;
        {
            QLockFile lock(lockPath);
            QVERIFY(lock.lock());
            lockText = FileBytes(lockPath);
        }
        QProcess ended;
        ended.start(u"true"_s, {});
        QVERIFY(ended.waitForStarted());
        const qint64 deadPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        PutFile(lockPath, QByteArray::number(deadPid) + lockText.mid(lockText.indexOf('\n')));

        QVERIFY(WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}}));

        QCOMPARE(ReadSetting(ReadSettingsText(App), Section, u"Top"_s, u"0"_s), u" 1230"_s);
        QVERIFY(!QFileInfo::exists(lockPath));
    }

    void save_takes_over_lock_that_qt_cannot_judge_data()
    {
        QTest::addColumn<QByteArray>("lock");

        std::mt19937 random(11);
        QByteArray garbage;
        for (int i = 0; i < 64; ++i)
            garbage.append(char(random()));

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << garbage;
        QTest::newRow("another host's")
            << "4242\nmirvane\nelsewhere\n0123456789abcdef0123456789abcdef\n"
               "01234567-89ab-cdef-0123-456789abcdef\n"_ba;
    }

    void save_takes_over_lock_that_qt_cannot_judge()
    {
        QFETCH(QByteArray, lock);
        // Left just now, so that Qt's own rule for old locks does not apply.
        PutFile(storePath() + u".lock"_s, lock);

        QVERIFY(WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}}));

        QCOMPARE(ReadSetting(ReadSettingsText(App), Section, u"Top"_s, u"0"_s), u" 1230"_s);
        QVERIFY(!QFileInfo::exists(storePath() + u".lock"_s));
    }

    void save_waits_for_live_lock()
    {
        // A holder that keeps the lock for longer than a lock that nobody holds
        // is left standing, and writes the store before it lets go. A save that
        // took the lock over would be undone by that write.
        QVERIFY(QDir().mkpath(QFileInfo(storePath()).absolutePath()));
        QLockFile held(storePath() + u".lock"_s);
        QVERIFY(held.tryLock(0));
        bool saved = false;
        std::thread saving([&saved] {
            saved = WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}});
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        PutFile(storePath(), "[Setari]\nHolder= 1\n"_ba);
        held.unlock();
        saving.join();

        QVERIFY(saved);
        QCOMPARE(FileBytes(storePath()), "[Setari]\nHolder= 1\nTop= 1230\n"_ba);
    }

    void save_writes_again_over_the_leftover_of_a_killed_save()
    {
        const QDir folder = QFileInfo(storePath()).dir();
        PutFile(storePath(), "[Setari]\nTop= 1\n"_ba);
        // What a save killed midway leaves, and files of the user's own,
        // whatever their names look like.
        PutFile(folder.filePath(u"Mirvane.conf.saving"_s), "[Setari]\nTo"_ba);
        const QStringList others{u"Mirvane.conf.backup"_s, u"Mirvane.conf.lydxEP"_s,
                                 u"Mirvane.conf.bak"_s, u"Other.conf.AbCdEf"_s};
        for (const QString &name : others)
            PutFile(folder.filePath(name), "[Setari]\nTop= 5\n"_ba);

        QVERIFY(WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}}));

        QStringList expected = others;
        expected << u"Mirvane.conf"_s;
        expected.sort();
        QCOMPARE(
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            expected);
        QCOMPARE(FileBytes(storePath()), "[Setari]\nTop= 1230\n"_ba);
        for (const QString &name : others)
            QCOMPARE(FileBytes(folder.filePath(name)), "[Setari]\nTop= 5\n"_ba);
    }

    void save_keeps_a_linked_store_a_link()
    {
        const QString real = m_dir->filePath(u"dotfiles/Mirvane.conf"_s);
        QVERIFY(QDir().mkpath(QFileInfo(real).absolutePath()));
        QVERIFY(QDir().mkpath(QFileInfo(storePath()).absolutePath()));
        PutFile(real, "[Setari]\nTop= 1\n"_ba);
        QVERIFY(QFile::link(real, storePath()));

        QVERIFY(WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}}));

        QVERIFY(QFileInfo(storePath()).isSymLink());
        QCOMPARE(FileBytes(real), "[Setari]\nTop= 1230\n"_ba);
    }

private:
    QString storePath() const { return m_dir->filePath(u"config/Mirvane/Mirvane.conf"_s); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::optional<QByteArray> m_xdgConfigHome;
    QByteArray m_home;
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
