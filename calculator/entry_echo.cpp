#include "calculator/entry_echo.h"

#include "calculator/decimal.h"
#include "calculator/plural.h"
#include "calculator/series_resistance.h"
#include "calculator/target_frequency.h"

#include <QCoreApplication>

#include <cstddef>
#include <variant>

namespace {

// The words for a unit under each of its prefix letters, the unprefixed
// unit last, to be translated in the context "EntryEcho"; a unit without a
// plural of its own (hertz) has none.
struct Words
{
    QStringView prefixes;
    const char *one;
    const char *many;
};

constexpr Words FrequencyWords[] = {
    {u"\u00B5\u03BC", QT_TRANSLATE_NOOP("EntryEcho", "microhertz"), nullptr},
    {u"m", QT_TRANSLATE_NOOP("EntryEcho", "millihertz"), nullptr},
    {u"kK", QT_TRANSLATE_NOOP("EntryEcho", "kilohertz"), nullptr},
    {u"M", QT_TRANSLATE_NOOP("EntryEcho", "megahertz"), nullptr},
    {u"G", QT_TRANSLATE_NOOP("EntryEcho", "gigahertz"), nullptr},
    {u"", QT_TRANSLATE_NOOP("EntryEcho", "hertz"), nullptr},
};

constexpr Words ResistanceWords[] = {
    {u"\u00B5\u03BC", QT_TRANSLATE_NOOP("EntryEcho", "microhm"),
     QT_TRANSLATE_NOOP("EntryEcho", "microhms")},
    {u"m", QT_TRANSLATE_NOOP("EntryEcho", "milliohm"), QT_TRANSLATE_NOOP("EntryEcho", "milliohms")},
    {u"kK", QT_TRANSLATE_NOOP("EntryEcho", "kilohm"), QT_TRANSLATE_NOOP("EntryEcho", "kilohms")},
    {u"M", QT_TRANSLATE_NOOP("EntryEcho", "megohm"), QT_TRANSLATE_NOOP("EntryEcho", "megohms")},
    {u"", QT_TRANSLATE_NOOP("EntryEcho", "ohm"), QT_TRANSLATE_NOOP("EntryEcho", "ohms")},
};

template <std::size_t Count>
const Words &WordsFor(const Words (&units)[Count], QChar prefix)
{
    for (const Words &words : units) {
        if (!prefix.isNull() && words.prefixes.contains(prefix))
            return words;
    }
    return units[Count - 1];
}

// The number as read, before its prefix, then the unit in words.
QString Echo(const PrefixedNumber &read, const Words &words, DecimalSeparator separator)
{
    QString number = DecimalText(read.number, separator.text());
    const bool one = !words.many || PluralOf(number, TranslationLanguage()) == PluralForm::One;
    return number.append(u' ').append(
        QCoreApplication::translate("EntryEcho", one ? words.one : words.many));
}

} // namespace

std::optional<QString> TargetFrequencyEcho(QStringView text, DecimalSeparator separator)
{
    const std::optional<PrefixedNumber> read = ReadTargetFrequency(text, separator.comma());
    if (!read)
        return std::nullopt;
    return Echo(*read, WordsFor(FrequencyWords, read->prefix), separator);
}

QString SeriesResistanceEcho(QStringView text, DecimalSeparator separator)
{
    const std::variant<PrefixedNumber, Refusal> read = ReadResistance(text, separator.comma());
    if (const Refusal *refusal = std::get_if<Refusal>(&read))
        return refusal->reason;
    PrefixedNumber number = std::get<PrefixedNumber>(read);
    // No minus sign for a typed -0, as none is taken.
    if (number.number == 0)
        number.number = 0;
    return Echo(number, WordsFor(ResistanceWords, number.prefix), separator);
}
