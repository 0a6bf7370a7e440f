#include "settings/settings_store.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstdio>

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
// How long a lock may stand before it is taken over from anyone who does not
// hold it live: well beyond a save, well within what a close may take.
constexpr int LockTakeOverMs = 500;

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
};

Store ReadStore(const QString &path)
{
    const auto unusable = [](const QString &reason) { return Store{{}, false, reason}; };
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    // Reading a named pipe or a device could block or never end.
    if (!info.isFile())
        return unusable(u"the file is not a regular file"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unusable(u"cannot read the file: "_s + file.errorString());
    // The bound holds even for a file that grows while it is read.
    QByteArray bytes = file.read(MaximumSize + 1);
    if (file.error() != QFileDevice::NoError)
        return unusable(u"cannot read the file: "_s + file.errorString());
    if (bytes.size() <= MaximumSize)
        return {bytes, false, {}};
    // A line cut at the bound could read as another value, " 15" for " 1500".
    bytes.truncate(bytes.lastIndexOf('\n', MaximumSize - 1) + 1);
    return {bytes, true, {}};
}

// A name beside the store that nothing holds yet.
QString FreeName(const QString &base)
{
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + u'.' + QString::number(n);
    return name;
}

// Writes the whole text to a file of that name and syncs it; returns why it
// could not, or nothing.
QString WriteSynced(const QString &name, const QByteArray &text,
                    QFileDevice::Permissions permissions)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    if (permissions != QFileDevice::Permissions() && !file.setPermissions(permissions))
        return file.errorString();
    if (file.write(text) != text.size() || !file.flush())
        return file.errorString();
    // Some file systems, NFS among them, report a failed write only when the
    // data goes out.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return qt_error_string(errno);
    file.close();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

QString LockProblem(QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::LockFailedError:
        return u"another program keeps the file locked"_s;
    case QLockFile::PermissionError:
        return u"cannot create the lock file"_s;
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return u"cannot lock the file"_s;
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
    if (!QDir().mkpath(folder))
        return fail(u"cannot create the folder "_s + folder);
    QLockFile lock(path + u".lock"_s);
    // Not tryLock(LockWaitMs): its pause doubles after every try, so writers
    // that start together try again together and only one of them gets
    // through each time; with more than a few, the last ones run out of time.
    const QDeadlineTimer deadline(LockWaitMs);
    const QDeadlineTimer takeOver(LockTakeOverMs);
    while (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError
           && !deadline.hasExpired()) {
        // Qt itself takes over only the lock of a process of this host that
        // has ended; one that it cannot judge (empty, garbage, another
        // host's) it would respect for half a minute. removeStaleLockFile()
        // removes a lock only where it can lock the file itself, which a live
        // holder prevents, so this leaves a lock in use alone.
        if (takeOver.hasExpired())
            lock.removeStaleLockFile();
        QThread::msleep(LockPollMs);
    }
    if (!lock.isLocked())
        return fail(LockProblem(lock.error()));

    // What cannot be read is not overwritten: it may hold entries of others.
    const Store store = ReadStore(path);
    if (!store.problem.isEmpty())
        return fail(store.problem);
    QByteArray text = store.bytes;
    for (const Setting &setting : entries)
        text = IniWithValue(text, section, setting.key, setting.value);

    // The new text is written beside the file it replaces, under one fixed
    // name, and renamed over it. Not QSaveFile: the random name of its new
    // file, which a killed save leaves behind, cannot be told from a user's
    // own "Mirvane.conf.backup", so leftovers could not be cleared without
    // risk; this name is only ever used under the lock, and the next save
    // writes it again. (Qt 6.4's commit() also renames after a failed flush.)
    // A link is followed, as QSaveFile does, so that it stays a link.
    const QFileInfo existing(path);
    const QString target =
        existing.isSymLink() && existing.exists() ? existing.canonicalFilePath() : path;
    const QString temporary = target + u".saving"_s;
    if (const QString problem = WriteSynced(temporary, text, QFileInfo(target).permissions());
        !problem.isEmpty()) {
        QFile::remove(temporary);
        return fail(problem);
    }
    // The new file holds only the part of a cut store that was read; the
    // old one, every byte of it, stays beside it under a name of its own.
    const QString setAside = store.cut ? FreeName(target + u".too-large"_s) : QString();
    if (store.cut && !QDir().rename(target, setAside)) {
        QFile::remove(temporary);
        return fail(u"cannot rename the file, larger than %1 bytes, to "_s.arg(MaximumSize)
                    + setAside);
    }
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData())
        != 0) {
        const QString reason = qt_error_string(errno);
        QFile::remove(temporary);
        if (store.cut && !QDir().rename(setAside, target))
            return fail(reason + u"; the old file is now "_s + setAside);
        return fail(reason);
    }
    return true;
}
