/*
 * Checks the search that turns a solved inductance or capacitance into standard parts: the nearest
 * single value, and a pair where a pair tunes nearer. A table compares the finished lines word for
 * word, refusals included. Two sweeps over many targets then hold the search against a brute-force
 * model, which tries the parts and pairs of five decades and measures each by how far it shifts
 * the frequency. Both sweeps use the same rows, one for each series and quantity. The last test
 * pins the list of values from which the model itself is built.
 */
#include "calculator/frequency.h"
#include "calculator/standard_parts.h"

#include <QTest>

#include <cmath>
#include <limits>

// The data tables hold these types as columns, which Qt Test stores and fetches through the
// meta-type system.
Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(Series)

namespace {

// What a solve for the frequency gives with the other part.
double Solved(double frequency, double other)
{
    // The resonance formula f = 1 / (2 pi sqrt(L C)) turned round. It is symmetric in L and C, so
    // it serves for both: 455 kHz with 100 uH gives 1.2235 nF.
    return 1 / ((TwoPi * frequency) * (TwoPi * frequency) * other);
}

// How far a value tunes from the target's frequency, in long double.
long double Miss(long double value, double target)
{
    // Frequency goes as one over the root of the value, so the other part cancels out and only the
    // ratio is left. For a target of 1.2235 nF, 1.2 nF gives sqrt(1.0196) - 1, about 0.0098, which
    // is 459.44 kHz against 455 kHz.
    return std::fabs(std::sqrt(static_cast<long double>(target) / value) - 1);
}

// An outside model of the search: the misses of the nearest part and of the
// nearest pair among every part of the decades looked through, the values
// in long double from their decimals.
struct Misses
{
    long double part;
    long double pair;
};

Misses BruteForce(Series series, double target)
{
    // Targets are mostly below 1, where a plain cast would round the logarithm the wrong way:
    // 1.2235e-9 has the logarithm -8.91 and belongs to decade -9. The upper bound is exclusive, so
    // decades -11 to -7 are looked through, two on each side of the target's own.
    const int decade = int(std::floor(std::log10(target)));
    std::vector<long double> values;
    for (const Decimal &decimal : StandardValues(series, decade - 2, decade + 3))
        values.push_back(static_cast<long double>(decimal.digits)
                         * std::pow(10.0L, decimal.exponent));
    // Infinity loses to the first real miss, so no special case is needed for the first value.
    Misses nearest{INFINITY, INFINITY};
    for (std::size_t a = 0; a < values.size(); ++a) {
        nearest.part = std::min(nearest.part, Miss(values[a], target));
        // Starting at a rather than at 0 meets each pair once, and keeps the pair of two equal
        // parts.
        for (std::size_t b = a; b < values.size(); ++b) {
            const long double sum = values[a] + values[b];
            // The plain sum and the product over the sum cover both ways of joining two parts.
            // Which of them is series and which is parallel depends on the quantity, but the miss
            // does not, so the model needs no quantity.
            nearest.pair = std::min(
                {nearest.pair, Miss(sum, target), Miss(values[a] * values[b] / sum, target)});
        }
    }
    return nearest;
}

} // namespace

class TestStandardParts : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the solved value, the part that stays fixed, and the whole list of lines
    // expected. With C solved, "other" is the inductance, and the other way round.
    void lines_data()
    {
        QTest::addColumn<Quantity>("solved");
        QTest::addColumn<Series>("series");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("other");
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QStringList>("lines");
        const auto L = Quantity::Inductance;
        const auto C = Quantity::Capacitance;
        QTest::newRow("C between two, for 455 kHz")
            << C << Series::E12 << Solved(455 * 1E3, 100 * 1E-6) << 100 * 1E-6 << "."
            << QStringList{"Nearest E12 part, 1.2 nF: 459.44 KHz",
                           "1.2 nF and 22 pF in parallel: 455.29 KHz"};
        QTest::newRow("decimal comma")
            << C << Series::E12 << Solved(455 * 1E3, 100 * 1E-6) << 100 * 1E-6 << ","
            << QStringList{"Nearest E12 part, 1,2 nF: 459,44 KHz",
                           "1,2 nF and 22 pF in parallel: 455,29 KHz"};
        QTest::newRow("E96, for 455 kHz")
            << C << Series::E96 << Solved(455 * 1E3, 100 * 1E-6) << 100 * 1E-6 << "."
            << QStringList{"Nearest E96 part, 1.21 nF: 457.54 KHz",
                           "1.21 nF and 13.7 pF in parallel: 454.97 KHz"};
        // A pair that gives the same value is no nearer than the part itself.
        QTest::newRow("on a standard value") << C << Series::E12 << 1.5 * 1E-9 << 100 * 1E-6 << "."
                                             << QStringList{"Nearest E12 part, 1.5 nF: 410.94 KHz"};
        // 0.99 nF lies in the decade below 1 nF, yet its nearest part is the first value of the
        // next one. The pair hits it exactly: 1.8 * 2.2 / (1.8 + 2.2) = 0.99.
        QTest::newRow("at a decade's edge, C in series")
            << C << Series::E12 << 0.99 * 1E-9 << 100 * 1E-6 << "."
            << QStringList{"Nearest E12 part, 1 nF: 503.29 KHz",
                           "1.8 nF and 2.2 nF in series: 505.83 KHz"};
        QTest::newRow("C in series for 7.1 MHz")
            << C << Series::E24 << Solved(7.1 * 1E6, 1 * 1E-6) << 1 * 1E-6 << "."
            << QStringList{"Nearest E24 part, 510 pF: 7.0475 MHz",
                           "510 pF and 33 nF in series: 7.1017 MHz"};
        // The solve gives 168.87 uH. In parallel, 180 uH and 2.7 mH come to 180 * 2700 / 2880 =
        // 168.75 uH, so a large partner trims the nearest part down.
        QTest::newRow("L in parallel for 1 MHz")
            << L << Series::E12 << Solved(1 * 1E6, 150 * 1E-12) << 150 * 1E-12 << "."
            << QStringList{"Nearest E12 part, 180 uH: 968.59 KHz",
                           "180 uH and 2.7 mH in parallel: 1.0004 MHz"};
        // The solve gives 1.0132 mH, and the partner that trims it is almost two decades smaller
        // than the main part. A search that kept to the target's own decade would miss it.
        QTest::newRow("L in series for 50 Hz")
            << L << Series::E24 << Solved(50, 10 * 1E-3) << 10 * 1E-3 << "."
            << QStringList{"Nearest E24 part, 1 mH: 50.329 Hz",
                           "1 mH and 13 uH in series: 50.005 Hz"};
        QTest::newRow("L under a microhenry, E6")
            << L << Series::E6 << 0.65 * 1E-6 << 100 * 1E-12 << "."
            << QStringList{"Nearest E6 part, 0.68 uH: 19.300 MHz",
                           "0.68 uH and 15 uH in parallel: 19.733 MHz"};
        // Two parts whose sum is the nearest part itself, though the sum of
        // the two doubles lands a rounding nearer to the value.
        QTest::newRow("E24 18 uH, as 15 uH and 3 uH in series")
            << L << Series::E24 << Solved(37516.9, 1 * 1E-6) << 1 * 1E-6 << "."
            << QStringList{"Nearest E24 part, 18 uH: 37.513 KHz"};
        QTest::newRow("E24 330 mH, as 300 mH and 30 mH in series")
            << L << Series::E24 << 329.9 * 1E-3 << 1 * 1E-6 << "."
            << QStringList{"Nearest E24 part, 330 mH: 277.05 Hz"};
        QTest::newRow("E24 56 uF, as 43 uF and 13 uF in parallel")
            << C << Series::E24 << 55.99 * 1E-6 << 1 * 1E-6 << "."
            << QStringList{"Nearest E24 part, 56 uF: 21.268 KHz"};
        // The top of the range is a part, as a step up reaches it.
        QTest::newRow("E12 1 F") << C << Series::E12 << 999.9 * 1E-3 << 1 * 1E-6 << "."
                                 << QStringList{"Nearest E12 part, 1000 mF: 159.15 Hz"};
        // A value a hair above the limit still counts as the 1 H part, where 1.0001 F in a row
        // below is refused. The two rows bracket the tolerance at the top of the range.
        QTest::newRow("E6 1 H") << L << Series::E6 << 1.00001 << 1 * 1E-6 << "."
                                << QStringList{"Nearest E6 part, 1000 mH: 159.15 Hz"};
        QTest::newRow("far below any part")
            << C << Series::E12 << 1e-20 << 1.0 << "."
            << QStringList{"No standard part: 10.00 zF is below 1 fF"};
        QTest::newRow("far above any part")
            << L << Series::E12 << 1e3 << 1e-12 << "."
            << QStringList{"No standard part: 1.000 kH is beyond 1 H"};
        // The refusal follows the decimal separator as well, and its prefixes go beyond those of
        // the parts: the solve gives 502.5 million farads.
        QTest::newRow("C of 7.1 mHz with 1 uH, decimal comma")
            << C << Series::E12 << Solved(7.1 * 1E-3, 1 * 1E-6) << 1 * 1E-6 << ","
            << QStringList{"No standard part: 502,5 MF is beyond 1 F"};
        QTest::newRow("just beyond 1 F") << C << Series::E12 << 1.0001 << 1 * 1E-6 << "."
                                         << QStringList{"No standard part: 1.000 F is beyond 1 F"};
        QTest::newRow("1 nH is a part") << L << Series::E12 << 1.00001 * 1E-9 << 1 * 1E-6 << "."
                                        << QStringList{"Nearest E12 part, 0.001 uH: 5.0329 MHz"};
        QTest::newRow("just below 1 nH") << L << Series::E12 << 0.9999 * 1E-9 << 1 * 1E-6 << "."
                                         << QStringList{"No standard part: 999.9 pH is below 1 nH"};
        // A value that is zero, negative, infinite or not a number gives no lines at all, not even
        // a refusal, unlike a finite positive value outside the range.
        QTest::newRow("zero") << C << Series::E12 << 0.0 << 1e-4 << "." << QStringList{};
        QTest::newRow("negative") << C << Series::E12 << -1e-9 << 1e-4 << "." << QStringList{};
        QTest::newRow("infinite") << C << Series::E12 << std::numeric_limits<double>::infinity()
                                  << 1e-4 << "." << QStringList{};
        QTest::newRow("not a number")
            << C << Series::E12 << std::numeric_limits<double>::quiet_NaN() << 1e-4 << "."
            << QStringList{};
    }

    void lines()
    {
        QFETCH(Quantity, solved);
        QFETCH(Series, series);
        QFETCH(double, value);
        QFETCH(double, other);
        QFETCH(QString, decimalPoint);
        QFETCH(QStringList, lines);
        // Comparing whole lists also pins the number of lines, so a pair shown where none is
        // expected fails the row.
        QCOMPARE(StandardPartLines(solved, series, value, other, decimalPoint), lines);
    }

    // Against every pair and every part of the decades looked through, for
    // targets across six decades of each series.
    void nothing_comes_nearer_data()
    {
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<Series>("series");
        for (Series series : AllSeries) {
            for (Quantity quantity : {Quantity::Inductance, Quantity::Capacitance}) {
                QTest::addRow("%s %s", qPrintable(SeriesName(series).toString()),
                              quantity == Quantity::Inductance ? "L" : "C")
                    << quantity << series;
            }
        }
    }

    void nothing_comes_nearer()
    {
        QFETCH(Quantity, quantity);
        QFETCH(Series, series);
        const double lowest = quantity == Quantity::Inductance ? 1e-7 : 1e-11;
        // For an inductance, the first target lies in decade -7, so the model's lowest decade
        // starts at 1 nH, the smallest part. The targets stop short of 1 mH, which keeps its
        // highest decade below 1 H. The uneven factors spread the 30 targets over different places
        // within the decades.
        for (double target = lowest * 1.0123; target < lowest * 1e4; target *= 1.37) {
            const Misses nearest = BruteForce(series, target);
            const std::optional<UnitEntry> single = NearestStandard(quantity, series, target, u".");
            const std::optional<StandardPair> best =
                BestStandardPair(quantity, series, target, u".");
            QVERIFY(single);
            QVERIFY(best);
            // The bound is one-sided: the search may come nearer than the model but not miss by
            // more. The relative term allows for rounding in the value as a double, and the
            // absolute one takes over where the miss is close to zero.
            QVERIFY2(Miss(single->value, target) <= nearest.part * (1 + 1e-9L) + 1e-15L,
                     qPrintable(QString::number(target) + u' ' + single->text));
            QVERIFY2(Miss(best->value, target) <= nearest.pair * (1 + 1e-9L) + 1e-15L,
                     qPrintable(QString::number(target) + u' ' + best->first.text + u' '
                                + best->second.text));
        }
    }

    // An outside model in long double, from the decimals of the parts: a
    // pair is shown exactly where it misses by less than the nearest part,
    // by more than the long double's own roundings could account for. The
    // targets are solves across two decades of frequency, as the issue's
    // 37516.9 Hz with 1 uF, and the parts of the two decades around each.
    void a_pair_is_shown_only_where_it_is_nearer_data() { nothing_comes_nearer_data(); }

    void a_pair_is_shown_only_where_it_is_nearer()
    {
        QFETCH(Quantity, quantity);
        QFETCH(Series, series);
        const double other = 1 * 1E-6;
        int pairsShown = 0;
        // With 1e-6 as the other part the targets fall from 2.5e-4 to 2.5e-8, as the value goes
        // down with the square of the frequency. The same numbers serve as henries and as farads.
        for (double frequency = 10 * 1E3; frequency < 1 * 1E6; frequency *= 1.0187) {
            const double target = Solved(frequency, other);
            const Misses nearest = BruteForce(series, target);
            const QStringList lines = StandardPartLines(quantity, series, target, other, u".");
            const std::optional<UnitEntry> single = NearestStandard(quantity, series, target, u".");
            QVERIFY(single);
            // Here the miss must agree in both directions, since the nearest part decides below
            // whether a pair is due.
            QVERIFY2(std::fabs(Miss(single->value, target) - nearest.part) < 1e-12L,
                     qPrintable(single->text));
            // The margin makes a tie count as no gain. 15 uH and 3 uH add up to the 18 uH part,
            // and rounding alone could put either of the two ahead.
            const bool nearer = nearest.pair < nearest.part - 1e-12L;
            QVERIFY2(lines.size() == (nearer ? 2 : 1), qPrintable(lines.join(u" / ")));
            pairsShown += nearer;
        }
        // Most targets have a pair nearer than the nearest part.
        QVERIFY(pairsShown > 50);
    }

    void values_of_decades()
    {
        // The upper decade is excluded: -1 to 1 gives 0.10 to 6.8 and no 10. The model counts on
        // this when it adds 3 to the target's decade to reach two decades above it.
        const std::vector<Decimal> values = StandardValues(Series::E6, -1, 1);
        QStringList shown;
        for (const Decimal &decimal : values)
            shown.append(PointText(decimal, 0));
        QCOMPARE(
            shown,
            QStringLiteral("0.10 0.15 0.22 0.33 0.47 0.68 1.0 1.5 2.2 3.3 4.7 6.8").split(u' '));
        // Equal bounds make an empty range, not one decade.
        QVERIFY(StandardValues(Series::E96, 2, 2).empty());
    }
};

// The class is defined in a .cpp file, so the moc output for its Q_OBJECT has to be included here,
// after the class.
QTEST_GUILESS_MAIN(TestStandardParts)
#include "test_standard_parts.moc"
