#include "calculator/frequency.h"

#include "calculator/decimal.h"
#include "calculator/si_text.h"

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

// The number of a unit and its unit text, the ranges as the result line's.
struct Scaled
{
    double number;
    QStringView unit;
};

Scaled ScaledFrequency(double frequency)
{
    switch (FrequencyUnitOf(frequency)) {
    case FrequencyUnit::Millihertz:
        return {frequency * 1000, u" mHz"};
    case FrequencyUnit::Hertz:
        return {frequency, u" Hz"};
    case FrequencyUnit::Kilohertz:
        return {frequency / 1000, u" KHz"};
    case FrequencyUnit::Megahertz:
        return {frequency / 1E6, u" MHz"};
    case FrequencyUnit::Gigahertz:
        break;
    }
    return {frequency / 1E9, u" GHz"};
}

constexpr int FigureDigits = 5;
constexpr int FigureDecimals = 2;

} // namespace

bool ComputationAllowed(double inductanceNumber, double capacitanceNumber)
{
    // By their signs rather than by their product, which is 0 for two numbers
    // as small as 1e-300 and passes for none of them.
    return (capacitanceNumber > 0 && inductanceNumber > 0)
           || (capacitanceNumber < 0 && inductanceNumber < 0);
}

std::optional<double> ResonantFrequency(double inductance, double capacitance)
{
    const double product = inductance * capacitance;
    if (!(product > 0 && std::isnormal(product)))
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
    const Scaled scaled = ScaledFrequency(frequency);
    return Shown(scaled.number, scaled.unit, decimalPoint);
}

QString FigureFrequencyText(double frequency, QStringView decimalPoint)
{
    if (!(frequency >= 1E-3 && frequency < 1E12))
        return SiText(frequency, u"Hz", decimalPoint);
    const Scaled scaled = ScaledFrequency(frequency);
    Decimal rounded = Significant(scaled.number, FigureDigits);
    for (; rounded.exponent > -FigureDecimals; --rounded.exponent, ++rounded.count)
        rounded.digits *= 10;
    return PointText(rounded, 0).replace(u'.', decimalPoint.toString()).append(scaled.unit);
}
