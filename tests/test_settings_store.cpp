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
    void initTestCase();
    void init();
    void cleanup();

    void pathFollowsXdgConfigHome_data();
    void pathFollowsXdgConfigHome();
    void findsValue_data();
    void findsValue();
    void readSettingGivesDefaultOnlyWhenAbsent_data();
    void readSettingGivesDefaultOnlyWhenAbsent();
    void setsValue_data();
    void setsValue();

    void firstSaveCreatesStore();
    void saveKeepsTheRestOfTheFile_data();
    void saveKeepsTheRestOfTheFile();
    void oddFilesReadAsAbsent_data();
    void oddFilesReadAsAbsent();
    void failedSaveLeavesFileAsItWas_data();
    void failedSaveLeavesFileAsItWas();
    void concurrentSavesLoseNoEntry();
    void saveTakesOverLockOfDeadProcess();

private:
    QString storePath() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::optional<QByteArray> m_xdgConfigHome;
    QByteArray m_home;
};

void TestSettingsStore::initTestCase()
{
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
        m_xdgConfigHome = qgetenv("XDG_CONFIG_HOME");
    m_home = qgetenv("HOME");
}

void TestSettingsStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Neither folder exists yet: the first save creates them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(u"config"_s)));
    qputenv("HOME", QFile::encodeName(m_dir->filePath(u"home"_s)));
    // Every warning fails the test, except the one that it expects.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}

void TestSettingsStore::cleanup()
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

QString TestSettingsStore::storePath() const
{
    return m_dir->filePath(u"config/Mirvane/Mirvane.conf"_s);
}

void TestSettingsStore::pathFollowsXdgConfigHome_data()
{
    QTest::addColumn<std::optional<QByteArray>>("xdgConfigHome");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("path");

    QTest::newRow("set") << std::optional<QByteArray>("/srv/conf") << App
                         << u"/srv/conf/Mirvane/Mirvane.conf"_s;
    QTest::newRow("set, with a final slash")
        << std::optional<QByteArray>("/srv/conf/") << App << u"/srv/conf/Mirvane/Mirvane.conf"_s;
    QTest::newRow("set, another application")
        << std::optional<QByteArray>("/srv/conf") << u"Other"_s << u"/srv/conf/Other/Other.conf"_s;
    QTest::newRow("unset") << std::optional<QByteArray>() << App
                           << u"/home/tester/.config/Mirvane/Mirvane.conf"_s;
    QTest::newRow("empty") << std::optional<QByteArray>("") << App
                           << u"/home/tester/.config/Mirvane/Mirvane.conf"_s;
    QTest::newRow("relative, so ignored") << std::optional<QByteArray>("conf") << App
                                          << u"/home/tester/.config/Mirvane/Mirvane.conf"_s;
}

void TestSettingsStore::pathFollowsXdgConfigHome()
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

void TestSettingsStore::findsValue_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<std::optional<QString>>("value");

    const QString store = u"[Setari]\nTop= 1230\nLeft=-150\nOnTop=-1\n"_s;
    const auto found = [](const QString &value) { return std::optional<QString>(value); };
    const std::optional<QString> absent;

    QTest::newRow("exact key") << store << Section << u"Top"_s << found(u" 1230"_s);
    QTest::newRow("key in lower case") << store << Section << u"left"_s << found(u"-150"_s);
    QTest::newRow("key in upper case") << store << Section << u"LEFT"_s << found(u"-150"_s);
    QTest::newRow("written in lower case")
        << u"[Setari]\nleft= 5\n"_s << Section << u"Left"_s << found(u" 5"_s);
    QTest::newRow("section in other case")
        << u"[SETARI]\nTop= 5\n"_s << Section << u"Top"_s << found(u" 5"_s);
    QTest::newRow("blanks around header and name")
        << u"  [ setari ]  \nTop= 5\n"_s << Section << u"Top"_s << found(u" 5"_s);
    QTest::newRow("blanks around key; value verbatim")
        << u"[Setari]\n  Top \t=  5 \n"_s << Section << u"Top"_s << found(u"  5 "_s);
    QTest::newRow("CRLF line ending dropped")
        << u"[Setari]\r\nTop= 5\r\n"_s << Section << u"Top"_s << found(u" 5"_s);
    QTest::newRow("no final newline")
        << u"[Setari]\nTop= 5"_s << Section << u"Top"_s << found(u" 5"_s);
    QTest::newRow("first match wins")
        << u"[Setari]\nTop=1\ntop=2\n"_s << Section << u"Top"_s << found(u"1"_s);
    QTest::newRow("repeated header of the section")
        << u"[Setari]\n[Other]\nTop=1\n[setari]\nTop=2\n"_s << Section << u"Top"_s << found(u"2"_s);
    QTest::newRow("empty value is present")
        << u"[Setari]\nTop=\n"_s << Section << u"Top"_s << found(QString());
    QTest::newRow("value holding '='")
        << u"[Setari]\nTop=a=b\n"_s << Section << u"Top"_s << found(u"a=b"_s);
    QTest::newRow("only in another section")
        << u"[Other]\nTop=1\n[Setari]\n"_s << Section << u"Top"_s << absent;
    QTest::newRow("before the first header")
        << u"Top=1\n[Setari]\n"_s << Section << u"Top"_s << absent;
    QTest::newRow("commented out")
        << u"[Setari]\n;Top=1\n  # Top=2\n"_s << Section << u"Top"_s << absent;
    QTest::newRow("line without '='") << u"[Setari]\nTop\n"_s << Section << u"Top"_s << absent;
    QTest::newRow("longer key") << u"[Setari]\nTopmost=1\n"_s << Section << u"Top"_s << absent;
    QTest::newRow("section absent") << u"[Other]\nTop=1\n"_s << Section << u"Top"_s << absent;
    QTest::newRow("empty text") << QString() << Section << u"Top"_s << absent;
    QTest::newRow("no section: lines before the first header")
        << u"Top=1\n[Setari]\nTop=2\n"_s << QString() << u"top"_s << found(u"1"_s);
}

void TestSettingsStore::findsValue()
{
    QFETCH(QString, ini);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(std::optional<QString>, value);

    QCOMPARE(IniValue(ini, section, key), value);
}

void TestSettingsStore::readSettingGivesDefaultOnlyWhenAbsent_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("text");

    QTest::newRow("present") << u"[Setari]\nOnTop= 0\n"_s << u" 0"_s;
    QTest::newRow("present but empty") << u"[Setari]\nOnTop=\n"_s << QString();
    QTest::newRow("key absent") << u"[Setari]\nTop= 0\n"_s << u"default"_s;
    QTest::newRow("section absent") << u"[Other]\nOnTop= 0\n"_s << u"default"_s;
}

void TestSettingsStore::readSettingGivesDefaultOnlyWhenAbsent()
{
    QFETCH(QString, ini);
    QFETCH(QString, text);

    QCOMPARE(ReadSetting(ini, Section, u"OnTop"_s, u"default"_s), text);
}

void TestSettingsStore::setsValue_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("result");

    // The value is " 2" throughout, so that its blank shows.
    QTest::newRow("empty text") << QString() << Section << u"Top"_s << u"[Setari]\nTop= 2\n"_s;
    QTest::newRow("replaces the value") << u"[Setari]\nTop= 5\nLeft= 7\n"_s << Section << u"Top"_s
                                        << u"[Setari]\nTop= 2\nLeft= 7\n"_s;
    QTest::newRow("new spelling, one entry left")
        << u"[Setari]\nleft= 5\nTop= 1\nLEFT= 6\n"_s << Section << u"Left"_s
        << u"[Setari]\nLeft= 2\nTop= 1\n"_s;
    QTest::newRow("duplicates under a repeated header dropped")
        << u"[Setari]\nleft=1\n[Other]\nleft=2\n[setari]\nLeft=3\n"_s << Section << u"Left"_s
        << u"[Setari]\nLeft= 2\n[Other]\nleft=2\n[setari]\n"_s;
    QTest::newRow("blanks around the old key")
        << u"[Setari]\n  top  = 1\n"_s << Section << u"Top"_s << u"[Setari]\nTop= 2\n"_s;
    QTest::newRow("added after the last entry of the section")
        << u"[Setari]\nTop= 1\n\n[Other]\nx=1\n"_s << Section << u"Left"_s
        << u"[Setari]\nTop= 1\nLeft= 2\n\n[Other]\nx=1\n"_s;
    QTest::newRow("added under the header of an empty section")
        << u"[Setari]\n\n[Other]\nx=1\n"_s << Section << u"Left"_s
        << u"[Setari]\nLeft= 2\n\n[Other]\nx=1\n"_s;
    QTest::newRow("header kept as it is")
        << u"  [ setari ]  \ntop=1\n"_s << Section << u"Top"_s << u"  [ setari ]  \nTop= 2\n"_s;
    QTest::newRow("section added after a blank line")
        << u"[Other]\nTop=1\n"_s << Section << u"Top"_s
        << u"[Other]\nTop=1\n\n[Setari]\nTop= 2\n"_s;
    QTest::newRow("section added after a missing final newline")
        << u"[Other]\nx=1"_s << Section << u"Top"_s << u"[Other]\nx=1\n\n[Setari]\nTop= 2\n"_s;
    QTest::newRow("section added after a final blank line")
        << u"; comment\n\n"_s << Section << u"Top"_s << u"; comment\n\n[Setari]\nTop= 2\n"_s;
    QTest::newRow("entry added after a missing final newline")
        << u"[Setari]\nTop=1"_s << Section << u"Left"_s << u"[Setari]\nTop=1\nLeft= 2\n"_s;
    QTest::newRow("replaced last line keeps having no newline")
        << u"[Setari]\nTop=1"_s << Section << u"Top"_s << u"[Setari]\nTop= 2"_s;
    QTest::newRow("CRLF kept and used for the new entry")
        << u"[Setari]\r\nTop=1\r\n[Other]\r\nx=1\r\n"_s << Section << u"Left"_s
        << u"[Setari]\r\nTop=1\r\nLeft= 2\r\n[Other]\r\nx=1\r\n"_s;
    QTest::newRow("CRLF used for the new section")
        << u"[Other]\r\nx=1\r\n"_s << Section << u"Top"_s
        << u"[Other]\r\nx=1\r\n\r\n[Setari]\r\nTop= 2\r\n"_s;
    QTest::newRow("each line keeps its own ending")
        << u"[Setari]\r\nTop=1\nLeft=2\r\n"_s << Section << u"Top"_s
        << u"[Setari]\r\nTop= 2\nLeft=2\r\n"_s;
    QTest::newRow("comments and odd lines kept")
        << u"[Setari]\n;Top=1\n# Top=2\nno equals sign\nTop=3\n"_s << Section << u"Top"_s
        << u"[Setari]\n;Top=1\n# Top=2\nno equals sign\nTop= 2\n"_s;
    QTest::newRow("same key in other places untouched")
        << u"Top=0\n[Other]\nTop=1\n[Setari]\n"_s << Section << u"Top"_s
        << u"Top=0\n[Other]\nTop=1\n[Setari]\nTop= 2\n"_s;
    QTest::newRow("no section: added before the first header")
        << u"; comment\nx=1\n[Setari]\n"_s << QString() << u"y"_s
        << u"; comment\nx=1\ny= 2\n[Setari]\n"_s;
}

void TestSettingsStore::setsValue()
{
    QFETCH(QString, ini);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, result);

    const QString written = IniWithValue(ini, section, key, u" 2"_s);
    QCOMPARE(written, result);
    QCOMPARE(IniValue(written, section, key.toUpper()), u" 2"_s);
}

void TestSettingsStore::firstSaveCreatesStore()
{
    QVERIFY(WriteSettings(App, Section,
                          {{u"Top"_s, u" 1230"_s}, {u"Left"_s, u"-150"_s}, {u"OnTop"_s, u"-1"_s}}));

    QCOMPARE(FileBytes(storePath()), "[Setari]\nTop= 1230\nLeft=-150\nOnTop=-1\n"_ba);
    const QString text = ReadSettingsText(App);
    QCOMPARE(ReadSetting(text, Section, u"Top"_s, u"0"_s), u" 1230"_s);
    QCOMPARE(ReadSetting(text, Section, u"left"_s, u"0"_s), u"-150"_s);
    QCOMPARE(ReadSetting(text, Section, u"OnTop"_s, u"0"_s), u"-1"_s);
    // Neither the lock nor a temporary file is left behind.
    const QDir folder(QFileInfo(storePath()).absolutePath());
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"Mirvane.conf"_s});
}

void TestSettingsStore::saveKeepsTheRestOfTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("LF") << "# Mirvane\n[Window]\nleft=3\n\n[setari]\n; where it was\n"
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

void TestSettingsStore::saveKeepsTheRestOfTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    PutFile(storePath(), before);

    QVERIFY(WriteSettings(App, Section,
                          {{u"Top"_s, u" 1230"_s}, {u"Left"_s, u"-150"_s}, {u"OnTop"_s, u" 0"_s}}));

    QCOMPARE(FileBytes(storePath()), after);
}

void TestSettingsStore::oddFilesReadAsAbsent_data()
{
    QTest::addColumn<int>("oddity");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray entry = "[Setari]\nTop= 99\n"_ba;
    std::mt19937 random(7);
    QByteArray garbage = entry;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char(random()));

    QTest::newRow("empty file") << int(PlainBytes) << QByteArray();
    QTest::newRow("stray byte") << int(PlainBytes) << entry + "\xff\n";
    QTest::newRow("overlong encoding") << int(PlainBytes) << entry + "x=\xc0\xaf\n";
    QTest::newRow("encoded surrogate") << int(PlainBytes) << entry + "x=\xed\xa0\x80\n";
    QTest::newRow("sequence cut off at the end") << int(PlainBytes) << entry + "x=\xe2\x82";
    QTest::newRow("garbage bytes") << int(PlainBytes) << garbage;
    QTest::newRow("100 MB file") << int(Huge) << entry;
    QTest::newRow("unreadable file") << int(Unreadable) << entry;
    QTest::newRow("directory") << int(Directory) << entry;
    QTest::newRow("named pipe") << int(NamedPipe) << QByteArray();
}

void TestSettingsStore::oddFilesReadAsAbsent()
{
    QFETCH(int, oddity);
    QFETCH(QByteArray, bytes);
    if (oddity == Unreadable && ::geteuid() == 0)
        QSKIP("root reads files whatever their permissions");
    MakeOdd(storePath(), Oddity(oddity), bytes);
    if (QTest::currentTestFailed())
        return;

    const QString text = ReadSettingsText(App);

    QCOMPARE(text, QString());
    QCOMPARE(ReadSetting(text, Section, u"Top"_s, u"0"_s), u"0"_s);
}

void TestSettingsStore::failedSaveLeavesFileAsItWas_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<int>("oddity");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asRoot");

    const QString store = u"config/Mirvane/Mirvane.conf"_s;
    const QByteArray entries = "[Setari]\nTop= 99\n"_ba;
    QTest::newRow("folder is a file") << u"config/Mirvane"_s << int(PlainBytes) << entries << true;
    QTest::newRow("store is a directory") << store << int(Directory) << entries << true;
    QTest::newRow("store is a named pipe") << store << int(NamedPipe) << QByteArray() << true;
    QTest::newRow("store is not UTF-8") << store << int(PlainBytes) << entries + "x=\xff\n" << true;
    QTest::newRow("store is 100 MB") << store << int(Huge) << entries << true;
    QTest::newRow("store is unreadable") << store << int(Unreadable) << entries << false;
    QTest::newRow("read-only folder") << store << int(InReadOnlyFolder) << entries << false;
}

void TestSettingsStore::failedSaveLeavesFileAsItWas()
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

void TestSettingsStore::concurrentSavesLoseNoEntry()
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

    const QString text = ReadSettingsText(App);
    QStringList tops;
    for (std::size_t i = 0; i < writers; ++i) {
        QVERIFY2(saved[i], qPrintable(u"writer %1"_s.arg(i)));
        QCOMPARE(IniValue(text, Section, u"Writer%1"_s.arg(i)), u" %1"_s.arg(i));
        tops.append(u"Top= %1\n"_s.arg(i));
    }
    QCOMPARE(text.count(u"Top="_s), 1);
    QVERIFY2(std::any_of(tops.cbegin(), tops.cend(),
                         [&text](const QString &line) { return text.contains(line); }),
             qPrintable(text));
    QVERIFY(!QFileInfo::exists(storePath() + u".lock"_s));
}

void TestSettingsStore::saveTakesOverLockOfDeadProcess()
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

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
