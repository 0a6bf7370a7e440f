#include "calculator/si_text.h"

#include "calculator/decimal.h"

#include <algorithm>
#include <cmath>

namespace {

// From yocto to yotta; "µ" is the micro sign.
constexpr QStringView Prefixes[] = {u"y", u"z", u"a", u"f", u"p", u"n", u"\u00B5", u"m", u"",
                                    u"k", u"M", u"G", u"T", u"P", u"E", u"Z",      u"Y"};
constexpr int Unprefixed = 8;

} // namespace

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
