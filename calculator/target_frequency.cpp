#include "calculator/target_frequency.h"

#include "calculator/frequency.h"
#include "calculator/prefixed_number.h"

#include <cmath>

namespace {

bool PositiveFinite(double value)
{
    return value > 0 && std::isfinite(value);
}

} // namespace

std::optional<double> TargetFrequency(QStringView text, Comma comma)
{
    const std::optional<PrefixedNumber> number = ReadPrefixedNumber(text, u"mkKMG", comma);
    if (!number)
        return std::nullopt;
    QStringView rest = number->rest;
    if (rest.startsWith(u"Hz", Qt::CaseInsensitive))
        rest = rest.sliced(2);
    if (!WithoutLeadingBlanks(rest).isEmpty() || !PositiveFinite(number->value))
        return std::nullopt;
    return number->value;
}

std::variant<UnitEntry, Missing> Solve(Quantity quantity, QStringView frequencyText,
                                       std::optional<double> other, Comma comma)
{
    if (!other || !PositiveFinite(*other))
        return Missing::OtherValue;
    const std::optional<double> frequency = TargetFrequency(frequencyText, comma);
    if (!frequency)
        return Missing::Frequency;
    const double angular = TwoPi * *frequency;
    const double value = 1 / (angular * angular * *other);
    if (!PositiveFinite(value))
        return Missing::Frequency;
    return UnitEntry{value, QuantityText(quantity, value)};
}
