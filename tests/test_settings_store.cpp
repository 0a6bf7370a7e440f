/*
 * Tests the store of settings on real files: where it lies, how entries are read from and put into
 * its text, and how a save behaves beside other savers, odd files, full disks and sudden death.
 * Before a test, init makes a fresh folder and points XDG_CONFIG_HOME and HOME into it; cleanup
 * undoes both. The program has a second role: run with --save it performs one save and exits,
 * which lets tests start it as separate processes. The helpers set up fixtures and look at the
 * results through plain system calls where Qt would hide a detail. Some cases need root, which
 * mounts small file systems in a private namespace.
 */
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <latch>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Paths such as Mirvane/Mirvane.conf are written out in the tests, so a change of this name has to
// be made there too.
const QString App = u"Mirvane"_s;
// The fixtures and StoreOf spell the header [Setari] out; they must change together with this
// name.
const QString Section = u"Setari"_s;

// The most of a store that is read.
constexpr qsizetype Limit = 1024 * 1024;

// A comment line of `bytes` bytes, its newline included.
QByteArray Padding(qsizetype bytes)
{
    // The semicolon and the newline are the two bytes taken off: Padding(100) is 1 + 98 + 1. The
    // size must be at least 2. Tests rely on the exact length to place an entry just before or
    // just after Limit.
    return ';' + QByteArray(bytes - 2, '-') + '\n';
}

// How a fixture file at the store's path is odd.
enum Oddity {
    // Put at a path that stands in the way, this is an ordinary file where a folder is needed.
    PlainBytes,
    Unreadable,
    Directory,
    NamedPipe,
    Huge,
    // The file itself stays readable and writable; what fails is making another file beside it.
    InReadOnlyFolder,
    FullDisk,
    NoRoomForFolder
};

// Whether this process has a mount namespace of its own, where a test may
// mount a tmpfs that no other process sees and that ends with it.
bool ownMounts = false;

// Run as root, the test would read and write every file whatever its
// permissions, and the cases of a file or folder that a user may not read or
// write would go untested. Root is made to obey permissions, as a user must:
// the capabilities that override them are dropped.
void ObeyPermissions()
{
    // Only root holds the overriding capabilities by default, so another user has nothing to drop.
    if (::geteuid() != 0)
        return;
    // Process id 0 means the calling thread. Threads started later inherit the reduced set, so
    // this has to run before any are started.
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 splits the 64 possible capabilities over two elements of 32 bits each. They are
    // filled by capget first, so that the capabilities not named here, such as the one that
    // mounting needs, are written back unchanged.
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        qFatal("capget: %s", std::strerror(errno));
    // The quotient picks the element and the remainder the bit: CAP_DAC_READ_SEARCH is 2, so bit 2
    // of element 0 is cleared. Clearing it in the permitted set as well keeps the process from
    // raising it again.
    for (const unsigned capability : {unsigned(CAP_DAC_OVERRIDE), unsigned(CAP_DAC_READ_SEARCH)}) {
        data[capability / 32].effective &= ~(1U << capability % 32);
        data[capability / 32].permitted &= ~(1U << capability % 32);
    }
    if (::syscall(SYS_capset, &header, data) != 0)
        qFatal("capset: %s", std::strerror(errno));
}

// Mounts a tmpfs of `size` at the folder, which must exist.
bool MountTmpfs(const QString &folder, const QByteArray &size)
{
    // The flag is asked first, so nothing is mounted in a namespace shared with other processes.
    // The size is pasted into the mount options, and a caller may append further options after a
    // comma, as "8k,nr_inodes=1" does.
    return ownMounts
           && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                      ("mode=0700,size=" + size).constData())
                  == 0;
}

// Makes the missing folders above the file and replaces what the file held. A failed check leaves
// just this function and not the test that called it; a caller that must not go on asks
// QTest::currentTestFailed().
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
    // A missing file, a folder and a pipe all give an empty array. A link to a regular file
    // passes, since QFileInfo follows links.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The odd thing at `path`, with a plausible entry inside where it can hold
// one, so that reading it as absent is not a matter of an empty file.
void MakeOdd(const QString &path, Oddity oddity, const QByteArray &bytes)
{
    // Each case builds the path from nothing, parents included. The checks return from this
    // function alone, so tests ask QTest::currentTestFailed() after the call.
    switch (oddity) {
    case PlainBytes:
        PutFile(path, bytes);
        break;
    case Unreadable:
        // Written before the permissions go, because afterwards the file could not be opened for
        // writing. That it is then unreadable for root too depends on ObeyPermissions.
        PutFile(path, bytes);
        QVERIFY(QFile::setPermissions(path, {}));
        break;
    case InReadOnlyFolder:
        PutFile(path, bytes);
        // The folder keeps read and search permission, so the store can still be found and read,
        // but no file can be created, renamed or removed in it. The cleanup gives the write
        // permission back.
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
    case FullDisk: {
        // Mounting hides what the folder held before, so the mount comes first and the files are
        // written into it.
        const QString folder = QFileInfo(path).absolutePath();
        QVERIFY(QDir().mkpath(folder));
        // Two pages: the store's and the filler's.
        QVERIFY(MountTmpfs(folder, "8k"));
        PutFile(path, bytes);
        // With pages of 4096 bytes the store's few bytes occupy one page and these 4096 the other.
        // Creating a further file may still succeed, but there is no page left for its contents.
        PutFile(folder + u"/filler"_s, QByteArray(4096, 'x'));
        break;
    }
    case NoRoomForFolder: {
        // Two levels up from the store, config for config/Mirvane/Mirvane.conf: the save still has
        // to make the folder in between, and that takes an inode.
        const QString parent = QFileInfo(QFileInfo(path).absolutePath()).absolutePath();
        QVERIFY(QDir().mkpath(parent));
        // Its one inode is its own root folder.
        QVERIFY(MountTmpfs(parent, "8k,nr_inodes=1"));
        break;
    }
    case Huge: {
        // The entry is written first and the file then stretched, so the start holds a real
        // section and the rest reads as zero bytes.
        PutFile(path, bytes);
        QFile file(path);
        // Sparse, so the file takes no room and no time to make.
        QVERIFY(file.resize(100 * 1000 * 1000));
        break;
    }
    }
}

// The status of a file as the tests compare it before and after.
struct stat StatusOf(const QString &path)
{
    // Zeroed, so a file that is not there gives a mode and an inode of 0. The call does not follow
    // links: a link is reported as a link, which is how a test notices that a regular file took
    // its place.
    struct stat status = {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// The bytes of the file at a name that may not be UTF-8, which QFile would
// decode into another name.
QByteArray BytesAt(const QByteArray &name)
{
    QByteArray bytes;
    // Called on a regular file only: opening a pipe this way would block until a writer came. A
    // file that cannot be opened gives the same empty array as an empty one.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[4096];
    // A read may return less than was asked for, so it goes on until 0, the end, or a negative
    // result, an error.
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

// The names in a folder, as bytes.
QList<QByteArray> NamesIn(const QByteArray &folder)
{
    QList<QByteArray> names;
    DIR *directory = ::opendir(folder.constData());
    if (directory == nullptr)
        return names;
    // The order is whatever the file system gives; a test that compares more than one name has to
    // sort them.
    while (const dirent *entry = ::readdir(directory)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(entry->d_name);
    }
    ::closedir(directory);
    return names;
}

// A system call of a run as strace names it, and how many calls of that name
// the run had made when it came, itself included.
struct SystemCall
{
    QByteArray name;
    // Counted per name from the start of the run, because that is how strace's when= picks the
    // call to interfere with.
    int count;
};

// The calls of an strace log (one call a line, without -f) that come after
// the line `after`.
QList<SystemCall> CallsAfter(const QByteArray &log, const QByteArray &after)
{
    // Takes the name in front of the first parenthesis. Lines on signals and on the exit begin
    // with dashes or plus signs and do not match.
    static const QRegularExpression call(u"^([a-z_0-9]+)\\("_s);
    QHash<QByteArray, int> counts;
    QList<SystemCall> calls;
    bool started = false;
    for (const QByteArray &line : log.split('\n')) {
        const QRegularExpressionMatch match = call.match(QString::fromLatin1(line));
        if (!match.hasMatch())
            continue;
        const QByteArray name = match.captured(1).toLatin1();
        // Counted before the marker is reached too. If a run makes three reads up to and including
        // the marker, the first read after it has count 4.
        const int count = ++counts[name];
        if (started)
            calls.append({name, count});
        // Set after the append, so the marker itself is counted but not returned. strace pads the
        // space before the equals sign to align results; simplified() shrinks that to a single
        // blank, as the marker is written.
        started = started || line.simplified() == after;
    }
    return calls;
}

// The entries that every saving process writes, each with its own value.
QList<Setting> EntriesOf(const QString &value)
{
    // The order matters: a new section gets its entries in this order, and StoreOf spells out the
    // same one.
    return {{u"Top"_s, value}, {u"Left"_s, value}, {u"OnTop"_s, value}};
}

// The store as a save of EntriesOf(value) leaves it in an empty folder.
QByteArray StoreOf(const QString &value)
{
    // Compared byte by byte with the file, so there is no blank line before the header and none at
    // the end. The value goes in as it is: " 7" gives "Top= 7".
    return "[Setari]\nTop=" + value.toUtf8() + "\nLeft=" + value.toUtf8()
           + "\nOnTop=" + value.toUtf8() + '\n';
}

// Another instance of the program closing: this test program run with
// --save, saving EntriesOf(value) once its standard input ends.
class Saver
{
public:
    explicit Saver(const QString &value)
    {
        // This very program wherever the test runs: in a chroot with a
        // mount namespace of its own, the path Qt gives for it started
        // nothing.
        m_process.setProgram(u"/proc/self/exe"_s);
        // The value reaches main as argv[2]; together with the program's name that makes the three
        // arguments main looks for. Starting does not wait, so started() is needed before relying
        // on the process.
        m_process.setArguments({u"--save"_s, value});
        m_process.start();
    }

    bool started() { return m_process.waitForStarted(); }
    // The process is blocked reading its standard input, and closing the pipe gives it the end it
    // waits for. Many savers can thus be started first and then released almost together.
    void go() { m_process.closeWriteChannel(); }
    // Its exit status, where it ended by `deadline` of itself; absent where
    // it had to be killed or crashed.
    std::optional<int> status(const QDeadlineTimer &deadline)
    {
        // waitForFinished takes -1 as no limit at all, and that is what a deadline of forever
        // reports as remaining. The lower bound of 0 keeps the wait finite.
        if (!m_process.waitForFinished(int(std::max<qint64>(deadline.remainingTime(), 0)))) {
            // Waiting again after the kill collects the process, so that none is still running
            // when the QProcess is destroyed.
            m_process.kill();
            m_process.waitForFinished();
            return std::nullopt;
        }
        // A process ended by a signal has no exit code of its own; returning it could pass off a
        // crash as a status.
        if (m_process.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return m_process.exitCode();
    }
    // Whether it ended by `deadline` with status 0.
    bool saved(const QDeadlineTimer &deadline) { return status(deadline) == 0; }
    // Call it after status() or saved(): until the process has ended, its messages may not have
    // arrived. Reading takes them out, so a second call does not give the same lines again.
    QList<QByteArray> errorLines()
    {
        QByteArray output = m_process.readAllStandardError();
        // Without this, a single message would come back as two lines, the second one empty.
        // Splitting an empty output would likewise give one empty line instead of none.
        if (output.endsWith('\n'))
            output.chop(1);
        return output.isEmpty() ? QList<QByteArray>() : output.split('\n');
    }

private:
    QProcess m_process;
};

// What a Saver runs.
int SaveAtOnce(const char *value)
{
    // Reads a byte at a time until the input ends, whatever the bytes are. The test that kills the
    // save at each system call looks for this read with its length of 1 in the log, so another
    // buffer size has to be changed there too.
    char go = 0;
    while (::read(STDIN_FILENO, &go, 1) > 0) { }
    // The exit status is the whole answer to the parent: 0 for a save that worked, 1 for one that
    // did not. The reason goes to standard error. This runs before main makes a QCoreApplication.
    return WriteSettings(App, Section, EntriesOf(QString::fromUtf8(value))) ? 0 : 1;
}

} // namespace

namespace QTest {
// Used by QCOMPARE for the message of a failed comparison. It tells an absent value from one that
// is present but empty, which would otherwise look alike. The caller frees the string, so both
// branches return one newly allocated.
template <>
char *toString(const std::optional<QString> &value)
{
    return value ? toString(*value) : qstrdup("(absent)");
}
} // namespace QTest

// Qt Test runs init and cleanup around each data row, so no row sees the files of another. The
// environment is shared by the whole process, which is why its original values are kept in members
// and put back after each row.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Whether the variable was set at all is kept as well, because an empty value and none are
        // different things to restore.
        if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
            m_xdgConfigHome = qgetenv("XDG_CONFIG_HOME");
        m_home = qgetenv("HOME");
    }

    // A failure here skips the test function. The two variables must be set before the code under
    // test runs, since it works out the store's path from them.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // A file system of the test's own where root can mount one; room
        // for the sparse huge file, not for its bytes.
        m_mounted = MountTmpfs(m_dir->path(), "64m");
        // Neither folder exists yet: the first save creates them.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(u"config"_s)));
        qputenv("HOME", QFile::encodeName(m_dir->filePath(u"home"_s)));
        // Every warning fails the test, except the one that it expects.
        QTest::failOnWarning(QRegularExpression(u".*"_s));
    }

    // Runs after a failed test too. The order counts: the permissions are restored while
    // storePath() still has its folder, then the mount goes, and last the folder under it is
    // removed.
    void cleanup()
    {
        // Lets QTemporaryDir remove what a test made read-only.
        if (const QString folder = QFileInfo(storePath()).absolutePath(); QFileInfo(folder).isDir())
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner);
        // A lazy unmount succeeds even while something is still open inside, and takes along the
        // smaller file systems that MakeOdd mounted below.
        if (m_mounted)
            QCOMPARE(::umount2(QFile::encodeName(m_dir->path()).constData(), MNT_DETACH), 0);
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
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("application");
        QTest::addColumn<QByteArray>("path");

        // The paths in these rows need not exist: the function is asked only for a name.
        const QByteArray home = "/home/tester"_ba;
        const auto set = [](const char *value) { return std::optional<QByteArray>(value); };
        QTest::newRow("set") << set("/srv/conf") << home << App
                             << "/srv/conf/Mirvane/Mirvane.conf"_ba;
        QTest::newRow("set, with a final slash")
            << set("/srv/conf/") << home << App << "/srv/conf/Mirvane/Mirvane.conf"_ba;
        QTest::newRow("set, another application")
            << set("/srv/conf") << home << u"Other"_s << "/srv/conf/Other/Other.conf"_ba;
        // Linux file names are bytes. The expected path is a byte array, so a round trip through
        // QString, which would replace these bytes, makes the row fail.
        QTest::newRow("set, bytes that are not UTF-8")
            << set("/srv/\xff\xfe/\xe9") << home << App
            << "/srv/\xff\xfe/\xe9/Mirvane/Mirvane.conf"_ba;
        // An empty optional stands for an unset variable; the row further down with an empty
        // string means set to nothing. Both lead to .config under the home folder.
        QTest::newRow("unset") << std::optional<QByteArray>() << home << App
                               << "/home/tester/.config/Mirvane/Mirvane.conf"_ba;
        QTest::newRow("unset, a home that is not UTF-8")
            << std::optional<QByteArray>() << "/home/t\xe9ster"_ba << App
            << "/home/t\xe9ster/.config/Mirvane/Mirvane.conf"_ba;
        QTest::newRow("empty") << set("") << home << App
                               << "/home/tester/.config/Mirvane/Mirvane.conf"_ba;
        // A relative value would make the store depend on the folder the program is started in.
        QTest::newRow("relative, so ignored")
            << set("conf") << home << App << "/home/tester/.config/Mirvane/Mirvane.conf"_ba;
    }

    void path_follows_xdg_config_home()
    {
        QFETCH(std::optional<QByteArray>, xdgConfigHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, application);
        QFETCH(QByteArray, path);

        qputenv("HOME", home);
        if (xdgConfigHome)
            qputenv("XDG_CONFIG_HOME", *xdgConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");

        QCOMPARE(SettingsFileName(application), path);
    }

    void finds_value_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<std::optional<QString>>("value");

        // The values keep the blank that stands in the place of a minus sign: Top is " 1230", not
        // "1230".
        const QByteArray store = "[Setari]\nTop= 1230\nLeft=-150\nOnTop=-1\n"_ba;
        // Wraps a text as present. found(QString()) is therefore an empty value that exists, which
        // differs from the absent below.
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
        // Blanks are trimmed around the key and not around the value: all after the equals sign
        // counts, the final blank included.
        QTest::newRow("blanks around key; value verbatim")
            << "[Setari]\n  Top \t=  5 \n"_ba << Section << u"Top"_s << found(u"  5 "_s);
        QTest::newRow("CRLF line ending dropped")
            << "[Setari]\r\nTop= 5\r\n"_ba << Section << u"Top"_s << found(u" 5"_s);
        QTest::newRow("no final newline")
            << "[Setari]\nTop= 5"_ba << Section << u"Top"_s << found(u" 5"_s);
        // The keys differ in case only and so are the same entry; the earlier line decides.
        QTest::newRow("first match wins")
            << "[Setari]\nTop=1\ntop=2\n"_ba << Section << u"Top"_s << found(u"1"_s);
        // The section goes on under its second header. The entry under [Other] comes first in the
        // text but belongs elsewhere.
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
        // An empty section name stands for the lines above the first header, so the result is 1
        // and not the 2 inside the section.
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
        // Must stay empty: the default stands in for a missing entry, not for one without text.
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
        // The first match is rewritten where it stands, with the spelling that was asked for;
        // LEFT= 6 further down is the same key and goes.
        QTest::newRow("new spelling, one entry left")
            << "[Setari]\nleft= 5\nTop= 1\nLEFT= 6\n"_ba << Section << u"Left"_s
            << "[Setari]\nLeft= 2\nTop= 1\n"_ba;
        // Only the entry goes: the repeated header stays although nothing is left under it, and
        // the left of [Other] is not touched.
        QTest::newRow("duplicates under a repeated header dropped")
            << "[Setari]\nleft=1\n[Other]\nleft=2\n[setari]\nLeft=3\n"_ba << Section << u"Left"_s
            << "[Setari]\nLeft= 2\n[Other]\nleft=2\n[setari]\n"_ba;
        // Of four lines with the key, the first becomes "Top= 2" and the other three are dropped,
        // also the last, which has no newline. What remains ends with the newline of y=2.
        QTest::newRow("duplicates side by side and on the last line dropped")
            << "[Setari]\ntop=1\nx=1\nTOP=2\nTop=3\ny=2\ntop=4"_ba << Section << u"Top"_s
            << "[Setari]\nTop= 2\nx=1\ny=2\n"_ba;
        QTest::newRow("blanks around the old key")
            << "[Setari]\n  top  = 1\n"_ba << Section << u"Top"_s << "[Setari]\nTop= 2\n"_ba;
        // The new line goes right after the last entry and not after the blank line, which goes on
        // separating the two sections.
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
        // The blank line at the end already separates, so no second one is added.
        QTest::newRow("section added after a final blank line")
            << "; comment\n\n"_ba << Section << u"Top"_s << "; comment\n\n[Setari]\nTop= 2\n"_ba;
        QTest::newRow("entry added after a missing final newline")
            << "[Setari]\nTop=1"_ba << Section << u"Left"_s << "[Setari]\nTop=1\nLeft= 2\n"_ba;
        // A replaced line keeps its own ending, here none, whereas a line added after it first
        // completes it with a newline.
        QTest::newRow("replaced last line keeps having no newline")
            << "[Setari]\nTop=1"_ba << Section << u"Top"_s << "[Setari]\nTop= 2"_ba;
        QTest::newRow("CRLF kept and used for the new entry")
            << "[Setari]\r\nTop=1\r\n[Other]\r\nx=1\r\n"_ba << Section << u"Left"_s
            << "[Setari]\r\nTop=1\r\nLeft= 2\r\n[Other]\r\nx=1\r\n"_ba;
        // The separating blank line, the header and the entry all take the ending the text already
        // uses.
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

        // The same text is then read back with the key in capitals, so that writing and reading
        // are known to agree on what counts as the same key.
        const QByteArray written = IniWithValue(ini, section, key, u" 2"_s);
        QCOMPARE(written, result);
        QCOMPARE(IniValue(written, section, key.toUpper()), u" 2"_s);
    }

    void first_save_creates_store()
    {
        QVERIFY(WriteSettings(
            App, Section, {{u"Top"_s, u" 1230"_s}, {u"Left"_s, u"-150"_s}, {u"OnTop"_s, u"-1"_s}}));

        // The new section holds the entries in the order in which they were passed.
        QCOMPARE(FileBytes(storePath()), "[Setari]\nTop= 1230\nLeft=-150\nOnTop=-1\n"_ba);
        const QByteArray text = ReadSettingsText(App);
        QCOMPARE(ReadSetting(text, Section, u"Top"_s, u"0"_s), u" 1230"_s);
        QCOMPARE(ReadSetting(text, Section, u"left"_s, u"0"_s), u"-150"_s);
        QCOMPARE(ReadSetting(text, Section, u"OnTop"_s, u"0"_s), u"-1"_s);
        // No temporary file is left behind; the lock file stays.
        const QDir folder(QFileInfo(storePath()).absolutePath());
        // Hidden files are listed too, so that a leftover whose name starts with a dot would show.
        // The list comes sorted by name.
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{u"Mirvane.conf"_s, u"Mirvane.conf.lock"_s}));
    }

    void save_keeps_the_rest_of_the_file_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");

        // Left and Top are replaced in the order of the file, not of the call. OnTop is new and
        // goes after Extra, the last entry of the section; the OnTop under [Other] stays 9.
        QTest::newRow("LF")
            << "# Mirvane\n[Window]\nleft=3\n\n[setari]\n; where it was\n"
               "left= 97.5\nTop= 15\nExtra=  kept  \n[Other]\nOnTop=9\n"_ba
            << "# Mirvane\n[Window]\nleft=3\n\n[setari]\n; where it was\n"
               "Left=-150\nTop= 1230\nExtra=  kept  \nOnTop= 0\n[Other]\nOnTop=9\n"_ba;
        // The last line lacks its ending and gets a CRLF before Top and OnTop follow. Its two
        // accented letters must come through as the same bytes.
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
        // A fixed seed gives the same bytes in every run, so a failure can be repeated.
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
        // The literal carries its length, so the zero bytes are part of the data and do not end
        // it.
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

        // The expected file is the old one with three values exchanged. All other bytes, valid
        // text or not, must be the same, which a store decoded and encoded again would not manage.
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
        // Has no writer, so reading it without a check of its type would block for ever.
        QTest::newRow("named pipe") << int(NamedPipe) << QByteArray();
    }

    void odd_files_read_as_absent()
    {
        QFETCH(int, oddity);
        QFETCH(QByteArray, bytes);
        // The enumeration travels through the table as an int, which needs no meta-type of its
        // own.
        MakeOdd(storePath(), Oddity(oddity), bytes);
        if (QTest::currentTestFailed())
            return;

        const QByteArray text = ReadSettingsText(App);

        // The text is empty whatever the reason, so a caller cannot tell an odd file from an empty
        // or missing one and falls back to its defaults.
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
        // The padding fills the first MiB to the last byte, so the section begins at the first
        // byte that is not read.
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
        // Tried once before the test proper, so that a kernel without this file skips the test.
        if (!io.open(QIODevice::ReadOnly))
            QSKIP("no /proc/self/io to count the bytes read");
        io.close();
        // Opens the file afresh for each count. It gives -1 if that fails, or else the rchar
        // figure, which is the bytes that the process has got from its reads so far.
        const auto bytesRead = [&io] {
            if (!io.open(QIODevice::ReadOnly))
                return qint64(-1);
            const QByteArray counts = io.readAll();
            io.close();
            // Seven is the length of "rchar: ", so this is where the digits begin; they run to the
            // end of that line.
            const qsizetype at = counts.indexOf("rchar: ") + 7;
            return counts.mid(at, counts.indexOf('\n', at) - at).toLongLong();
        };
        MakeOdd(storePath(), Huge, "[Setari]\nTop= 99\n"_ba);
        if (QTest::currentTestFailed())
            return;

        const qint64 before = bytesRead();
        const QByteArray text = ReadSettingsText(App);
        // Includes the few bytes of reading the counter itself. That is one reason why the bound
        // below is 2 MiB for a read of 1 MiB; the file has 100000000 bytes.
        const qint64 read = bytesRead() - before;

        QCOMPARE(ReadSetting(text, Section, u"Top"_s, u"0"_s), u" 99"_s);
        QVERIFY2(read < 2 * Limit, qPrintable(u"%1 bytes read"_s.arg(read)));
    }

    void save_sets_large_file_aside_data()
    {
        QTest::addColumn<QStringList>("taken");

        QTest::newRow("first time") << QStringList();
        // The copy that an earlier save set aside is replaced; names that
        // older saves numbered are left as they are.
        QTest::newRow("one set aside before")
            << QStringList{u"Mirvane.conf.too-large"_s, u"Mirvane.conf.too-large.2"_s};
    }

    void save_sets_large_file_aside()
    {
        QFETCH(QStringList, taken);
        const QDir folder = QFileInfo(storePath()).dir();
        // More than Limit by the entries and the last section. [End] lies past the part that is
        // read, so finding it in the copy shows that the whole file was kept and not just what the
        // save had read.
        const QByteArray old =
            "; mine\n[Setari]\nTop= 1500\nOnTop= 0\n"_ba + Padding(Limit) + "[End]\n";
        PutFile(storePath(), old);
        for (const QString &name : taken)
            PutFile(folder.filePath(name), name.toUtf8());

        QVERIFY(WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}, {u"Left"_s, u"-150"_s}}));

        // Built from the part that was read. The padding line starts inside it but ends outside,
        // and a line that is cut is not carried over.
        QCOMPARE(FileBytes(storePath()), "; mine\n[Setari]\nTop= 1230\nOnTop= 0\nLeft=-150\n"_ba);
        QCOMPARE(FileBytes(folder.filePath(u"Mirvane.conf.too-large"_s)), old);
        // Leaves out the first name, whose file has been replaced by the new copy. The minimum
        // keeps the start within the list when none was taken before.
        for (const QString &name : taken.sliced(std::min<qsizetype>(taken.size(), 1)))
            QCOMPARE(FileBytes(folder.filePath(name)), name.toUtf8());
        // The next start reads the new store, and the next save is an ordinary one.
        const QByteArray text = ReadSettingsText(App);
        QCOMPARE(ReadSetting(text, Section, u"Top"_s, u"0"_s), u" 1230"_s);
        QVERIFY(WriteSettings(App, Section, {{u"Top"_s, u" 15"_s}}));
        // The store, the file set aside, the older one and the lock file.
        QCOMPARE(folder.entryList(QDir::Files).size(), std::max<qsizetype>(taken.size(), 1) + 2);
    }

    // A store just under, at and just over the size that is read, with the
    // program's section missing, first or last.
    void store_at_the_size_limit_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<QString>("where");
        // What the start reads of Top: a line that the limit cuts is not read.
        QTest::addColumn<QString>("top");
        // Nine rows: three sizes times three places of the section.
        for (const qsizetype size : {Limit - 1, Limit, Limit + 1}) {
            for (const QString &where : {u"missing"_s, u"first"_s, u"last"_s}) {
                const QString by = size < Limit ? u"under"_s : size == Limit ? u"at"_s : u"over"_s;
                QTest::addRow("%s the limit, section %s", qPrintable(by), qPrintable(where))
                    << size << where << (where == u"missing"_s ? u"0"_s : u" 1500"_s);
            }
        }
        // The section starts 39 bytes before the end of 2 MiB, far beyond what is read, so the
        // start finds the default.
        QTest::newRow("section past the limit") << 2 * Limit << u"last"_s << u"0"_s;
    }

    // Every start reads the place back, and five closes leave at most one
    // copy set aside.
    void store_at_the_size_limit()
    {
        QFETCH(qsizetype, size);
        QFETCH(QString, where);
        QFETCH(QString, top);
        const QByteArray section = "[Setari]\nTop= 1500\nLeft= 3000\nOnTop= 0\n"_ba;
        const QByteArray old = where == u"missing"_s ? Padding(size)
                               : where == u"first"_s ? section + Padding(size - section.size())
                                                     : Padding(size - section.size()) + section;
        // Makes sure the arithmetic above hit the size exactly, since one byte more or less would
        // turn a row into its neighbour.
        QCOMPARE(old.size(), size);
        PutFile(storePath(), old);
        QCOMPARE(ReadSetting(ReadSettingsText(App), Section, u"Top"_s, u"0"_s), top);

        const QDir folder = QFileInfo(storePath()).dir();
        const auto setAside = [&folder] {
            return folder.entryList({u"Mirvane.conf.too-large*"_s}, QDir::Files);
        };
        for (int close = 1; close <= 5; ++close) {
            // The same lengths as the section's own values.
            const QString saved = u" %1"_s.arg(1000 + close);
            // Overwriting " 1500", " 3000" and " 0" with values as long as they are leaves the
            // size of the file unchanged, so a store at the limit stays at the limit. A missing
            // section has to be added, at 39 bytes and more, and even a store one byte under the
            // limit then passes it.
            QVERIFY(WriteSettings(
                App, Section, {{u"Top"_s, saved}, {u"Left"_s, u" 3210"_s}, {u"OnTop"_s, u"-1"_s}}));
            QVERIFY(QFileInfo(storePath()).size() <= Limit);
            const QByteArray text = ReadSettingsText(App);
            QCOMPARE(ReadSetting(text, Section, u"Top"_s, u"0"_s), saved);
            QCOMPARE(ReadSetting(text, Section, u"left"_s, u"0"_s), u" 3210"_s);
            QCOMPARE(ReadSetting(text, Section, u"OnTop"_s, u"0"_s), u"-1"_s);
            // Set aside when the old file was not read whole, or the save
            // would have made it too large to be.
            const bool keptAside = size > Limit || where == u"missing"_s;
            // Checked after each close: a second copy under another name would make the list too
            // long.
            QCOMPARE(setAside(),
                     keptAside ? QStringList{u"Mirvane.conf.too-large"_s} : QStringList());
            // Still the original after the fifth close, so the later saves do not replace the copy
            // with a smaller store.
            if (keptAside)
                QCOMPARE(FileBytes(folder.filePath(setAside().constFirst())), old);
        }
    }

    void failed_save_leaves_file_as_it_was_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<int>("oddity");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");

        const QString store = u"config/Mirvane/Mirvane.conf"_s;
        const QByteArray entries = "[Setari]\nTop= 99\n"_ba;
        // Here the obstacle is not the store but the folder meant to hold it.
        QTest::newRow("folder is a file")
            << u"config/Mirvane"_s << int(PlainBytes) << entries << u"cannot create the folder"_s;
        QTest::newRow("store is a directory")
            << store << int(Directory) << entries << u"not a regular file"_s;
        QTest::newRow("store is a named pipe")
            << store << int(NamedPipe) << QByteArray() << u"not a regular file"_s;
        QTest::newRow("store is unreadable")
            << store << int(Unreadable) << entries << u"Permission denied"_s;
        QTest::newRow("read-only folder")
            << store << int(InReadOnlyFolder) << entries << u"Permission denied"_s;
        QTest::newRow("full disk") << store << int(FullDisk) << entries << u"the disk is full"_s;
        QTest::newRow("full disk, no room for the folder")
            << store << int(NoRoomForFolder) << QByteArray() << u"the disk is full"_s;
    }

    void failed_save_leaves_file_as_it_was()
    {
        QFETCH(QString, obstacle);
        QFETCH(int, oddity);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        if ((oddity == FullDisk || oddity == NoRoomForFolder) && !ownMounts)
            QSKIP("cannot mount a tmpfs here (it takes root)");

        const QString path = m_dir->filePath(obstacle);
        MakeOdd(path, Oddity(oddity), bytes);
        if (QTest::currentTestFailed())
            return;
        // A folder has no bytes to compare, so the file inside it is looked at instead.
        const QString witness = oddity == Directory ? path + u"/inside"_s : path;
        const QByteArray witnessBytes = FileBytes(witness);
        const QFileInfo before(path);

        // Announced before the save, or init's rule that a warning fails the test would apply. The
        // test also fails if the message does not come. The path and the reason are escaped, so
        // that their dots match only dots.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(u"^Cannot save the settings to %1: .*%2.*$"_s.arg(
                QRegularExpression::escape(storePath()), QRegularExpression::escape(reason))));
        QVERIFY(!WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}}));

        const QFileInfo after(path);
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.size(), before.size());
        QCOMPARE(FileBytes(witness), witnessBytes);
        // A failed save must not leave its temporary file beside the store either.
        QVERIFY(!QFileInfo::exists(storePath() + u".saving"_s));
    }

    void concurrent_saves_lose_no_entry()
    {
        // As when several instances close at once: each writes the shared
        // entry and one of its own, and none may undo another's.
        constexpr std::size_t writers = 8;
        // Holds the threads until all eight have arrived, so that the saves overlap instead of
        // running as the threads happen to start.
        std::latch start(writers);
        // Chars and not bools: vector<bool> packs its elements into shared words, and threads
        // writing neighbouring ones would race.
        std::vector<char> saved(writers, false);
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < writers; ++i) {
            threads.emplace_back([i, &start, &saved] {
                const QString value = u" %1"_s.arg(i);
                start.arrive_and_wait();
                // Top is the same entry for all; Writer0 to Writer7 belong to one thread each. A
                // save that read the store before another's write and wrote after it would lose
                // that one's entry.
                saved[i] =
                    WriteSettings(App, Section, {{u"Top"_s, value}, {u"Writer%1"_s.arg(i), value}});
            });
        }
        for (std::thread &thread : threads)
            thread.join();

        // Read after the joins, so no save is still under way and the flags can be read without a
        // lock.
        const QByteArray text = ReadSettingsText(App);
        QList<QByteArray> tops;
        for (std::size_t i = 0; i < writers; ++i) {
            QVERIFY2(saved[i], qPrintable(u"writer %1"_s.arg(i)));
            QCOMPARE(IniValue(text, Section, u"Writer%1"_s.arg(i)), u" %1"_s.arg(i));
            tops.append("Top= " + QByteArray::number(i) + '\n');
        }
        // Eight saves of one key must leave one line, and the check below accepts any writer's
        // value, because the order of the saves is open.
        QCOMPARE(text.count("Top="), 1);
        QVERIFY2(std::any_of(tops.cbegin(), tops.cend(),
                             [&text](const QByteArray &line) { return text.contains(line); }),
                 text.constData());
    }

    void many_processes_saving_at_once()
    {
        // As when a desktop session with many windows of the program ends:
        // every save succeeds, and the store holds one window's set.
        constexpr int processes = 80;
        constexpr int rounds = 10;
        const QDir folder = QFileInfo(storePath()).dir();
        for (int round = 0; round < rounds; ++round) {
            std::vector<std::unique_ptr<Saver>> savers;
            QList<QByteArray> stores;
            for (int i = 0; i < processes; ++i) {
                // Different in every round: process 5 of round 2 saves 2 * 80 + 5 = 165. A store
                // left from an earlier round can therefore not pass for one of this round.
                const QString value = u" %1"_s.arg(round * processes + i);
                savers.push_back(std::make_unique<Saver>(value));
                stores.append(StoreOf(value));
            }
            // All are running before the first is released; otherwise the early ones would be done
            // before the late ones had started.
            for (const auto &saver : savers)
                QVERIFY(saver->started());
            for (const auto &saver : savers)
                saver->go();
            // A bound for a hang, far beyond the time that the saves take.
            const QDeadlineTimer deadline(60000);
            // One deadline serves the whole round and not each process anew, so a hang costs a
            // minute at most per round.
            for (std::size_t i = 0; i < savers.size(); ++i) {
                QVERIFY2(savers[i]->saved(deadline),
                         qPrintable(u"round %1, process %2: %3"_s.arg(round).arg(i).arg(
                             savers[i]->errorLines().join('\n'))));
            }
            const QByteArray text = FileBytes(storePath());
            // The file must equal one process's set as a whole. Top of one and Left of another
            // would match none of the 80 texts.
            QVERIFY2(stores.contains(text), text.constData());
            QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     (QStringList{u"Mirvane.conf"_s, u"Mirvane.conf.lock"_s}));
        }
    }

    void abandoned_lock_costs_nothing_data()
    {
        QTest::addColumn<QByteArray>("lock");

        std::mt19937 random(11);
        QByteArray garbage;
        for (int i = 0; i < 64; ++i)
            garbage.append(char(random()));

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << garbage;
    }

    void abandoned_lock_costs_nothing()
    {
        // A lock file that nobody holds, as a save that was killed leaves it.
        QFETCH(QByteArray, lock);
        // The file exists, but no process has it locked. Whether the lock is taken is a matter of
        // flock and not of the file being there.
        PutFile(storePath() + u".lock"_s, lock);

        QVERIFY(WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}}));

        QCOMPARE(ReadSetting(ReadSettingsText(App), Section, u"Top"_s, u"0"_s), u" 1230"_s);
        // The lock file serves for locking alone, so its contents must come out as they went in.
        QCOMPARE(FileBytes(storePath() + u".lock"_s), lock);
    }

    void save_waits_for_live_lock()
    {
        // A holder that writes the store before it lets go. A save that took
        // the lock from it would be undone by that write.
        const QString lockPath = storePath() + u".lock"_s;
        // Opening with O_CREAT makes the file but not the folders above it.
        QVERIFY(QDir().mkpath(QFileInfo(storePath()).absolutePath()));
        const int held = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CREAT, 0600);
        QVERIFY(held >= 0);
        // flock binds the lock to this opening of the file and not to the process, so the save has
        // to wait although it runs in a thread of the same process.
        QCOMPARE(::flock(held, LOCK_EX), 0);
        // Declared before the thread, so it is destroyed after the thread has been joined.
        bool saved = false;
        // Joined however the test ends.
        std::jthread saving([&saved] {
            saved = WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}});
        });
        // The save is waiting once it has the lock file open beside the holder.
        const auto lockOpenTwice = [&lockPath] {
            const QDir descriptors(u"/proc/self/fd"_s);
            int opened = 0;
            for (const QString &fd :
                 descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
                // Each entry is a link to the file that the descriptor has open. readlink does not
                // end the path with a zero byte, so the size it returns is passed on.
                char target[4096];
                const ssize_t size = ::readlink(
                    QFile::encodeName(descriptors.filePath(fd)).constData(), target, sizeof target);
                opened += size > 0 && QFile::decodeName(QByteArray(target, size)) == lockPath;
            }
            // One opening is the holder's, the other the save's.
            return opened == 2;
        };
        // Tried again and again until it holds or Qt's time limit ends the test, since the thread
        // may need a moment to get there.
        QTRY_VERIFY(lockOpenTwice());
        // It does not go on without the lock, however long the holder keeps it.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QVERIFY(!QFileInfo::exists(storePath()));
        // Written while the lock is still held; closing the descriptor afterwards releases it.
        PutFile(storePath(), "[Setari]\nHolder= 1\n"_ba);
        ::close(held);
        // Joined before the flag is read, as the thread writes it without any other
        // synchronisation.
        saving.join();

        QVERIFY(saved);
        // Holder is still there, so the save read the store after it had the lock and not while it
        // was waiting.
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

        // The half-written .saving file is missing from the list on purpose: the save uses that
        // name and leaves nothing there. Sorted, because the folder is listed by name.
        QStringList expected = others;
        expected << u"Mirvane.conf"_s << u"Mirvane.conf.lock"_s;
        expected.sort();
        QCOMPARE(
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            expected);
        QCOMPARE(FileBytes(storePath()), "[Setari]\nTop= 1230\n"_ba);
        for (const QString &name : others)
            QCOMPARE(FileBytes(folder.filePath(name)), "[Setari]\nTop= 5\n"_ba);
    }

    void save_keeps_a_linked_store_a_link_data()
    {
        QTest::addColumn<bool>("fileThere");

        QTest::newRow("to a file") << true;
        QTest::newRow("to a file not made yet") << false;
    }

    void save_keeps_a_linked_store_a_link()
    {
        QFETCH(bool, fileThere);
        const QString real = m_dir->filePath(u"dotfiles/Mirvane.conf"_s);
        QVERIFY(QDir().mkpath(QFileInfo(real).absolutePath()));
        QVERIFY(QDir().mkpath(QFileInfo(storePath()).absolutePath()));
        if (fileThere)
            PutFile(real, "[Setari]\nTop= 1\n"_ba);
        // Makes a link at the store's path that points to the real file. Qt does not ask whether
        // that file exists, so the second row gets a dangling link.
        QVERIFY(QFile::link(real, storePath()));

        QVERIFY(WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}}));

        // Renaming a new file onto the link itself would put a regular file in its place and leave
        // the real one old.
        QVERIFY(QFileInfo(storePath()).isSymLink());
        QCOMPARE(FileBytes(real), "[Setari]\nTop= 1230\n"_ba);
        // Beside the file that the rename replaces, so that every link to it
        // takes the same lock, and never beside the link.
        QVERIFY(QFileInfo(real + u".lock"_s).isFile());
        QVERIFY(!QFileInfo::exists(storePath() + u".lock"_s));
    }

    void temporary_file_is_the_programs_own_data()
    {
        QTest::addColumn<QString>("kind");

        QTest::newRow("link to a file of the user's") << u"symlink"_s;
        QTest::newRow("hard link to a file of the user's") << u"hard link"_s;
        QTest::newRow("named pipe") << u"fifo"_s;
        QTest::newRow("link to /dev/zero") << u"zero"_s;
        QTest::newRow("empty folder") << u"folder"_s;
    }

    void temporary_file_is_the_programs_own()
    {
        // Whatever stands at the temporary name is removed, never written
        // through, and the new store gets the old one's permissions.
        QFETCH(QString, kind);
        const QString temporary = storePath() + u".saving"_s;
        const QString users = m_dir->filePath(u"important.txt"_s);
        const QByteArray usersBytes = "my notes\n"_ba;
        PutFile(users, usersBytes);
        // A different mode from the store's 0640 below, so that permissions applied to the wrong
        // file would show.
        QCOMPARE(::chmod(QFile::encodeName(users).constData(), 0600), 0);
        PutFile(storePath(), "[Setari]\nTop= 1\n"_ba);
        QCOMPARE(::chmod(QFile::encodeName(storePath()).constData(), 0640), 0);
        const QByteArray name = QFile::encodeName(temporary);
        // What the kinds share is that opening the name for writing would reach something else, or
        // block, or fail. The last branch is the empty folder, which can be removed; one with a
        // file in it fails the save in the next test.
        if (kind == u"symlink")
            QVERIFY(QFile::link(users, temporary));
        else if (kind == u"hard link")
            QCOMPARE(::link(QFile::encodeName(users).constData(), name.constData()), 0);
        else if (kind == u"fifo")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == u"zero")
            QVERIFY(QFile::link(u"/dev/zero"_s, temporary));
        else
            QVERIFY(QDir().mkpath(temporary));

        QVERIFY(WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}}));

        QCOMPARE(FileBytes(users), usersBytes);
        QCOMPARE(StatusOf(users).st_mode & 07777, mode_t(0600));
        // The hard link made this 2. Back at 1, the name was removed rather than reused, which
        // would have put the settings into the user's file.
        QCOMPARE(StatusOf(users).st_nlink, nlink_t(1));
        QVERIFY(S_ISREG(StatusOf(storePath()).st_mode));
        QCOMPARE(StatusOf(storePath()).st_mode & 07777, mode_t(0640));
        QCOMPARE(FileBytes(storePath()), "[Setari]\nTop= 1230\n"_ba);
        // The first question follows a link, so a dangling one would count as missing; the second
        // finds the link itself.
        QVERIFY(!QFileInfo::exists(temporary) && !QFileInfo(temporary).isSymLink());
    }

    void odd_helper_file_fails_the_save_at_once_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");

        const QString notRegular = u"is not a regular file"_s;
        QTest::newRow("lock is a named pipe") << u".lock"_s << u"fifo"_s << notRegular;
        QTest::newRow("lock is a folder") << u".lock"_s << u"folder"_s << notRegular;
        QTest::newRow("lock is a link to /dev/zero") << u".lock"_s << u"zero"_s << notRegular;
        QTest::newRow("lock is a link to a file") << u".lock"_s << u"symlink"_s << notRegular;
        // Unlike the empty folder above, this one cannot be removed without deleting something of
        // the user's, so the save fails instead.
        QTest::newRow("temporary name is a folder with a file in it")
            << u".saving"_s << u"folder"_s << u"Directory not empty"_s;
    }

    void odd_helper_file_fails_the_save_at_once()
    {
        // In a process of its own, as a window closing: a save that hung
        // would hang the close with it.
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString odd = storePath() + name;
        const QByteArray old = "[Setari]\nTop= 1\n"_ba;
        PutFile(storePath(), old);
        PutFile(m_dir->filePath(u"important.txt"_s), "my notes\n"_ba);
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(odd).constData(), 0600), 0);
        else if (kind == u"zero")
            QVERIFY(QFile::link(u"/dev/zero"_s, odd));
        else if (kind == u"symlink")
            QVERIFY(QFile::link(m_dir->filePath(u"important.txt"_s), odd));
        else
            PutFile(odd + u"/inside"_s, "mine\n"_ba);
        // The link itself is looked at, not its target, so the comparison at the end notices if
        // the odd file was replaced.
        const struct stat before = StatusOf(odd);

        Saver saver(u" 1230"_s);
        QVERIFY(saver.started());
        saver.go();
        // A process that had to be killed after the second gives false too. The message checked
        // below is what shows that the save itself refused.
        QVERIFY(!saver.saved(QDeadlineTimer(1000)));

        const QList<QByteArray> lines = saver.errorLines();
        // Exactly one line: the failure is reported once and with nothing else beside it.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(
            lines[0].startsWith("Cannot save the settings to " + QFile::encodeName(storePath()))
                && lines[0].contains(reason.toUtf8()),
            lines[0].constData());
        QCOMPARE(FileBytes(storePath()), old);
        QCOMPARE(StatusOf(odd).st_mode, before.st_mode);
        QCOMPARE(FileBytes(m_dir->filePath(u"important.txt"_s)), "my notes\n"_ba);
    }

    void failed_set_aside_leaves_the_large_store_as_it_was()
    {
        // Something of the user's at the set-aside name, which cannot be
        // replaced by a file.
        const QByteArray old = "[Setari]\nTop= 1500\n"_ba + Padding(Limit);
        PutFile(storePath(), old);
        const QString tooLarge = storePath() + u".too-large"_s;
        // A folder with a file in it: a rename cannot put a regular file over a folder.
        PutFile(tooLarge + u"/inside"_s, "mine\n"_ba);

        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(u"^Cannot save the settings to .*: cannot keep the file.*"_s));
        QVERIFY(!WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}}));

        // The copy has to be kept before the store is replaced. Where the first step fails, the
        // second must not happen, or the user's large file would be lost.
        QCOMPARE(FileBytes(storePath()), old);
        QCOMPARE(FileBytes(tooLarge + u"/inside"_s), "mine\n"_ba);
        QVERIFY(!QFileInfo::exists(storePath() + u".saving"_s));
    }

    void unchanged_save_writes_nothing()
    {
        const QByteArray text = "; mine\n[Setari]\nTop= 1230\n"_ba;
        PutFile(storePath(), text);
        // A time that a write now could not give the file.
        const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        // Sets the access and the modification time, in that order.
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(storePath()).constData(), old, 0), 0);
        const struct stat before = StatusOf(storePath());

        QVERIFY(WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}}));

        // The inode is compared too: a new file renamed into place would have another one, even
        // with the same text and a restored time.
        QCOMPARE(StatusOf(storePath()).st_ino, before.st_ino);
        QCOMPARE(StatusOf(storePath()).st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(FileBytes(storePath()), text);
        // Nor is a lock file made where none was.
        QCOMPARE(QFileInfo(storePath())
                     .dir()
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"Mirvane.conf"_s});
    }

    void save_gives_up_on_a_lock_held_too_long()
    {
        // A program that keeps the lock and never lets go: the close waits
        // a while for it, then fails and says why, rather than hang.
        const QByteArray old = "[Setari]\nTop= 1\n"_ba;
        PutFile(storePath(), old);
        const QString lockPath = storePath() + u".lock"_s;
        const int held = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CREAT, 0600);
        QVERIFY(held >= 0);
        // Closing the descriptor releases the lock, also when a check below leaves the test early.
        const auto release = qScopeGuard([held] { ::close(held); });
        QCOMPARE(::flock(held, LOCK_EX), 0);

        // A process of its own, so that a save that never gives up can be killed at the deadline,
        // and so that its message can be read from its standard error.
        Saver saver(u" 1230"_s);
        QVERIFY(saver.started());
        saver.go();
        // A bound for a hang, far beyond the wait.
        QCOMPARE(saver.status(QDeadlineTimer(60000)), 1);

        const QList<QByteArray> lines = saver.errorLines();
        QCOMPARE(lines.size(), 1);
        // Compared in full: the message names both the store and the lock file, so the user can
        // find what holds it up.
        QCOMPARE(lines[0], "Cannot save the settings to " + QFile::encodeName(storePath())
                               + ": another program keeps the lock file "
                               + QFile::encodeName(lockPath) + " locked");
        QCOMPARE(FileBytes(storePath()), old);
    }

    void made_folders_are_the_owners_only()
    {
        // The XDG base directory rules ask for 0700, whatever the umask.
        const mode_t umask = ::umask(002);
        // The umask belongs to the whole process and would otherwise reach the tests that follow.
        // The local variable has the function's name, hence the colons.
        const auto restore = qScopeGuard([umask] { ::umask(umask); });

        QVERIFY(WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}}));

        // The save made both levels. Under this umask a folder made with the usual 0777 would get
        // 0775, open to the group and readable by others.
        for (const QString &folder :
             {m_dir->filePath(u"config"_s), QFileInfo(storePath()).absolutePath()})
            QCOMPARE(StatusOf(folder).st_mode & 07777, mode_t(0700));
    }

    void path_that_is_not_utf8_is_used_as_it_is_data()
    {
        QTest::addColumn<QByteArray>("name");
        // The form in which a message shows the name: a byte that is not UTF-8 appears as \\x and
        // two hexadecimal digits.
        QTest::addColumn<QString>("shown");

        QTest::newRow("\\xff\\xfe") << "\xff\xfe"_ba << u"\\xff\\xfe"_s;
        QTest::newRow("\\xe9, Latin-1") << "r\xe9glages"_ba << u"r\\xe9glages"_s;
    }

    void path_that_is_not_utf8_is_used_as_it_is()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        const QByteArray dir = QFile::encodeName(m_dir->path());
        // Put together as bytes, because a QString could not hold the name unchanged. For the same
        // reason the result is read with BytesAt and NamesIn and not through Qt.
        const QByteArray store = dir + '/' + name + "/Mirvane/Mirvane.conf";
        qputenv("XDG_CONFIG_HOME", dir + '/' + name);

        QVERIFY(WriteSettings(App, Section, {{u"Top"_s, u" 1230"_s}}));

        QCOMPARE(BytesAt(store), "[Setari]\nTop= 1230\n"_ba);
        // No twin folder with U+FFFD in its name.
        QCOMPARE(NamesIn(dir), QList<QByteArray>{name});
        QCOMPARE(ReadSetting(ReadSettingsText(App), Section, u"Top"_s, u"0"_s), u" 1230"_s);

        // A message names that very file.
        QCOMPARE(::unlink(store.constData()), 0);
        // A folder now has the store's name, which makes the next save fail and write its message.
        QCOMPARE(::mkdir(store.constData(), 0700), 0);
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(u"Cannot save the settings to %1/%2/Mirvane/Mirvane.conf: "
                                     "the file is not a regular file"_s.arg(m_dir->path(), shown)));
        QVERIFY(!WriteSettings(App, Section, {{u"Top"_s, u" 5"_s}}));
    }

    void kill_at_each_system_call_of_a_large_save()
    {
        // A power cut anywhere in the save that sets a large store aside:
        // the store's name holds the old file or the new one, whole, the old
        // one is kept whole somewhere, and the next save ends the job.
        const QByteArray old = "; mine\n[Setari]\nTop= 1500\n"_ba + Padding(Limit) + "[End]\n";
        const QByteArray saved = "; mine\n[Setari]\nTop= 7\nLeft= 7\nOnTop= 7\n"_ba;
        const QDir folder = QFileInfo(storePath()).dir();
        // Removes the folder with whatever the last round left, lock file and copies included, so
        // that each kill starts from the same state.
        const auto reset = [&] {
            QDir(folder).removeRecursively();
            PutFile(storePath(), old);
        };
        // Any name with this beginning counts, but the contents must be the old file to the last
        // byte.
        const auto keepsOld = [&folder, &old] {
            const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
            return std::any_of(names.cbegin(), names.cend(), [&](const QString &name) {
                return name.startsWith(u"Mirvane.conf.too-large"_s)
                       && FileBytes(folder.filePath(name)) == old;
            });
        };
        // The number is needed: strace starts the program, so /proc/self could mean strace itself.
        const QString program = u"/proc/%1/exe"_s.arg(QCoreApplication::applicationPid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LeakSanitizer's check at exit traces the process, which strace does
        // already.
        environment.insert(u"ASAN_OPTIONS"_s,
                           environment.value(u"ASAN_OPTIONS"_s) + u":detect_leaks=0"_s);
        // Runs one save under strace and waits for it. Closing the input at once lets the save go
        // ahead as soon as it gets there.
        const auto traced = [&](const QStringList &options) {
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(environment);
            process->start(u"strace"_s, QStringList{u"-qq"_s} + options
                                            + QStringList{program, u"--save"_s, u" 7"_s});
            process->closeWriteChannel();
            process->waitForFinished(60000);
            return process;
        };

        reset();
        // Lies outside the store's folder, which reset() empties.
        const QString log = m_dir->filePath(u"strace.log"_s);
        // An undisturbed run first: it shows that the save works under strace and yields the list
        // of calls to kill it at.
        const auto whole = traced({u"-o"_s, log, u"-e"_s, u"trace=all"_s});
        QVERIFY2(whole->exitStatus() == QProcess::NormalExit && whole->exitCode() == 0,
                 whole->readAllStandardError().constData());
        QCOMPARE(FileBytes(storePath()), saved);
        QVERIFY(keepsOld());
        // Starts at the read that found the end of the input, the last step before the save.
        // Killing the program while it is still loading would test nothing.
        const QList<SystemCall> calls = CallsAfter(FileBytes(log), R"(read(0, "", 1) = 0)");
        // Guards against an empty or useless list: with no calls the loop below would pass without
        // a single kill. The link shows that the large store was set aside in this run.
        QVERIFY(std::any_of(calls.cbegin(), calls.cend(),
                            [](const SystemCall &call) { return call.name == "link"; }));

        for (const SystemCall &call : calls) {
            const QString at =
                u"killed at %1 #%2"_s.arg(QString::fromLatin1(call.name)).arg(call.count);
            reset();
            const QString name = QString::fromLatin1(call.name);
            // One run per call: the signal strikes at the call with this name and number. strace
            // ends itself by the signal that ended its program, so the exit status seen here tells
            // of the kill.
            const auto killed =
                traced({u"-o"_s, u"/dev/null"_s, u"-e"_s, u"trace="_s + name, u"-e"_s,
                        u"inject=%1:signal=SIGKILL:when=%2"_s.arg(name).arg(call.count)});
            // Killed, so the count named the call it was meant to.
            QVERIFY2(killed->exitStatus() == QProcess::CrashExit, qPrintable(at));
            const QByteArray store = FileBytes(storePath());
            // Half a file, an empty one or none fails here. The new text is accepted only if the
            // old file is already kept under another name.
            QVERIFY2(store == old || (store == saved && keepsOld()), qPrintable(at));

            // The same entries are saved by this process with no clearing up in between, so
            // leftovers of the killed save, such as a temporary file or a copy, must not get in
            // its way.
            QVERIFY2(WriteSettings(App, Section, EntriesOf(u" 7"_s)), qPrintable(at));
            QVERIFY2(FileBytes(storePath()) == saved && keepsOld(), qPrintable(at));
        }
    }

private:
    // Built from the test's folder and not from the environment, so it holds even after a test has
    // changed the variables. It needs m_dir and can be called only between init and cleanup.
    QString storePath() const { return m_dir->filePath(u"config/Mirvane/Mirvane.conf"_s); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Tells cleanup whether there is something to unmount; without root the tests run in the plain
    // temporary folder.
    bool m_mounted = false;
    // Empty if the variable was not set when the tests began.
    std::optional<QByteArray> m_xdgConfigHome;
    QByteArray m_home;
};

int main(int argc, char *argv[])
{
    // First of all, and for both roles: a program that root executes gets the capabilities back,
    // so each saver has to drop them again for itself.
    ObeyPermissions();
    // Decided before the namespace and the application are made, so that a saver does nothing
    // beyond its one save. It still sees the tests' mounts, because a child process shares its
    // parent's namespace.
    if (argc == 3 && std::strcmp(argv[1], "--save") == 0)
        return SaveAtOnce(argv[2]);
    // Root mounts the tests' file systems in a namespace of the test's own.
    ownMounts = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0
                && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    // Made after the namespace, so that whatever threads the application or the tests start are
    // inside it.
    QCoreApplication application(argc, argv);
    TestSettingsStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_settings_store.moc"
