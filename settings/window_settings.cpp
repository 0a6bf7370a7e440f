#include "settings/window_settings.h"

#include "calculator/leading_number.h"
#include "calculator/standard_values.h"
#include "settings/number_text.h"

#include <iterator>

namespace {

constexpr QStringView Application = u"Mirvane";
constexpr QStringView Section = u"Setari";

// One entry of the store and the setting that it holds.
struct Entry
{
    QStringView writtenKey;
    QStringView readKey;
    QStringView absentText; // what is read where the store has no such entry
    void (*read)(WindowSettings &settings, QStringView text);
    QString (*write)(const WindowSettings &settings);
};

// The nearest single-precision value; the window brings an edge beyond any
// screen onto one.
float Edge(QStringView text)
{
    return float(LeadingNumber(text));
}

// In the order in which they are written. The store compares keys without
// regard to case, so "left" finds the entry written as "Left". OnTopFlag is
// kept as a number, true as -1; an absent entry reads as that text, so that
// a first run starts on top.
constexpr Entry Entries[] = {
    {u"Top", u"Top", u"0", [](WindowSettings &s, QStringView text) { s.top = Edge(text); },
     [](const WindowSettings &s) { return NumberText(s.top); }},
    {u"Left", u"left", u"0", [](WindowSettings &s, QStringView text) { s.left = Edge(text); },
     [](const WindowSettings &s) { return NumberText(s.left); }},
    {u"OnTop", u"OnTop", u"-1",
     [](WindowSettings &s, QStringView text) { s.onTop = LeadingNumber(text) != 0; },
     [](const WindowSettings &s) { return NumberText(s.onTop ? -1 : 0); }},
    {u"Series", u"Series", u"E12",
     [](WindowSettings &s, QStringView text) { s.series = SeriesNamed(text); },
     [](const WindowSettings &s) { return SeriesName(s.series).toString(); }},
};

} // namespace

WindowSettings WindowSettingsFrom(QByteArrayView store)
{
    WindowSettings settings{};
    for (const Entry &entry : Entries)
        entry.read(settings,
                   ReadSetting(store, Section, entry.readKey, entry.absentText.toString()));
    return settings;
}

QList<Setting> WindowSettingsEntries(const WindowSettings &settings)
{
    QList<Setting> entries;
    entries.reserve(qsizetype(std::size(Entries)));
    for (const Entry &entry : Entries)
        entries.append({entry.writtenKey.toString(), entry.write(settings)});
    return entries;
}

WindowSettings ReadWindowSettings()
{
    return WindowSettingsFrom(ReadSettingsText(Application));
}

bool WriteWindowSettings(const WindowSettings &settings)
{
    return WriteSettings(Application, Section, WindowSettingsEntries(settings));
}
