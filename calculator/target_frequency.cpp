#include "calculator/target_frequency.h"

#include "calculator/frequency.h"
#include "calculator/leading_number.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

QStringView WithoutBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    return text;
}

bool PositiveFinite(double value)
{
    return value > 0 && std::isfinite(value);
}

double PrefixFactor(char16_t letter)
{
    switch (letter) {
    case u'm':
        return 1E-3;
    case u'k':
    case u'K':
        return 1E3;
    case u'M':
        return 1E6;
    case u'G':
        return 1E9;
    default:
        return 0;
    }
}

} // namespace

std::optional<double> TargetFrequency(QStringView text, Comma comma)
{
    const qsizetype length = LeadingNumberLength(text, comma);
    if (length == 0)
        return std::nullopt;
    double frequency = LeadingNumber(text, comma);
    QStringView rest = WithoutBlanks(text.sliced(length));
    if (!rest.isEmpty()) {
        const double factor = PrefixFactor(rest.front().unicode());
        if (factor != 0) {
            frequency *= factor;
            rest = rest.sliced(1);
        }
    }
    if (rest.startsWith(u"Hz", Qt::CaseInsensitive))
        rest = rest.sliced(2);
    if (!WithoutBlanks(rest).isEmpty() || !PositiveFinite(frequency))
        return std::nullopt;
    return frequency;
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
