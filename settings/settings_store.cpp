#include "settings/settings_store.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QThread>
#include <QtGlobal>

#include <algorithm>

using namespace Qt::StringLiterals;

// QSettings is not used: on Linux it compares keys with regard to case, and
// the program reads an entry under another spelling than it writes it.

namespace {

// A store holds a few short lines; a larger file is not one, and reading it
// would only cost time and memory at start-up.
constexpr qint64 MaximumSize = 1024 * 1024;

// Another instance holds the lock only while it saves, for milliseconds.
constexpr int LockWaitMs = 5000;
constexpr int LockPollMs = 10;

struct Line
{
    QStringView text; // without the line ending
    QStringView ending; // "\n" or "\r\n"; empty, or a lone "\r", on a last line
};

QList<Line> SplitLines(QStringView ini)
{
    QList<Line> lines;
    for (qsizetype start = 0; start < ini.size();) {
        const qsizetype newline = ini.indexOf(u'\n', start);
        const qsizetype end = newline < 0 ? ini.size() : newline + 1;
        const QStringView line = ini.sliced(start, end - start);
        qsizetype length = line.size();
        if (line.endsWith(u'\n'))
            --length;
        if (length > 0 && line[length - 1] == u'\r')
            --length;
        lines.append({line.first(length), line.sliced(length)});
        start = end;
    }
    return lines;
}

std::optional<QStringView> SectionName(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.size() < 2 || !trimmed.startsWith(u'[') || !trimmed.endsWith(u']'))
        return std::nullopt;
    return trimmed.sliced(1, trimmed.size() - 2).trimmed();
}

struct Entry
{
    QStringView key;
    QStringView value;
};

std::optional<Entry> EntryOf(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    const qsizetype equals = line.indexOf(u'=');
    if (trimmed.startsWith(u';') || trimmed.startsWith(u'#') || equals < 0)
        return std::nullopt;
    return Entry{line.first(equals).trimmed(), line.sliced(equals + 1)};
}

bool SameName(QStringView a, QStringView b)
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
    Occurrences found;
    bool inSection = section.isEmpty();
    bool inFirstBlock = inSection;
    if (inSection)
        found.anchor = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i].text)) {
            inSection = SameName(*name, section);
            inFirstBlock = inSection && !found.anchor;
            if (inFirstBlock)
                found.anchor = i;
        } else if (const auto entry = EntryOf(lines[i].text); entry && inSection) {
            if (inFirstBlock)
                found.anchor = i;
            if (SameName(entry->key, key))
                found.entries.append(i);
        }
    }
    return found;
}

// Ends the last line of `text` before another is added after it.
void EndLine(QString &text, QStringView newline)
{
    if (text.isEmpty() || text.endsWith(u'\n'))
        return;
    if (text.endsWith(u'\r'))
        text += u'\n';
    else
        text += newline;
}

// The text of the store at `path`, empty when there is no file. A file that
// is there but gives no usable text also reads as empty, and `problem` then
// tells why.
QString StoreText(const QString &path, QString *problem)
{
    const auto unusable = [problem](const QString &reason) {
        *problem = reason;
        return QString();
    };
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    // Reading a named pipe or a device could block or never end.
    if (!info.isFile())
        return unusable(u"the file is not a regular file"_s);
    const QString tooLarge = u"the file is larger than %1 bytes"_s.arg(MaximumSize);
    if (info.size() > MaximumSize)
        return unusable(tooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unusable(u"cannot read the file: "_s + file.errorString());
    // The bound holds even for a file that grows while it is read.
    const QByteArray bytes = file.read(MaximumSize + 1);
    if (file.error() != QFileDevice::NoError)
        return unusable(u"cannot read the file: "_s + file.errorString());
    if (bytes.size() > MaximumSize)
        return unusable(tooLarge);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return unusable(u"the file is not valid UTF-8 text"_s);
    return text;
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

QString ReadSettingsText(QStringView application)
{
    QString problem;
    return StoreText(SettingsFilePath(application), &problem);
}

std::optional<QString> IniValue(QStringView ini, QStringView section, QStringView key)
{
    const QList<Line> lines = SplitLines(ini);
    const Occurrences found = Find(lines, section, key);
    if (found.entries.isEmpty())
        return std::nullopt;
    return EntryOf(lines[found.entries.first()].text)->value.toString();
}

QString ReadSetting(QStringView ini, QStringView section, QStringView key,
                    const QString &defaultValue)
{
    return IniValue(ini, section, key).value_or(defaultValue);
}

QString IniWithValue(QStringView ini, QStringView section, QStringView key, QStringView value)
{
    const QList<Line> lines = SplitLines(ini);
    const Occurrences found = Find(lines, section, key);
    const auto firstBreak = std::find_if(
        lines.begin(), lines.end(), [](const Line &line) { return line.ending.endsWith(u'\n'); });
    const QStringView newline = firstBreak == lines.end() ? QStringView(u"\n") : firstBreak->ending;

    QString entry = key.toString();
    entry += u'=';
    entry += value;
    QString text;
    text.reserve(ini.size() + entry.size() + section.size() + 8);
    const auto addEntry = [&] {
        EndLine(text, newline);
        text += entry;
        text += newline;
    };

    const bool adding = found.entries.isEmpty();
    if (adding && found.anchor == -1)
        addEntry();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!adding && i == found.entries.first()) {
            text += entry;
            text += lines[i].ending;
        } else if (!found.entries.contains(i)) {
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
        text += u'[';
        text += section;
        text += u']';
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
    while (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError && !deadline.hasExpired())
        QThread::msleep(LockPollMs);
    if (!lock.isLocked())
        return fail(LockProblem(lock.error()));

    // What cannot be read is not overwritten: it may hold entries of others.
    QString problem;
    QString text = StoreText(path, &problem);
    if (!problem.isEmpty())
        return fail(problem);
    for (const Setting &setting : entries)
        text = IniWithValue(text, section, setting.key, setting.value);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    file.write(text.toUtf8());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
