#include "calculator/entry_echo.h"

#include "calculator/decimal.h"
#include "calculator/series_resistance.h"
#include "calculator/target_frequency.h"

#include <QCoreApplication>

#include <variant>

namespace {

// The words for a prefixed unit, to be translated in the context "EntryEcho".
struct Words
{
    const char *one;
    const char *many;
};

Words FrequencyWords(QChar prefix)
{
    switch (prefix.unicode()) {
    case u'\u00B5':
    case u'\u03BC':
        return {QT_TRANSLATE_NOOP("EntryEcho", "microhertz"), nullptr};
    case u'm':
        return {QT_TRANSLATE_NOOP("EntryEcho", "millihertz"), nullptr};
    case u'k':
    case u'K':
        return {QT_TRANSLATE_NOOP("EntryEcho", "kilohertz"), nullptr};
    case u'M':
        return {QT_TRANSLATE_NOOP("EntryEcho", "megahertz"), nullptr};
    case u'G':
        return {QT_TRANSLATE_NOOP("EntryEcho", "gigahertz"), nullptr};
    default:
        return {QT_TRANSLATE_NOOP("EntryEcho", "hertz"), nullptr};
    }
}

Words ResistanceWords(QChar prefix)
{
    switch (prefix.unicode()) {
    case u'\u00B5':
    case u'\u03BC':
        return {QT_TRANSLATE_NOOP("EntryEcho", "microhm"),
                QT_TRANSLATE_NOOP("EntryEcho", "microhms")};
    case u'm':
        return {QT_TRANSLATE_NOOP("EntryEcho", "milliohm"),
                QT_TRANSLATE_NOOP("EntryEcho", "milliohms")};
    case u'k':
    case u'K':
        return {QT_TRANSLATE_NOOP("EntryEcho", "kilohm"),
                QT_TRANSLATE_NOOP("EntryEcho", "kilohms")};
    case u'M':
        return {QT_TRANSLATE_NOOP("EntryEcho", "megohm"),
                QT_TRANSLATE_NOOP("EntryEcho", "megohms")};
    default:
        return {QT_TRANSLATE_NOOP("EntryEcho", "ohm"), QT_TRANSLATE_NOOP("EntryEcho", "ohms")};
    }
}

// The number as read, before its prefix, then the unit in words: a unit
// without a plural of its own (hertz) has none.
QString Echo(const PrefixedNumber &read, Words words, DecimalSeparator separator)
{
    QString number = DecimalText(read.number, separator.text());
    const bool one = number == u"1" || !words.many;
    return number.append(u' ').append(
        QCoreApplication::translate("EntryEcho", one ? words.one : words.many));
}

} // namespace

std::optional<QString> TargetFrequencyEcho(QStringView text, DecimalSeparator separator)
{
    const std::optional<PrefixedNumber> read = ReadTargetFrequency(text, separator.comma());
    if (!read)
        return std::nullopt;
    return Echo(*read, FrequencyWords(read->prefix), separator);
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
    return Echo(number, ResistanceWords(number.prefix), separator);
}
