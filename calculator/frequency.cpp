#include "calculator/frequency.h"

#include <charconv>
#include <cmath>

namespace {

// to_chars rounds the exact binary value, a half to the even neighbour. A half
// at the third decimal is exact only for fractions that are odd eighths (.125,
// .375, .625, .875), and those are completed here away from zero instead.
QString TwoDecimals(double number)
{
    char digits[400]; // the integer part of the largest double has 309 digits
    double whole = 0;
    const double eighths = std::modf(number, &whole) * 8;
    if (eighths == std::trunc(eighths) && std::fmod(eighths, 2.0) == 1.0) {
        static constexpr const char *roundedUp[] = {"", ".13", "", ".38", "", ".63", "", ".88"};
        const char *end =
            std::to_chars(digits, digits + sizeof digits, whole, std::chars_format::fixed, 0).ptr;
        return QString::fromLatin1(digits, end - digits)
               + QLatin1StringView(roundedUp[int(eighths)]);
    }
    const char *end =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed, 2).ptr;
    return QString::fromLatin1(digits, end - digits);
}

QString Shown(double number, QStringView unit, QStringView decimalPoint)
{
    return TwoDecimals(number).replace(u'.', decimalPoint.toString()).append(unit);
}

} // namespace

bool ComputationAllowed(double inductanceNumber, double capacitanceNumber)
{
    return capacitanceNumber * inductanceNumber > 0;
}

std::optional<double> ResonantFrequency(double inductance, double capacitance)
{
    const double product = inductance * capacitance;
    if (!PositiveFinite(product))
        return std::nullopt;
    return 1 / (std::sqrt(product) * TwoPi);
}

FrequencyUnit FrequencyUnitOf(double frequency)
{
    if (frequency < 0.01)
        return FrequencyUnit::Millihertz;
    if (frequency < 1000)
        return FrequencyUnit::Hertz;
    if (frequency < 1E6)
        return FrequencyUnit::Kilohertz;
    if (frequency < 1E9)
        return FrequencyUnit::Megahertz;
    return FrequencyUnit::Gigahertz;
}

QString FrequencyText(double frequency, QStringView decimalPoint)
{
    switch (FrequencyUnitOf(frequency)) {
    case FrequencyUnit::Millihertz:
        return Shown(frequency * 1000, u" mHz", decimalPoint);
    case FrequencyUnit::Hertz:
        return Shown(frequency, u" Hz", decimalPoint);
    case FrequencyUnit::Kilohertz:
        return Shown(frequency / 1000, u" KHz", decimalPoint);
    case FrequencyUnit::Megahertz:
        return Shown(frequency / 1E6, u" MHz", decimalPoint);
    case FrequencyUnit::Gigahertz:
        break;
    }
    return Shown(frequency / 1E9, u" GHz", decimalPoint);
}
