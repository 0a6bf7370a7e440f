#include "calculator/series_resistance.h"

#include "calculator/prefixed_number.h"

#include <QCoreApplication>

#include <cmath>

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
    if (text.startsWith(u"ohm", Qt::CaseInsensitive))
        return text.sliced(3);
    return text;
}

} // namespace

std::variant<double, Refusal> SeriesResistance(QStringView text, Comma comma)
{
    if (WithoutLeadingBlanks(text).isEmpty())
        return Refused(
            QT_TRANSLATE_NOOP("SeriesResistance", "Type the resistance in ohms, or 0 for none"));
    const std::optional<PrefixedNumber> number = ReadPrefixedNumber(text, u"mkKM", comma);
    if (!number)
        return Refused(
            QT_TRANSLATE_NOOP("SeriesResistance", "A resistance begins with a number of ohms"));
    if (!WithoutLeadingBlanks(WithoutUnit(number->rest)).isEmpty())
        return Refused(QT_TRANSLATE_NOOP(
            "SeriesResistance", "Only m, k or M and then \u03A9 or ohm may follow the number"));
    if (number->value < 0)
        return Refused(QT_TRANSLATE_NOOP("SeriesResistance",
                                         "A resistance cannot be negative; 0 takes it away"));
    if (!std::isfinite(number->value))
        return Refused(
            QT_TRANSLATE_NOOP("SeriesResistance", "That resistance is too large to compute with"));
    // No minus sign for a typed -0.
    return number->value == 0 ? 0.0 : number->value;
}
