#include "calculator/target_frequency.h"

#include "calculator/frequency.h"
#include "calculator/prefixed_number.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

std::optional<PrefixedNumber> ReadTargetFrequency(QStringView text, Comma comma)
{
    const std::optional<PrefixedNumber> number =
        ReadPrefixedNumber(text, u"\u00B5\u03BCmkKMG", comma);
    if (!number)
        return std::nullopt;
    QStringView rest = number->rest;
    if (rest.startsWith(u"Hz", Qt::CaseInsensitive))
        rest = rest.sliced(2);
    if (!WithoutLeadingBlanks(rest).isEmpty() || number->beyondDouble
        || !PositiveFinite(number->value))
        return std::nullopt;
    return number;
}

std::optional<double> TargetFrequency(QStringView text, Comma comma)
{
    const std::optional<PrefixedNumber> number = ReadTargetFrequency(text, comma);
    return number ? std::optional(number->value) : std::nullopt;
}

std::variant<UnitEntry, Missing> Solve(Quantity quantity, QStringView frequencyText,
                                       std::optional<double> other, DecimalSeparator separator)
{
    if (!other || !PositiveFinite(*other))
        return Missing::OtherValue;
    const std::optional<double> target = TargetFrequency(frequencyText, separator.comma());
    if (!target)
        return Missing::Frequency;
    const double angular = TwoPi * *target;
    const FrequencyUnit unit = FrequencyUnitOf(*target);
    // The nearest double to the solution gives a frequency a hair to either
    // side of the target, which at the edge of a display range (1 kHz, say)
    // then shows in the unit below. The computed frequency never rises as
    // the value steps up, nor falls as it steps down, and a few steps move
    // it by more than a rounding.
    for (double value = 1 / (angular * angular * *other);;) {
        const std::optional<double> frequency = ResonantFrequency(value, *other);
        if (!frequency)
            return Missing::Solution;
        const FrequencyUnit shown = FrequencyUnitOf(*frequency);
        if (shown == unit)
            return UnitEntry{value, QuantityText(quantity, value, separator.text())};
        value = std::nextafter(value, shown < unit ? 0.0 : std::numeric_limits<double>::infinity());
    }
}

QString NoSolutionText(Quantity otherQuantity, double other, QStringView decimalPoint)
{
    return QCoreApplication::translate("TargetFrequency", "No part gives that frequency with %1")
        .arg(QuantityText(otherQuantity, other, decimalPoint));
}
