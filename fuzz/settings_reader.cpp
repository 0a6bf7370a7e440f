// The settings as the window reads them at start-up, from a store file that
// holds any bytes: the file is read, the three entries are looked up with
// their defaults, and the edges go through the conversions that place the
// window. An entry whose key, or whose section's name, appears nowhere in
// the text must read as its default. Writing an edge back and reading it
// again must give the same number and leave the other entries as they were.

#include "calculator/leading_number.h"
#include "settings/number_text.h"
#include "settings/settings_store.h"
#include "settings/twips.h"
#include "settings/window_settings.h"

#include <QDir>
#include <QFile>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr QStringView Application = u"Mirvane";
constexpr QStringView Section = u"Setari";
// Twips per pixel at 96 dots per inch.
constexpr float TwipsPerPixel96 = 15;

QString StorePath;

[[noreturn]] void Fail(const char *what, const QByteArray &ini)
{
    std::fprintf(stderr, "%s, for the store text \"%s\"\n", what,
                 ini.toPercentEncoding().constData());
    std::abort();
}

// What the window makes of a stored edge: its pixel position, for a window
// of `extent` pixels across or down.
int PixelsOf(float twips, int extent)
{
    return EdgePixels(EdgeTwips(twips, TwipsPerPixel96), TwipsPerPixel96, extent);
}

QString CheckedEntry(const QByteArray &ini, QStringView key)
{
    const QString value = ReadSetting(ini, Section, key, QStringLiteral("0"));
    const QByteArray lowered = ini.toLower();
    const bool mentioned =
        lowered.contains(key.toUtf8().toLower()) && lowered.contains(Section.toUtf8().toLower());
    if (!mentioned && value != QLatin1String("0"))
        Fail("an entry that is absent does not read as its default", ini);
    if (value.contains(u'\n'))
        Fail("a value reaches past its line", ini);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    StorePath = SettingsFilePath(Application);
    QDir().mkpath(QFileInfo(StorePath).absolutePath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QFile store(StorePath);
        if (!store.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        store.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QByteArray ini = ReadSettingsText(Application);
    CheckedEntry(ini, u"Top");
    CheckedEntry(ini, u"left");
    CheckedEntry(ini, u"OnTop");
    const WindowSettings saved = WindowSettingsFrom(ini);
    // The window's rectangle at the restored place, 366 x 202 pixels, as the
    // window computes with it when it places itself.
    const QRect window(QPoint(PixelsOf(saved.left, 366), PixelsOf(saved.top, 202)),
                       QSize(366, 202));
    if (window.width() != 366 || window.height() != 202)
        Fail("the window at the stored place is not of its size", ini);

    // The left edge as the window writes it when it closes, at the place
    // that the stored text gave.
    const float leftTwips = EdgeTwips(saved.left, TwipsPerPixel96);
    const QString written = NumberText(leftTwips);
    const QByteArray rewritten = IniWithValue(ini, Section, u"Left", written);
    if (ReadSetting(rewritten, Section, u"left", QString()) != written)
        Fail("an entry that was written does not read back", ini);
    if (float(LeadingNumber(written)) != leftTwips)
        Fail("the text of an edge does not read back as the same number", ini);
    if (IniValue(rewritten, Section, u"Top") != IniValue(ini, Section, u"Top")
        || IniValue(rewritten, Section, u"OnTop") != IniValue(ini, Section, u"OnTop"))
        Fail("writing one entry changed another", ini);
    return 0;
}
