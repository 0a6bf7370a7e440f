#include "settings/settings_store.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <climits>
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
QByteArray Reason(int error)
{
    const QByteArray text = qt_error_string(error).toUtf8();
    if (error == ENOSPC)
        return "the disk is full (" + text + ')';
    if (error == EDQUOT)
        return "the disk quota is used up (" + text + ')';
    return text;
}

// A file name for a message: its UTF-8 as it is, and each byte that is no
// part of UTF-8 as \xNN, so that the message names that very file. The
// warning log decodes its text as UTF-8, which would turn such bytes into
// U+FFFD and name another file.
QByteArray Shown(QByteArrayView name)
{
    QByteArray shown;
    for (qsizetype i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        const qsizetype length = lead < 0x80                    ? 1
                                 : lead >= 0xc2 && lead <= 0xdf ? 2
                                 : lead >= 0xe0 && lead <= 0xef ? 3
                                 : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                                : 0;
        const QByteArrayView sequence = name.sliced(i, std::min(length, name.size() - i));
        // Decoding gives U+FFFD for an overlong form or a surrogate, which
        // then encodes to other bytes.
        if (length > 0 && sequence.size() == length
            && QString::fromUtf8(sequence).toUtf8() == sequence) {
            shown += sequence;
            i += length;
        } else {
            shown += "\\x" + QByteArray::number(lead, 16).rightJustified(2, '0');
            ++i;
        }
    }
    return shown;
}

// The folder part of a file name, which holds a slash.
QByteArray FolderOf(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash == 0 ? "/"_ba : name.first(slash);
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
    QByteArray problem;
    // The file's permissions; absent when there is no file.
    std::optional<mode_t> mode;
};

Store ReadStore(const QByteArray &path)
{
    const auto unusable = [](const QByteArray &reason) { return Store{{}, false, reason, {}}; };
    // A link is followed: the store may live elsewhere, among a user's dotfiles.
    const Descriptor file(::open(path.constData(), O_RDONLY | OpenFlags));
    if (file.get() < 0)
        return errno == ENOENT ? Store() : unusable("cannot read the file: " + Reason(errno));
    struct stat status = {};
    if (!IsRegular(file.get(), &status))
        return unusable("the file is not a regular file");
    // The bound holds even for a file that grows while it is read.
    QByteArray bytes(MaximumSize + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + size, size_t(bytes.size() - size));
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            return unusable("cannot read the file: " + Reason(errno));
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
// exist yet. Absent for links that go round in a loop, or cannot be read.
std::optional<QByteArray> StoreTarget(const QByteArray &path)
{
    // The limit of links that the system itself follows in one path.
    constexpr int MaximumLinks = 40;
    QByteArray target = path;
    for (int links = 0; links < MaximumLinks; ++links) {
        struct stat status = {};
        if (::lstat(target.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return target;
        QByteArray next(PATH_MAX, Qt::Uninitialized);
        const ssize_t size = ::readlink(target.constData(), next.data(), size_t(next.size()));
        if (size < 0 || size == next.size())
            return std::nullopt;
        next.truncate(size);
        target = next.startsWith('/') ? next : FolderOf(target) + '/' + next;
    }
    return std::nullopt;
}

// Makes the folder and those above it that are missing, each readable by its
// owner only, as the XDG base directory rules ask; returns why it could not,
// or nothing. Not std::filesystem::create_directories or QDir::mkpath: they
// give a new folder the umask's permissions.
QByteArray MakeFolder(const QByteArray &folder)
{
    struct stat status = {};
    if (::stat(folder.constData(), &status) == 0)
        return S_ISDIR(status.st_mode) ? QByteArray() : Reason(ENOTDIR);
    if (errno != ENOENT)
        return Reason(errno);
    if (folder.lastIndexOf('/') > 0) {
        if (const QByteArray problem = MakeFolder(FolderOf(folder)); !problem.isEmpty())
            return problem;
    }
    return ::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST ? QByteArray() : Reason(errno);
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
    explicit StoreLock(const QByteArray &name)
        : m_file(::open(name.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | OpenFlags, 0600))
        , m_name(name)
    {
        struct stat status = {};
        if (m_file.get() < 0)
            m_problem = errno == ELOOP || errno == EISDIR
                            ? NotRegular(name)
                            : "cannot create the lock file " + Shown(name) + ": " + Reason(errno);
        else if (!IsRegular(m_file.get(), &status))
            m_problem = NotRegular(name);
    }

    // Waits for the lock for a while; returns why it was not taken, or nothing.
    QByteArray take()
    {
        if (!m_problem.isEmpty())
            return m_problem;
        // Polled rather than waited for in flock(), which no timeout ends.
        const QDeadlineTimer deadline(LockWaitMs);
        while (::flock(m_file.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return "cannot lock the file: " + Reason(errno);
            if (deadline.hasExpired())
                return "another program keeps the lock file " + Shown(m_name) + " locked";
            QThread::msleep(LockPollMs);
        }
        return {};
    }

private:
    static QByteArray NotRegular(const QByteArray &name)
    {
        return "the lock file " + Shown(name) + " is not a regular file";
    }

    Descriptor m_file;
    QByteArray m_name;
    QByteArray m_problem;
};

// Writes the whole text to a new file of that name, of the program's own, and
// syncs it; returns why it could not, or nothing.
QByteArray WriteSynced(const QByteArray &name, const QByteArray &text, std::optional<mode_t> mode)
{
    // Whatever stands at the name, a link to a file of the user's among them,
    // is removed rather than written through; an empty folder there too.
    if (::unlink(name.constData()) != 0 && errno != ENOENT
        && (errno != EISDIR || ::rmdir(name.constData()) != 0))
        return "cannot remove " + Shown(name) + ": " + Reason(errno);
    Descriptor file(
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | OpenFlags, 0600));
    if (file.get() < 0)
        return "cannot create " + Shown(name) + ": " + Reason(errno);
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
    return closed == 0 ? QByteArray() : Reason(closed);
}

// Syncs the folder, so that a file renamed into it is still there after a
// power cut; returns why it could not, or nothing.
QByteArray SyncFolder(const QByteArray &folder)
{
    const Descriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | OpenFlags));
    if (directory.get() < 0 || (::fsync(directory.get()) != 0 && errno != EINVAL && errno != EROFS))
        return "cannot sync the folder " + Shown(folder) + ": " + Reason(errno);
    return {};
}

} // namespace

QByteArray SettingsFileName(QStringView application)
{
    // The base directory rules of XDG, read here rather than through
    // QStandardPaths, which takes a relative XDG_CONFIG_HOME as it is. The
    // variables are taken as bytes: a name that is not UTF-8 is still a
    // name, and decoding it, as qEnvironmentVariable, QDir::homePath and
    // QFile::decodeName do, turns such bytes into U+FFFD and so names
    // another folder.
    QByteArray base = qgetenv("XDG_CONFIG_HOME");
    if (!base.startsWith('/')) {
        const QByteArray home = qgetenv("HOME");
        base = (home.isEmpty() ? QFile::encodeName(QDir::homePath()) : home) + "/.config";
    }
    const QByteArray name = application.toUtf8();
    // Latin-1 keeps every byte as one character, so the slashes and dots
    // that cleanPath works on are all it changes.
    return QDir::cleanPath(QString::fromLatin1(base + '/' + name + '/' + name + ".conf"))
        .toLatin1();
}

QString SettingsFilePath(QStringView application)
{
    return QFile::decodeName(SettingsFileName(application));
}

QByteArray ReadSettingsText(QStringView application)
{
    return ReadStore(SettingsFileName(application)).bytes;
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
    const QByteArray path = SettingsFileName(application);
    const auto fail = [&path](const QByteArray &reason) {
        qWarning("Cannot save the settings to %s: %s", Shown(path).constData(), reason.constData());
        return false;
    };
    const auto withEntries = [&](QByteArray text) {
        for (const Setting &setting : entries)
            text = IniWithValue(text, section, setting.key, setting.value);
        return text;
    };
    const auto unchanged = [&](const Store &store) {
        return store.mode && !store.cut && withEntries(store.bytes) == store.bytes;
    };

    const std::optional<QByteArray> target = StoreTarget(path);
    if (!target)
        return fail(Reason(ELOOP));
    // Most closes change nothing; the file then keeps its inode and its
    // time, and no folder or lock file is made for it.
    if (unchanged(ReadStore(*target)))
        return true;
    const QByteArray folder = FolderOf(path);
    if (const QByteArray problem = MakeFolder(folder); !problem.isEmpty())
        return fail("cannot create the folder " + Shown(folder) + ": " + problem);
    // Beside the file that the rename replaces, so that two links to one
    // store take one lock.
    StoreLock lock(*target + ".lock");
    if (const QByteArray problem = lock.take(); !problem.isEmpty())
        return fail(problem);

    // What cannot be read is not overwritten: it may hold entries of others.
    const Store store = ReadStore(*target);
    if (!store.problem.isEmpty())
        return fail(store.problem);
    if (unchanged(store))
        return true;
    QByteArray text = withEntries(store.bytes);
    // A store larger than the next start reads would lose the entries that
    // lie beyond, and set itself aside again at every close: it is kept
    // whole under a second name, and the new one holds the entries alone.
    const bool setAside = store.cut || text.size() > MaximumSize;
    if (text.size() > MaximumSize)
        text = withEntries({});

    // The new text is written beside the file it replaces, under one fixed
    // name, and renamed over it. Not QSaveFile: the random name of its new
    // file, which a killed save leaves behind, cannot be told from a user's
    // own "Mirvane.conf.backup", so leftovers could not be cleared without
    // risk; this name is only ever used under the lock, where whatever stands
    // there is removed first. (Qt 6.4's commit() also renames after a failed
    // flush.)
    const QByteArray temporary = *target + ".saving";
    if (const QByteArray problem = WriteSynced(temporary, text, store.mode); !problem.isEmpty()) {
        ::unlink(temporary.constData());
        return fail(problem);
    }
    // The old file, every byte of it, stays under a name of its own, in
    // place of the one that an earlier save set aside, so that the copies
    // never multiply. A second name for it, and then one rename over the
    // store, so that a save cut short at any point leaves the store's name
    // to the old file or the new.
    const QByteArray tooLarge = *target + ".too-large";
    if (setAside
        && ((::unlink(tooLarge.constData()) != 0 && errno != ENOENT)
            || ::link(target->constData(), tooLarge.constData()) != 0)) {
        const QByteArray reason = Reason(errno);
        ::unlink(temporary.constData());
        return fail("cannot keep the file, too large to be read whole, as " + Shown(tooLarge) + ": "
                    + reason);
    }
    if (::rename(temporary.constData(), target->constData()) != 0) {
        const QByteArray reason = Reason(errno);
        ::unlink(temporary.constData());
        return fail(reason);
    }
    if (const QByteArray problem = SyncFolder(FolderOf(*target)); !problem.isEmpty())
        return fail(problem);
    return true;
}
