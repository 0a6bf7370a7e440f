#include "calculator/tank_figures.h"

#include "calculator/decimal.h"
#include "calculator/frequency.h"

#include <algorithm>
#include <cmath>

namespace {

// From yocto to yotta; "µ" is the micro sign.
constexpr QStringView Prefixes[] = {u"y", u"z", u"a", u"f", u"p", u"n", u"\u00B5", u"m", u"",
                                    u"k", u"M", u"G", u"T", u"P", u"E", u"Z",      u"Y"};
constexpr int Unprefixed = 8;

// Beyond the prefixes the number grows digits rather than taking an
// exponent: such figures come only from values no part has.
QString SiText(double value, QStringView unit, QStringView decimalPoint)
{
    if (!std::isfinite(value))
        return QStringLiteral("\u221E ").append(unit);
    const Decimal rounded = Significant(value, 4);
    const int power = LeadingPower(rounded);
    const int group =
        std::clamp(power >= 0 ? power / 3 : -((2 - power) / 3), -Unprefixed, Unprefixed);
    QString text = PointText(rounded, 3 * group).replace(u'.', decimalPoint.toString());
    return text.append(u' ').append(Prefixes[group + Unprefixed]).append(unit);
}

} // namespace

QStringList TankFigures(double inductance, double capacitance, double frequency,
                        QStringView decimalPoint)
{
    // Both values have one sign: the ratio of their square roots cannot
    // overflow where their product does not.
    const double reactance = std::sqrt(std::abs(inductance)) / std::sqrt(std::abs(capacitance));
    return {
        QStringLiteral("Reactance of L and of C: ") + SiText(reactance, u"\u03A9", decimalPoint),
        QStringLiteral("Angular frequency: ") + SiText(TwoPi * frequency, u"rad/s", decimalPoint),
        QStringLiteral("Period: ") + SiText(1 / frequency, u"s", decimalPoint),
    };
}

QString HertzText(double frequency, DecimalSeparator separator)
{
    return PointText(Significant(frequency, 10), 0).replace(u'.', separator.text().toString());
}
