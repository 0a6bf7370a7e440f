#include "calculator/standard_parts.h"

#include "calculator/frequency.h"
#include "calculator/si_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Powers of ten of the smallest part looked at and of the largest, 1 H or 1 F,
// which a step up from the value below reaches too.
int LowestPower(Quantity quantity)
{
    return quantity == Quantity::Inductance ? -9 : -15;
}
constexpr int HighestPower = 0;

// A trim two decades below the main part shifts the frequency by less than
// the finest series' step; parts more than two decades above a value matter
// only as such a trim in series or in parallel.
constexpr int DecadesAround = 2;

struct Candidates
{
    std::vector<Decimal> decimals;
    std::vector<double> values; // ascending, as the series are
};

Candidates CandidatesFor(Quantity quantity, Series series, double value)
{
    const auto decade = static_cast<int>(std::floor(std::log10(value)));
    const int lowest = std::max(decade - DecadesAround, LowestPower(quantity));
    const int beyond = std::min(decade + DecadesAround + 1, HighestPower);
    Candidates candidates{StandardValues(series, lowest, beyond), {}};
    if (beyond == HighestPower && lowest <= HighestPower)
        candidates.decimals.push_back(
            StandardValues(series, HighestPower, HighestPower + 1).front());
    candidates.values.reserve(candidates.decimals.size());
    // One pow a decade rather than one a value: with one a value, pow takes
    // most of the search's time (bench/pairs.cpp).
    int exponent = 0;
    double scale = 1;
    for (std::size_t i = 0; i < candidates.decimals.size(); ++i) {
        const Decimal &decimal = candidates.decimals[i];
        if (i == 0 || decimal.exponent != exponent) {
            exponent = decimal.exponent;
            scale = std::pow(10.0, exponent);
        }
        candidates.values.push_back(double(decimal.digits) * scale);
    }
    return candidates;
}

// The frequency goes as 1/√value, so a value's miss is told in frequency:
// |√(target/value) − 1|.
double Miss(double value, double target)
{
    return std::abs(std::sqrt(target / value) - 1);
}

// The misses of a pair and of a part differ by more than the roundings of
// their values: the doubles of two parts that add up to a third (15 uH and
// 3 uH to 18 uH) make a sum a last bit off the third's double, a hair nearer
// or farther, which must not count as a better part. Each value is a few
// roundings from its decimal, and a miss goes as half a value's relative
// error.
bool TrulyNearer(double miss, double than)
{
    constexpr double Roundings = 8 * std::numeric_limits<double>::epsilon();
    return miss + Roundings * (1 + than) < than;
}

double Combined(double a, double b, bool summed)
{
    return summed ? a + b : a * b / (a + b);
}

// Capacitors add in parallel and inductors in series.
Connection SummedConnection(Quantity quantity)
{
    return quantity == Quantity::Capacitance ? Connection::InParallel : Connection::InSeries;
}

// The partner that would hit the value exactly: 0 where the part alone is
// already past it in a sum, and infinity where it is in a reciprocal sum.
double ExactPartner(double part, double value, bool summed)
{
    const double rest = summed ? value - part : 1 / value - 1 / part;
    if (!(rest > 0))
        return summed ? 0 : INFINITY;
    return summed ? rest : 1 / rest;
}

// A value beyond the parts, to the digits that the field shows of it, is
// told as such rather than given the part at the end of the range.
std::optional<QString> OutsideParts(Quantity quantity, double value, QStringView decimalPoint)
{
    if (!PositiveFinite(value))
        return std::nullopt;
    const Decimal shown = WithoutTrailingZeros(Significant(value, 5));
    const bool inductance = quantity == Quantity::Inductance;
    const QStringView unit = inductance ? u"H" : u"F";
    const char *text = nullptr;
    QStringView bound;
    if (LeadingPower(shown) > HighestPower
        || (LeadingPower(shown) == HighestPower && shown.count > 1)) {
        text = QT_TRANSLATE_NOOP("TankFigures", "No standard part: %1 is beyond %2");
        bound = inductance ? u"1 H" : u"1 F";
    } else if (LeadingPower(shown) < LowestPower(quantity)) {
        text = QT_TRANSLATE_NOOP("TankFigures", "No standard part: %1 is below %2");
        bound = inductance ? u"1 nH" : u"1 fF";
    } else {
        return std::nullopt;
    }
    return QCoreApplication::translate("TankFigures", text)
        .arg(SiText(value, unit, decimalPoint), bound.toString());
}

} // namespace

std::optional<UnitEntry> NearestStandard(Quantity quantity, Series series, double value,
                                         QStringView decimalPoint)
{
    if (!PositiveFinite(value))
        return std::nullopt;
    const Candidates candidates = CandidatesFor(quantity, series, value);
    const std::vector<double> &values = candidates.values;
    if (values.empty())
        return std::nullopt;
    auto above = std::lower_bound(values.begin(), values.end(), value);
    auto nearest = above == values.end() ? above - 1 : above;
    if (above != values.begin() && Miss(*(above - 1), value) <= Miss(*nearest, value))
        nearest = above - 1;
    return ShownEntry(quantity, candidates.decimals[std::size_t(nearest - values.begin())],
                      decimalPoint);
}

// For each first part a, the partner b ≥ a whose combination is nearest lies
// next to the exact partner: it is found by a binary search over the sorted
// candidates rather than by trying every pair.
std::optional<StandardPair> BestStandardPair(Quantity quantity, Series series, double value,
                                             QStringView decimalPoint)
{
    if (!PositiveFinite(value))
        return std::nullopt;
    const Candidates candidates = CandidatesFor(quantity, series, value);
    const std::vector<double> &values = candidates.values;
    struct Best
    {
        std::size_t a, b;
        Connection connection;
        bool summed;
        double miss;
    };
    std::optional<Best> best;
    for (const Connection connection : {Connection::InParallel, Connection::InSeries}) {
        const bool summed = connection == SummedConnection(quantity);
        // With b ≥ a, a sum is at least 2a and a reciprocal sum at least a/2
        // and below a. So of the first parts a above value/2 in a sum, or 2 ×
        // value in a reciprocal sum, the first one comes nearest, and of those
        // below the value in a reciprocal sum the last one.
        const auto below = std::lower_bound(values.begin(), values.end(), value);
        auto a = summed || below == values.begin() ? values.begin() : below - 1;
        for (; a != values.end(); ++a) {
            const auto above = std::lower_bound(a, values.end(), ExactPartner(*a, value, summed));
            for (const auto b : {above == a ? above : above - 1, above}) {
                if (b == values.end())
                    continue;
                const double miss = Miss(Combined(*a, *b, summed), value);
                if (!best || miss < best->miss) {
                    best = Best{std::size_t(a - values.begin()), std::size_t(b - values.begin()),
                                connection, summed, miss};
                }
            }
            if (*a > (summed ? value / 2 : 2 * value))
                break;
        }
    }
    if (!best)
        return std::nullopt;
    // In a sum the larger part gives most of the value, in a reciprocal sum
    // the smaller.
    const UnitEntry smaller = ShownEntry(quantity, candidates.decimals[best->a], decimalPoint);
    const UnitEntry larger = ShownEntry(quantity, candidates.decimals[best->b], decimalPoint);
    return StandardPair{best->summed ? larger : smaller, best->summed ? smaller : larger,
                        best->connection, Combined(smaller.value, larger.value, best->summed)};
}

QStringList StandardPartLines(Quantity solved, Series series, double solvedValue, double other,
                              QStringView decimalPoint)
{
    if (const std::optional<QString> outside = OutsideParts(solved, solvedValue, decimalPoint))
        return {*outside};
    const std::optional<UnitEntry> single =
        NearestStandard(solved, series, solvedValue, decimalPoint);
    const std::optional<double> singleFrequency =
        single ? ResonantFrequency(single->value, other) : std::nullopt;
    if (!singleFrequency)
        return {};
    QStringList lines{QCoreApplication::translate("TankFigures", "Nearest %1 part, %2: %3")
                          .arg(SeriesName(series).toString(), single->text,
                               FigureFrequencyText(*singleFrequency, decimalPoint))};
    const std::optional<StandardPair> pair =
        BestStandardPair(solved, series, solvedValue, decimalPoint);
    if (!pair || !TrulyNearer(Miss(pair->value, solvedValue), Miss(single->value, solvedValue)))
        return lines;
    const std::optional<double> pairFrequency = ResonantFrequency(pair->value, other);
    if (!pairFrequency)
        return lines;
    const char *const text = pair->connection == Connection::InParallel
                                 ? QT_TRANSLATE_NOOP("TankFigures", "%1 and %2 in parallel: %3")
                                 : QT_TRANSLATE_NOOP("TankFigures", "%1 and %2 in series: %3");
    lines.append(QCoreApplication::translate("TankFigures", text)
                     .arg(pair->first.text, pair->second.text,
                          FigureFrequencyText(*pairFrequency, decimalPoint)));
    return lines;
}
