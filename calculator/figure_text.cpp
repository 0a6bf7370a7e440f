/*
 * Turns values in SI units into figure text by choosing a unit, dividing by its size and
 * formatting the quotient. Quantities pick their unit from the tables here, while frequencies take
 * theirs from FrequencyUnitOf, so its bounds hold here too. The caller's separator goes in last,
 * because to_chars always writes a point.
 */
#include "calculator/figure_text.h"

#include "calculator/frequency.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

namespace {

constexpr FigureUnit CapacitanceUnits[] = {
    {1E-12, u"pF"}, {1E-9, u"nF"}, {1E-6, u"uF"}, {1E-3, u"mF"}};
constexpr FigureUnit InductanceUnits[] = {{1E-6, u"uH"}, {1E-3, u"mH"}};

QString WithUnit(double value, FigureUnit unit, QStringView decimalPoint)
{
    return FigureNumber(value / unit.size, decimalPoint).append(u' ').append(unit.text);
}

} // namespace

FigureUnit QuantityFigureUnit(Quantity quantity, double value)
{
    const std::span<const FigureUnit> units = quantity == Quantity::Inductance
                                                  ? std::span<const FigureUnit>(InductanceUnits)
                                                  : std::span<const FigureUnit>(CapacitanceUnits);
    FigureUnit chosen = units.front();
    // The last unit not above the value wins, so the tables must stay in ascending order: 2.373E-4
    // H passes uH but not mH and gives 237.30 uH. A value below the first unit keeps that unit.
    for (const FigureUnit &unit : units) {
        if (unit.size <= value)
            chosen = unit;
    }
    return chosen;
}

FigureUnit FrequencyFigureUnit(double frequency)
{
    switch (FrequencyUnitOf(frequency)) {
    case FrequencyUnit::Millihertz:
        return {1E-3, u"mHz"};
    case FrequencyUnit::Hertz:
        return {1, u"Hz"};
    case FrequencyUnit::Kilohertz:
        return {1E3, u"KHz"};
    case FrequencyUnit::Megahertz:
        return {1E6, u"MHz"};
    case FrequencyUnit::Gigahertz:
        break;
    }
    return {1E9, u"GHz"};
}

QString FigureNumber(double number, QStringView decimalPoint)
{
    // A value beyond a double's range in its unit, such as a coil of 1E306 H
    // in mH, is written "inf".
    const int leading =
        number > 0 && std::isfinite(number) ? int(std::floor(std::log10(number))) : 0;
    char digits[400]; // the integer part of the largest double has 309 digits
    // Five significant digits need 4 - leading decimals: 2.0663 has leading 0 and gets four, 530
    // has leading 2 and gets two.
    const char *end = std::to_chars(digits, digits + sizeof digits, number,
                                    std::chars_format::fixed, std::max(2, 4 - leading))
                          .ptr;
    return QString::fromLatin1(digits, end - digits).replace(u'.', decimalPoint.toString());
}

QString FigureQuantityText(Quantity quantity, double value, QStringView decimalPoint)
{
    return WithUnit(value, QuantityFigureUnit(quantity, value), decimalPoint);
}
