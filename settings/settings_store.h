#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The per-user store of an application's settings: a text file in INI form
// whose sections and keys compare without regard to ASCII letter case. It is
// read and written as bytes: the sections and keys that the program asks for
// are ASCII, and the other lines keep whatever bytes they hold, UTF-8 or not.

// Where the store of `application` lives, as the bytes of its file name:
// $XDG_CONFIG_HOME/<application>/<application>.conf, with $HOME/.config in
// place of XDG_CONFIG_HOME when that is unset, empty or not an absolute path.
// Both variables are taken byte for byte, UTF-8 or not.
QByteArray SettingsFileName(QStringView application);

// SettingsFileName decoded for showing; a byte that is not UTF-8 reads as
// U+FFFD, so the text names another file where the name holds one.
QString SettingsFilePath(QStringView application);

// The bytes of the store; empty when the file is absent, unreadable or not a
// regular file (which is opened without blocking). Of a file larger than 1 MiB only the whole lines
// within its first MiB are read.
QByteArray ReadSettingsText(QStringView application);

// The value of `key` in `[section]` of an INI text, both compared without
// regard to ASCII case, and the key with the blanks around it trimmed. The
// value is everything after the first '=', leading blanks kept, without the
// line ending, decoded as UTF-8 (a byte that is not UTF-8 reads as U+FFFD).
// The first match wins, also across repeated headers of one section. Lines
// before the first header form the section whose name is empty; lines that
// begin with ';' or '#' are comments.
std::optional<QString> IniValue(QByteArrayView ini, QStringView section, QStringView key);

// IniValue, or `defaultValue` where the entry is absent.
QString ReadSetting(QByteArrayView ini, QStringView section, QStringView key,
                    const QString &defaultValue);

// The INI text with key=value set in [section]. The first entry whose key
// matches without regard to case becomes "key=value" in the spelling given,
// and the other entries of that key in the section are dropped; without one
// the entry goes after the last entry of the section, or right after its
// header, and a section that is absent is added at the end of the text. Every
// other line is kept byte for byte, its line ending included; new lines take
// the first line ending of the text. `key` must hold no '=' and neither `key`
// nor `value` a line break. Takes time in proportion to the text's length.
QByteArray IniWithValue(QByteArrayView ini, QStringView section, QStringView key,
                        QStringView value);

struct Setting
{
    QString key;
    QString value;
};

// Sets the entries, in order, in [section] of the store of `application`,
// creating its folder and file where needed, and replaces the file as a whole
// with the result; where the result equals the file's bytes, nothing is
// written or created, and the file keeps its inode and modification time. A
// folder that it creates is readable by its owner only (0700). A link at the
// store's path is followed, also to a file that does not exist yet, so that
// it stays a link. A lock file beside the file that is replaced (the link's
// target), "<store>.lock", which is never removed, is locked with flock() so
// that two writers, also through two links to one store, cannot lose each
// other's entries: a live holder is waited for, for up to 5 s, after which
// the save fails, and the kernel frees the lock of a holder that has ended.
// Under the lock, whatever stands at the temporary name "<store>.saving" (a
// file a killed save left, a link, an empty folder) is removed, and a file of
// the program's own is created there, with the old file's permissions,
// written, synced and renamed over the store, and the folder is synced. A
// store that exists but cannot be read (unreadable, not a regular file) is
// left as it is rather than overwritten; a lock file that is not a regular
// file (a folder, a named pipe, a device, a link) is not used, and the save
// fails at once. Nothing that the save opens can block it. The store never
// grows beyond what ReadSettingsText reads whole: where the old file is
// larger, or the result would be, the old file is kept under a second name,
// the store's followed by ".too-large", in place of any file an earlier save
// kept there, before the one rename, so that the store's name holds the old
// file or the new, whole, at every moment; the new store then holds what
// ReadSettingsText gave of the old with the entries set, or, where that is
// still too large, the section with the entries alone. On any failure the
// old file stays untouched, one line naming the file (a byte that is not
// UTF-8 as \xNN) and the reason (a full disk named as such) goes to the
// warning log (standard error) and the result is false.
bool WriteSettings(QStringView application, QStringView section, const QList<Setting> &entries);
