#include "calculator/series_resistance.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The reasons are marked where they are given, for the translators' tools.
Refusal Refused(const char *reason)
{
    return Refusal{QCoreApplication::translate("SeriesResistance", reason)};
}

// The ohm sign U+2126 is what some keyboards type for the Greek capital
// omega that the unit is written with.
QStringView WithoutUnit(QStringView text)
{
    for (QStringView unit : {u"\u03A9", u"\u2126"}) {
        if (text.startsWith(unit))
            return text.sliced(unit.size());
    }
    for (QStringView word : {u"ohms", u"ohm"}) {
        if (text.startsWith(word, Qt::CaseInsensitive))
            return text.sliced(word.size());
    }
    return text;
}

bool OnlyBlanks(QStringView text)
{
    return WithoutLeadingBlanks(text).isEmpty();
}

QStringView Digits(QStringView text)
{
    return text.first(
        std::find_if(text.begin(), text.end(), [](QChar c) { return c < u'0' || c > u'9'; })
        - text.begin());
}

// The resistor code of IEC 60062: the letter R, or a prefix, stands where
// the decimal point would, and at most two digits follow it: "4k7", "10R",
// "R47", "1M5". After a prefix the unit may follow, as after a number.
std::optional<PrefixedNumber> ResistorCode(QStringView text)
{
    text = WithoutLeadingBlanks(text);
    const QStringView whole = Digits(text);
    if (whole.size() == text.size())
        return std::nullopt;
    const QChar letter = text[whole.size()];
    if (letter != u'R' && !QStringView(u"mkKM").contains(letter))
        return std::nullopt;
    const QStringView fraction = Digits(text.sliced(whole.size() + 1));
    QStringView rest = text.sliced(whole.size() + 1 + fraction.size());
    if (letter != u'R')
        rest = WithoutUnit(WithoutLeadingBlanks(rest));
    if (whole.size() + fraction.size() == 0 || fraction.size() > 2 || !OnlyBlanks(rest))
        return std::nullopt;
    const double number = LeadingNumber(whole.toString().append(u'.').append(fraction));
    const QChar prefix = letter == u'R' ? QChar() : letter;
    return PrefixedNumber{number,
                          prefix,
                          number * PrefixFactor(prefix),
                          rest,
                          number == std::numeric_limits<double>::max(),
                          false};
}

} // namespace

std::variant<PrefixedNumber, Refusal> ReadResistance(QStringView text, Comma comma)
{
    if (OnlyBlanks(text))
        return Refused(
            QT_TRANSLATE_NOOP("SeriesResistance", "Type the resistance in ohms, or 0 for none"));
    std::optional<PrefixedNumber> number = ResistorCode(text);
    if (!number) {
        number = ReadPrefixedNumber(text, u"\u00B5\u03BCmkKM", comma);
        if (!number)
            return Refused(
                QT_TRANSLATE_NOOP("SeriesResistance", "A resistance begins with a number of ohms"));
        if (!OnlyBlanks(WithoutUnit(number->rest)))
            return Refused(QT_TRANSLATE_NOOP("SeriesResistance",
                                             "Only \u00B5, m, k or M and then \u03A9 or ohm may "
                                             "follow the number, or write a code such as 4k7"));
    }
    if (number->value < 0)
        return Refused(QT_TRANSLATE_NOOP("SeriesResistance",
                                         "A resistance cannot be negative; 0 takes it away"));
    if (number->beyondDouble || !std::isfinite(number->value))
        return Refused(
            QT_TRANSLATE_NOOP("SeriesResistance", "That resistance is too large to compute with"));
    // What a double takes for 0, or holds with fewer digits than it has,
    // would give a Q beyond any figure.
    if (number->lostToZero || (number->value != 0 && !std::isnormal(number->value)))
        return Refused(
            QT_TRANSLATE_NOOP("SeriesResistance", "That resistance is too small to compute with"));
    return *number;
}

std::variant<double, Refusal> SeriesResistance(QStringView text, Comma comma)
{
    std::variant<PrefixedNumber, Refusal> read = ReadResistance(text, comma);
    if (Refusal *refusal = std::get_if<Refusal>(&read))
        return std::move(*refusal);
    // No minus sign for a typed -0.
    const double ohms = std::get<PrefixedNumber>(read).value;
    return ohms == 0 ? 0.0 : ohms;
}
