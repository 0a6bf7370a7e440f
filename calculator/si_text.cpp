#include "calculator/si_text.h"

#include "calculator/decimal.h"

#include <cmath>

namespace {

// From yocto to yotta; "µ" is the micro sign.
constexpr QStringView Prefixes[] = {u"y", u"z", u"a", u"f", u"p", u"n", u"\u00B5", u"m", u"",
                                    u"k", u"M", u"G", u"T", u"P", u"E", u"Z",      u"Y"};
constexpr int Unprefixed = 8;

} // namespace

// Beyond the prefixes the number takes an exponent, which such figures of
// values that no part has need rather than dozens of digits.
QString SiText(double value, QStringView unit, QStringView decimalPoint)
{
    if (!std::isfinite(value))
        return QStringLiteral("\u221E ").append(unit);
    const Decimal rounded = Significant(value, 4);
    const int power = LeadingPower(rounded);
    const int group = power >= 0 ? power / 3 : -((2 - power) / 3);
    if (value != 0 && std::abs(group) > Unprefixed)
        return ExponentText(rounded)
            .replace(u'.', decimalPoint.toString())
            .append(u' ')
            .append(unit);
    QString text = PointText(rounded, 3 * group).replace(u'.', decimalPoint.toString());
    return text.append(u' ').append(Prefixes[group + Unprefixed]).append(unit);
}
