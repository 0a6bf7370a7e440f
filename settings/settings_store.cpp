#include "settings/settings_store.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// QSettings is not used: on Linux it compares keys with regard to case, and
// the program reads an entry under another spelling than it writes it.

namespace {

// A store holds a few short lines; reading more of a file than this would
// only cost time and memory at start-up.
constexpr qint64 MaximumSize = 1024 * 1024;

// Another instance holds the lock only while it saves, for milliseconds.
constexpr int LockWaitMs = 5000;
constexpr int LockPollMs = 10;

struct Line
{
    QByteArrayView text; // without the line ending
    QByteArrayView ending; // "\n" or "\r\n"; empty, or a lone "\r", on a last line
};

QList<Line> SplitLines(QByteArrayView ini)
{
    QList<Line> lines;
    for (qsizetype start = 0; start < ini.size();) {
        const qsizetype newline = ini.indexOf('\n', start);
        const qsizetype end = newline < 0 ? ini.size() : newline + 1;
        const QByteArrayView line = ini.sliced(start, end - start);
        qsizetype length = line.size();
        if (line.endsWith('\n'))
            --length;
        if (length > 0 && line[length - 1] == '\r')
            --length;
        lines.append({line.first(length), line.sliced(length)});
        start = end;
    }
    return lines;
}

std::optional<QByteArrayView> SectionName(QByteArrayView line)
{
    const QByteArrayView trimmed = line.trimmed();
    if (trimmed.size() < 2 || !trimmed.startsWith('[') || !trimmed.endsWith(']'))
        return std::nullopt;
    return trimmed.sliced(1, trimmed.size() - 2).trimmed();
}

struct Entry
{
    QByteArrayView key;
    QByteArrayView value;
};

std::optional<Entry> EntryOf(QByteArrayView line)
{
    const QByteArrayView trimmed = line.trimmed();
    const qsizetype equals = line.indexOf('=');
    if (trimmed.startsWith(';') || trimmed.startsWith('#') || equals < 0)
        return std::nullopt;
    return Entry{line.first(equals).trimmed(), line.sliced(equals + 1)};
}

bool SameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key stands in a section, which may be spread over several blocks
// under repeated headers.
struct Occurrences
{
    // The line after which a new entry of the section goes: the last entry
    // of its first block, or else its header, -1 standing for the lines before
    // the first header. Absent when the text has no such section.
    std::optional<qsizetype> anchor;
    // The lines that hold entries of the key in the section, in order.
    QList<qsizetype> entries;
};

Occurrences Find(const QList<Line> &lines, QStringView section, QStringView key)
{
    const QByteArray sectionName = section.toUtf8();
    const QByteArray keyName = key.toUtf8();
    Occurrences found;
    bool inSection = section.isEmpty();
    bool inFirstBlock = inSection;
    if (inSection)
        found.anchor = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i].text)) {
            inSection = SameName(*name, sectionName);
            inFirstBlock = inSection && !found.anchor;
            if (inFirstBlock)
                found.anchor = i;
        } else if (const auto entry = EntryOf(lines[i].text); entry && inSection) {
            if (inFirstBlock)
                found.anchor = i;
            if (SameName(entry->key, keyName))
                found.entries.append(i);
        }
    }
    return found;
}

// Ends the last line of `text` before another is added after it.
void EndLine(QByteArray &text, QByteArrayView newline)
{
    if (text.isEmpty() || text.endsWith('\n'))
        return;
    if (text.endsWith('\r'))
        text += '\n';
    else
        text += newline;
}

// Why a system call failed, with a full disk named as such: the system's
// own words for it do not say "disk".
QString Reason(int error)
{
    const QString text = qt_error_string(error);
    if (error == ENOSPC)
        return u"the disk is full ("_s + text + u')';
    if (error == EDQUOT)
        return u"the disk quota is used up ("_s + text + u')';
    return text;
}

QByteArray Encoded(const QString &name)
{
    return QFile::encodeName(name);
}

// A descriptor that is closed with its owner.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    // Closes it, and gives the error that a deferred write may report only now.
    int close()
    {
        const int result = ::close(std::exchange(m_fd, -1));
        return result == 0 || errno == EINTR ? 0 : errno;
    }

private:
    int m_fd;
};

// Every file of a save is opened without blocking, so that a named pipe or a
// device in a file's place cannot keep a close waiting, and is used only once
// fstat has found it a regular file.
constexpr int OpenFlags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

bool IsRegular(int fd, struct stat *status)
{
    return ::fstat(fd, status) == 0 && S_ISREG(status->st_mode);
}

// What the store at `path` holds, as far as it is read.
struct Store
{
    // The file's bytes; of a file larger than MaximumSize, the whole lines
    // within its first MaximumSize bytes. Empty when there is no file.
    QByteArray bytes;
    // Whether the file holds more than `bytes`.
    bool cut = false;
    // Why a file that is there gives no bytes; empty when it could be read.
    QString problem;
    // The file's permissions; absent when there is no file.
    std::optional<mode_t> mode;
};

Store ReadStore(const QString &path)
{
    const auto unusable = [](const QString &reason) { return Store{{}, false, reason, {}}; };
    // A link is followed: the store may live elsewhere, among a user's dotfiles.
    const Descriptor file(::open(Encoded(path).constData(), O_RDONLY | OpenFlags));
    if (file.get() < 0)
        return errno == ENOENT ? Store() : unusable(u"cannot read the file: "_s + Reason(errno));
    struct stat status = {};
    if (!IsRegular(file.get(), &status))
        return unusable(u"the file is not a regular file"_s);
    // The bound holds even for a file that grows while it is read.
    QByteArray bytes(MaximumSize + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + size, size_t(bytes.size() - size));
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            return unusable(u"cannot read the file: "_s + Reason(errno));
        size += std::max<ssize_t>(got, 0);
    }
    bytes.truncate(size);
    const mode_t mode = status.st_mode & 07777;
    if (bytes.size() <= MaximumSize)
        return {bytes, false, {}, mode};
    // A line cut at the bound could read as another value, " 15" for " 1500".
    bytes.truncate(bytes.lastIndexOf('\n', MaximumSize - 1) + 1);
    return {bytes, true, {}, mode};
}

// Where the store's bytes are to be written: at the end of the links that
// stand at `path`, so that a link stays a link, even one whose file does not
// exist yet. Absent for links that go round in a loop.
std::optional<QString> StoreTarget(const QString &path)
{
    // The limit of links that the system itself follows in one path.
    constexpr int MaximumLinks = 40;
    QString target = path;
    for (int links = 0; links < MaximumLinks; ++links) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return std::nullopt;
}

// A name beside the store that nothing holds yet, not even a dangling link.
QString FreeName(const QString &base)
{
    QString name = base;
    struct stat status = {};
    for (int n = 2; ::lstat(Encoded(name).constData(), &status) == 0; ++n)
        name = base + u'.' + QString::number(n);
    return name;
}

// The lock that two saves of the store take in turn: flock() on a file
// beside the store, which stays there. Not QLockFile: it judges a lock by
// the process named inside it and removes one that it takes for stale by
// deleting the path, and a save that locks the new file created at that path
// in the meantime then loses it to the next one, so that two writers share
// the temporary file. flock() belongs to the open file, and the kernel
// releases it when its holder ends, however it ends: there is nothing stale
// to judge, and no lock is ever taken from a live holder.
class StoreLock
{
public:
    explicit StoreLock(const QString &name)
        : m_file(
            ::open(Encoded(name).constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | OpenFlags, 0600))
    {
        struct stat status = {};
        if (m_file.get() < 0)
            m_problem = errno == ELOOP || errno == EISDIR
                            ? NotRegular(name)
                            : u"cannot create the lock file %1: "_s.arg(name) + Reason(errno);
        else if (!IsRegular(m_file.get(), &status))
            m_problem = NotRegular(name);
    }

    // Waits for the lock for a while; returns why it was not taken, or nothing.
    QString take()
    {
        if (!m_problem.isEmpty())
            return m_problem;
        // Polled rather than waited for in flock(), which no timeout ends.
        const QDeadlineTimer deadline(LockWaitMs);
        while (::flock(m_file.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return u"cannot lock the file: "_s + Reason(errno);
            if (deadline.hasExpired())
                return u"another program keeps the file locked"_s;
            QThread::msleep(LockPollMs);
        }
        return {};
    }

private:
    static QString NotRegular(const QString &name)
    {
        return u"the lock file %1 is not a regular file"_s.arg(name);
    }

    Descriptor m_file;
    QString m_problem;
};

// Writes the whole text to a new file of that name, of the program's own, and
// syncs it; returns why it could not, or nothing.
QString WriteSynced(const QString &name, const QByteArray &text, std::optional<mode_t> mode)
{
    // Whatever stands at the name, a link to a file of the user's among them,
    // is removed rather than written through; an empty folder there too.
    const QByteArray encoded = Encoded(name);
    if (::unlink(encoded.constData()) != 0 && errno != ENOENT
        && (errno != EISDIR || ::rmdir(encoded.constData()) != 0))
        return u"cannot remove "_s + name + u": "_s + Reason(errno);
    Descriptor file(
        ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | OpenFlags, 0600));
    if (file.get() < 0)
        return u"cannot create "_s + name + u": "_s + Reason(errno);
    if (mode && ::fchmod(file.get(), *mode) != 0)
        return Reason(errno);
    for (qsizetype written = 0; written < text.size();) {
        const ssize_t put =
            ::write(file.get(), text.constData() + written, size_t(text.size() - written));
        if (put < 0 && errno != EINTR)
            return Reason(errno);
        written += std::max<ssize_t>(put, 0);
    }
    // Some file systems, NFS among them, report a failed write only when the
    // data goes out.
    if (::fsync(file.get()) != 0 && errno != EINVAL && errno != EROFS)
        return Reason(errno);
    const int closed = file.close();
    return closed == 0 ? QString() : Reason(closed);
}

// Syncs the folder, so that a file renamed into it is still there after a
// power cut; returns why it could not, or nothing.
QString SyncFolder(const QString &folder)
{
    const Descriptor directory(
        ::open(Encoded(folder).constData(), O_RDONLY | O_DIRECTORY | OpenFlags));
    if (directory.get() < 0 || (::fsync(directory.get()) != 0 && errno != EINVAL && errno != EROFS))
        return u"cannot sync the folder "_s + folder + u": "_s + Reason(errno);
    return {};
}

} // namespace

QString SettingsFilePath(QStringView application)
{
    // The base directory rules of XDG, read here rather than through
    // QStandardPaths, which takes a relative XDG_CONFIG_HOME as it is.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isRelativePath(base))
        base = QDir::homePath() + u"/.config"_s;
    const QString name = application.toString();
    return QDir::cleanPath(base + u'/' + name + u'/' + name + u".conf"_s);
}

QByteArray ReadSettingsText(QStringView application)
{
    return ReadStore(SettingsFilePath(application)).bytes;
}

std::optional<QString> IniValue(QByteArrayView ini, QStringView section, QStringView key)
{
    const QList<Line> lines = SplitLines(ini);
    const Occurrences found = Find(lines, section, key);
    if (found.entries.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(EntryOf(lines[found.entries.first()].text)->value);
}

QString ReadSetting(QByteArrayView ini, QStringView section, QStringView key,
                    const QString &defaultValue)
{
    return IniValue(ini, section, key).value_or(defaultValue);
}

QByteArray IniWithValue(QByteArrayView ini, QStringView section, QStringView key, QStringView value)
{
    const QList<Line> lines = SplitLines(ini);
    const Occurrences found = Find(lines, section, key);
    const auto firstBreak = std::find_if(
        lines.begin(), lines.end(), [](const Line &line) { return line.ending.endsWith('\n'); });
    const QByteArrayView newline =
        firstBreak == lines.end() ? QByteArrayView("\n") : firstBreak->ending;

    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();
    const QByteArray sectionName = section.toUtf8();
    QByteArray text;
    text.reserve(ini.size() + entry.size() + sectionName.size() + 8);
    const auto addEntry = [&] {
        EndLine(text, newline);
        text += entry;
        text += newline;
    };

    const bool adding = found.entries.isEmpty();
    if (adding && found.anchor == -1)
        addEntry();
    // The entries of the key come in line order, so the next one of them is
    // the only one that the current line can be.
    auto nextEntry = found.entries.cbegin();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (nextEntry != found.entries.cend() && *nextEntry == i) {
            if (nextEntry == found.entries.cbegin()) {
                text += entry;
                text += lines[i].ending;
            }
            ++nextEntry;
        } else {
            text += lines[i].text;
            text += lines[i].ending;
        }
        if (adding && found.anchor == i)
            addEntry();
    }
    if (!found.anchor) {
        EndLine(text, newline);
        if (!lines.isEmpty() && !lines.last().text.trimmed().isEmpty())
            text += newline;
        text += '[';
        text += sectionName;
        text += ']';
        text += newline;
        text += entry;
        text += newline;
    }
    return text;
}

bool WriteSettings(QStringView application, QStringView section, const QList<Setting> &entries)
{
    const QString path = SettingsFilePath(application);
    const auto fail = [&path](const QString &reason) {
        qWarning("Cannot save the settings to %s: %s", qUtf8Printable(path),
                 qUtf8Printable(reason));
        return false;
    };

    const QString folder = QFileInfo(path).absolutePath();
    std::error_code folderError;
    std::filesystem::create_directories(Encoded(folder).toStdString(), folderError);
    if (folderError)
        return fail(u"cannot create the folder "_s + folder + u": "_s
                    + Reason(folderError.value()));
    StoreLock lock(path + u".lock"_s);
    if (const QString problem = lock.take(); !problem.isEmpty())
        return fail(problem);

    const std::optional<QString> target = StoreTarget(path);
    if (!target)
        return fail(Reason(ELOOP));
    // What cannot be read is not overwritten: it may hold entries of others.
    const Store store = ReadStore(*target);
    if (!store.problem.isEmpty())
        return fail(store.problem);
    QByteArray text = store.bytes;
    for (const Setting &setting : entries)
        text = IniWithValue(text, section, setting.key, setting.value);
    // Most closes change nothing; the file then keeps its inode and its time.
    if (store.mode && !store.cut && text == store.bytes)
        return true;

    // The new text is written beside the file it replaces, under one fixed
    // name, and renamed over it. Not QSaveFile: the random name of its new
    // file, which a killed save leaves behind, cannot be told from a user's
    // own "Mirvane.conf.backup", so leftovers could not be cleared without
    // risk; this name is only ever used under the lock, where whatever stands
    // there is removed first. (Qt 6.4's commit() also renames after a failed
    // flush.)
    const QString temporary = *target + u".saving"_s;
    if (const QString problem = WriteSynced(temporary, text, store.mode); !problem.isEmpty()) {
        ::unlink(Encoded(temporary).constData());
        return fail(problem);
    }
    // The new file holds only the part of a cut store that was read; the
    // old one, every byte of it, stays beside it under a name of its own.
    const QString setAside = store.cut ? FreeName(*target + u".too-large"_s) : QString();
    if (store.cut && ::rename(Encoded(*target).constData(), Encoded(setAside).constData()) != 0) {
        const QString reason = Reason(errno);
        ::unlink(Encoded(temporary).constData());
        return fail(u"cannot rename the file, larger than %1 bytes, to "_s.arg(MaximumSize)
                    + setAside + u": "_s + reason);
    }
    if (::rename(Encoded(temporary).constData(), Encoded(*target).constData()) != 0) {
        const QString reason = Reason(errno);
        ::unlink(Encoded(temporary).constData());
        if (store.cut && ::rename(Encoded(setAside).constData(), Encoded(*target).constData()) != 0)
            return fail(reason + u"; the old file is now "_s + setAside);
        return fail(reason);
    }
    if (const QString problem = SyncFolder(QFileInfo(*target).absolutePath()); !problem.isEmpty())
        return fail(problem);
    return true;
}
