#include "calculator/standard_values.h"

#include "calculator/frequency.h"
#include "calculator/leading_number.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace {

// The values of one decade as the standard prints them: two significant
// digits up to E24, three from E48. E24 is not 10^(n/24) rounded (27, 30,
// 33, 36, 39, 43, 47 and 82 differ), so the series are tables.
constexpr short E6[] = {10, 15, 22, 33, 47, 68};
constexpr short E12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr short E24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                         33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr short E48[] = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                         178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                         316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                         562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr short E96[] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137,
                         140, 143, 147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191,
                         196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255, 261, 267,
                         274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374,
                         383, 392, 402, 412, 422, 432, 442, 453, 464, 475, 487, 499, 511, 523,
                         536, 549, 562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
                         750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

struct Table
{
    QStringView name;
    std::span<const short> values;
    int digits;
    double tolerance;
};

const Table &TableOf(Series series)
{
    static constexpr Table tables[] = {
        {u"E6", E6, 2, 0.2},    {u"E12", E12, 2, 0.1},  {u"E24", E24, 2, 0.05},
        {u"E48", E48, 3, 0.02}, {u"E96", E96, 3, 0.01},
    };
    return tables[int(series)];
}

// The series' values counted through every decade: index 0 is the table's
// first value, 1.0, and each table's length of indices on is ten times more.
Decimal ValueAt(const Table &table, long long index)
{
    const auto length = static_cast<long long>(table.values.size());
    const long long decade = index >= 0 ? index / length : -((-index - 1) / length) - 1;
    const short digits = table.values[std::size_t(index - decade * length)];
    return Decimal{std::uint64_t(digits), int(decade) - (table.digits - 1), table.digits};
}

double ValueOf(Decimal decimal)
{
    return double(decimal.digits) * std::pow(10.0, decimal.exponent);
}

// Where a value lies among the series' values: the index of the value it
// counts as, or of the nearest ones below and above it.
struct Place
{
    long long below;
    long long above;
};

Place PlaceOf(const Table &table, double value)
{
    const auto length = static_cast<long long>(table.values.size());
    // log10 may be a little off at a decade's edge: the decades on either
    // side are looked through as well.
    const auto decade = static_cast<long long>(std::floor(std::log10(value)));
    Place place{(decade - 1) * length - 1, (decade + 2) * length};
    for (long long index = (decade - 1) * length; index < (decade + 2) * length; ++index) {
        const double standard = ValueOf(ValueAt(table, index));
        if (std::abs(value - standard) <= standard * 1E-6)
            return Place{index, index};
        if (standard < value)
            place.below = index;
        else if (place.above > index)
            place.above = index;
    }
    return place;
}

} // namespace

QStringView SeriesName(Series series)
{
    return TableOf(series).name;
}

double SeriesTolerance(Series series)
{
    return TableOf(series).tolerance;
}

Series SeriesNamed(QStringView name)
{
    const QStringView trimmed = name.trimmed();
    for (Series series : AllSeries) {
        if (trimmed.compare(SeriesName(series), Qt::CaseInsensitive) == 0)
            return series;
    }
    return Series::E12;
}

std::optional<UnitEntry> StandardStep(Quantity quantity, Series series, double value, Step step,
                                      DecimalSeparator separator)
{
    if (!PositiveFinite(value))
        return std::nullopt;
    const Table &table = TableOf(series);
    const Place place = PlaceOf(table, value);
    const auto decade = static_cast<long long>(table.values.size());
    long long index = 0;
    switch (step) {
    case Step::Up:
        index = place.above + (place.above == place.below);
        break;
    case Step::Down:
        index = place.below - (place.above == place.below);
        break;
    case Step::DecadeUp:
        index = place.above + decade;
        break;
    case Step::DecadeDown:
        index = place.below - decade;
        break;
    }
    UnitEntry entry = ShownEntry(quantity, ValueAt(table, index), separator.text());
    // At the top of the range the number shown in its unit can be beyond a
    // double, which the field reads as the largest one: a standard value
    // never is that double, having three significant digits at most. At the
    // bottom the product with the unit's factor leaves the normal doubles.
    if (LeadingNumber(entry.text, separator.comma()) == std::numeric_limits<double>::max()
        || !std::isnormal(entry.value))
        return std::nullopt;
    return entry;
}

std::vector<Decimal> StandardValues(Series series, int lowest, int highest)
{
    const Table &table = TableOf(series);
    const auto length = static_cast<long long>(table.values.size());
    std::vector<Decimal> values;
    values.reserve(std::size_t(std::max(0LL, (highest - lowest) * length)));
    for (long long index = lowest * length; index < highest * length; ++index)
        values.push_back(ValueAt(table, index));
    return values;
}
