/*
 * Checks how a typed frequency becomes a number and how that number, with one part's value, is
 * solved for the other part. TargetFrequency is tested first on its own, with texts it must read
 * and texts it must refuse. Solve is then tested on top of it: its value and text, its result fed
 * back through ResonantFrequency, and the reason it returns when there is no solution. Solve
 * returns either a UnitEntry or a Missing, so the tests check which one is held before they read
 * it.
 */
#include "calculator/frequency.h"
#include "calculator/standard_values.h"
#include "calculator/target_frequency.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(Missing)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The separator of the C locale, so that tests using it read and write a decimal point whatever
// the machine's language.
const DecimalSeparator Point(QLocale::c());

// The resonance formula f = 1/(2π·sqrt(L·C)) solved for one part given the other; it is symmetric,
// so it serves for L and C alike. Its result is compared exactly below, so the order of the
// multiplications matters: another grouping can round differently.
double Formula(double frequency, double other)
{
    return 1 / ((TwoPi * frequency) * (TwoPi * frequency) * other);
}

} // namespace

class TestTargetFrequency : public QObject
{
    Q_OBJECT

private slots:
    void frequencies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("hertz");
        QTest::newRow("kilo") << "455k" << 455 * 1E3;
        QTest::newRow("kilohertz with a blank") << "455 kHz" << 455 * 1E3;
        QTest::newRow("capital K is kilo") << "455K" << 455 * 1E3;
        QTest::newRow("mega") << "7.1M" << 7.1 * 1E6;
        // Case decides between milli and mega, while k and K both mean kilo.
        QTest::newRow("milli is lower case") << "10 mHz" << 10 * 1E-3;
        QTest::newRow("giga") << "1G" << 1 * 1E9;
        QTest::newRow("plain hertz") << "50" << 50.0;
        QTest::newRow("exponent") << "1e6" << 1e6;
        QTest::newRow("hertz in any case") << "2.5 hZ" << 2.5;
        QTest::newRow("prefix and HZ") << "3 MHZ" << 3 * 1E6;
        QTest::newRow("blanks around") << " 455 kHz  " << 455 * 1E3;
        QTest::newRow("plus sign") << "+455k" << 455 * 1E3;
        QTest::newRow("point first") << ".5k" << 0.5 * 1E3;
        QTest::newRow("several blanks before the prefix") << "455   k" << 455 * 1E3;
        // Only the prefix is read by case: m is milli here, although the hz after it is accepted
        // in lower case.
        QTest::newRow("millihertz, as typed") << "7.1 mhz" << 7.1 * 1E-3;
        // U+00B5 here and U+03BC in the next row look alike but are different characters; both
        // must be read as micro.
        QTest::newRow("micro sign") << "10\u00B5" << 10 * 1E-6;
        QTest::newRow("Greek mu") << "10 \u03BCHz" << 10 * 1E-6;
    }

    void frequencies()
    {
        QFETCH(QString, text);
        QFETCH(double, hertz);
        const std::optional<double> frequency = TargetFrequency(text);
        QVERIFY(frequency);
        QCOMPARE(*frequency, hertz);
    }

    void no_frequencies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << "abc";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-5k";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("prefix alone") << "k";
        QTest::newRow("unit alone") << "Hz";
        QTest::newRow("unknown prefix") << "455 x";
        QTest::newRow("two prefixes") << "455 kk";
        QTest::newRow("blank inside the unit") << "455 k Hz";
        QTest::newRow("more after the unit") << "455 Hzz";
        QTest::newRow("H alone") << "455 H";
        // With no Comma argument the number ends at the comma, and what is left, ",5k", is neither
        // prefix nor unit.
        QTest::newRow("a comma that ends the number") << "455,5k";
        QTest::newRow("exponent without digits") << "1ek";
        // A u is refused here, though solved values are written with it, as in 168.87 uH.
        QTest::newRow("u is no prefix here") << "5u";
        // 1e308 fits in a double, but times 1e9 it overflows.
        QTest::newRow("beyond a double") << "1e308G";
        QTest::newRow("beyond a double as typed") << "1e400m";
        // Below the smallest positive double, so it becomes 0, which is refused like a typed 0.
        QTest::newRow("rounds to 0") << "1e-400";
    }

    void no_frequencies()
    {
        QFETCH(QString, text);
        QCOMPARE(TargetFrequency(text), std::nullopt);
    }

    // Where the fields read a decimal comma, so does a frequency entry.
    void a_comma_where_the_fields_read_one()
    {
        const Comma comma = Comma::SeparatesTheFraction;
        QCOMPARE(TargetFrequency(u"455,5k", comma), 455.5 * 1E3);
        QCOMPARE(TargetFrequency(u"4,7 MHz", comma), 4.7 * 1E6);
        // A point is still read, and the digits on one side of the comma may be missing.
        QCOMPARE(TargetFrequency(u"455.5k", comma), 455.5 * 1E3);
        QCOMPARE(TargetFrequency(u"455,k", comma), 455 * 1E3);
        QCOMPARE(TargetFrequency(u",5k", comma), 0.5 * 1E3);
        // The French separator serves in both directions: it lets the typed comma through and
        // writes one in the solution.
        const auto solved = Solve(Quantity::Capacitance, u"455,5k", 100 * 1E-6,
                                  DecimalSeparator(QLocale(QLocale::French, QLocale::France)));
        QCOMPARE(std::get<UnitEntry>(solved).text, QStringLiteral("1,2209 nF"));
    }

    // Solved, the field holds the solution, so the result shown is the target
    // itself.
    void solving_gives_the_target_data()
    {
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("other");
        // 1 / ((2π·f)² · other) in double arithmetic, with the circuit's 2π.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("result");
        const auto L = Quantity::Inductance;
        const auto C = Quantity::Capacitance;
        // (2π·455e3)² is 8.173e12, times 1e-4 is 8.173e8, and one over that is 1.2235e-9 F.
        QTest::newRow("C for 455 kHz")
            << C << "455k" << 100 * 1E-6 << 1.2235380224899042e-09 << "1.2235 nF"
            << "455.00 KHz";
        QTest::newRow("L for 1 MHz")
            << L << "1M" << 150 * 1E-12 << 0.00016886863940398155 << "168.87 uH"
            << "1.00 MHz";
        // A value under 1 uH keeps that unit and is written with a leading 0.
        QTest::newRow("L under a microhenry")
            << L << "100M" << 10 * 1E-12 << 2.533029591059723e-07 << "0.2533 uH"
            << "100.00 MHz";
        QTest::newRow("C for 50 Hz")
            << C << "50 Hz" << 10 * 1E-3 << 0.0010132118364238895 << "1.0132 mF"
            << "50.00 Hz";
    }

    void solving_gives_the_target()
    {
        QFETCH(Quantity, quantity);
        QFETCH(QString, typed);
        QFETCH(double, other);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(QString, result);
        const auto solved = Solve(quantity, typed, other, Point);
        QVERIFY(std::holds_alternative<UnitEntry>(solved));
        const UnitEntry &entry = std::get<UnitEntry>(solved);
        // Exactly, not within QCOMPARE's tolerance for doubles.
        QVERIFY2(entry.value == value, qPrintable(QString::number(entry.value, 'g', 17)));
        QCOMPARE(entry.text, shown);
        // Feeds the solution back through the resonance, so the two parts together must show the
        // typed target.
        QCOMPARE(FrequencyText(*ResonantFrequency(entry.value, other), u"."), result);
    }

    // A target at a decade, or next to a display range's bound, shows in its
    // own unit whatever the other value, though the nearest double to the
    // solution may give a frequency a hair to the other side of the bound:
    // the value moves by the fewest steps of the double that this takes. The
    // other values are every E12 value of their field's units.
    void a_target_shows_in_its_own_unit_data()
    {
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // Each target with the text it must show. The bound between mHz and Hz lies at 0.01 Hz, so
        // 10m reads 0.01 Hz while the double just below it reads 10.00 mHz.
        const std::pair<const char *, const char *> targets[] = {
            {"1m", "1.00 mHz"},
            {"10m", "0.01 Hz"},
            {"100m", "0.10 Hz"},
            {"1", "1.00 Hz"},
            {"10", "10.00 Hz"},
            {"100", "100.00 Hz"},
            {"1k", "1.00 KHz"},
            {"10k", "10.00 KHz"},
            {"100k", "100.00 KHz"},
            {"1M", "1.00 MHz"},
            {"10M", "10.00 MHz"},
            {"100M", "100.00 MHz"},
            {"1G", "1.00 GHz"},
            {"10G", "10.00 GHz"},
            // The double just below each bound, which a frequency a hair
            // above it would show in the unit above.
            {"0.009999999999999998", "10.00 mHz"},
            {"999.9999999999999", "1000.00 Hz"},
            {"999999.9999999999", "1000.00 KHz"},
            {"999999999.9999999", "1000.00 MHz"},
        };
        for (const auto &[quantity, name] :
             {std::pair{Quantity::Inductance, "L"}, {Quantity::Capacitance, "C"}}) {
            for (const auto &[typed, result] : targets) {
                QTest::addRow("%s for %s", name, typed)
                    << quantity << QString::fromLatin1(typed) << QString::fromLatin1(result);
            }
        }
    }

    void a_target_shows_in_its_own_unit()
    {
        QFETCH(Quantity, quantity);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        const Quantity otherQuantity =
            quantity == Quantity::Inductance ? Quantity::Capacitance : Quantity::Inductance;
        const double target = *TargetFrequency(typed);
        // Walks up the E12 values from 1 uH or 1 pF and stops before 1 H or 1 F. A step has to
        // return a larger value, or the loop would not end.
        for (double other = otherQuantity == Quantity::Inductance ? 1 * 1E-6 : 1 * 1E-12; other < 1;
             other = StandardStep(otherQuantity, Series::E12, other, Step::Up, Point)->value) {
            const auto solved = Solve(quantity, typed, other, Point);
            QVERIFY(std::holds_alternative<UnitEntry>(solved));
            const UnitEntry &entry = std::get<UnitEntry>(solved);
            const QString context = QuantityText(otherQuantity, other, u".");
            QCOMPARE(FrequencyText(*ResonantFrequency(entry.value, other), u"."), result);
            QCOMPARE(entry.text, QuantityText(quantity, entry.value, u"."));
            // The plain double result, before any move to reach the target's unit. If Solve
            // returned it unchanged, there is nothing more to check for this value.
            const double exact = Formula(target, other);
            if (entry.value == exact)
                continue;
            // One double back towards the plain result must show a different text. If it still
            // showed the right one, the value was moved further than needed.
            const double back = std::nextafter(entry.value, exact);
            QVERIFY2(FrequencyText(*ResonantFrequency(back, other), u".") != result,
                     qPrintable(context + QStringLiteral(": a step fewer would do")));
        }
    }

    void what_keeps_a_field_from_being_solved_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<double>>("other");
        QTest::addColumn<Missing>("missing");
        const std::optional<double> none;
        QTest::newRow("no other value") << "455k" << none << Missing::OtherValue;
        QTest::newRow("other value 0") << "455k" << std::optional(0.0) << Missing::OtherValue;
        QTest::newRow("negative other") << "455k" << std::optional(-1E-4) << Missing::OtherValue;
        QTest::newRow("infinite other")
            << "455k" << std::optional(std::numeric_limits<double>::infinity())
            << Missing::OtherValue;
        // With both inputs unusable the other value is the one reported, so it takes precedence
        // over the frequency.
        QTest::newRow("the other first") << "abc" << none << Missing::OtherValue;
        QTest::newRow("no frequency") << "abc" << std::optional(1E-4) << Missing::Frequency;
        QTest::newRow("zero frequency") << "0" << std::optional(1E-4) << Missing::Frequency;
        // 1/((2π·1e-200)²·1e-300) is about 2.5e698, far above the largest double, near 1.8e308.
        QTest::newRow("solution beyond a double")
            << "1e-200" << std::optional(1E-300) << Missing::Solution;
        // The solution is about 2.5e-702, which a double can only hold as 0, and that is no part.
        QTest::newRow("solution below a double")
            << "1e200" << std::optional(1E300) << Missing::Solution;
    }

    void what_keeps_a_field_from_being_solved()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<double>, other);
        QFETCH(Missing, missing);
        const auto solved = Solve(Quantity::Capacitance, typed, other, Point);
        QVERIFY(std::holds_alternative<Missing>(solved));
        QCOMPARE(std::get<Missing>(solved), missing);
    }

    void no_solution_names_the_other_value()
    {
        // The quantity passed is that of the value named in the text, not of the field being
        // solved, and it decides between henries and farads.
        QCOMPARE(NoSolutionText(Quantity::Inductance, 100 * 1E-6, u"."),
                 QStringLiteral("No part gives that frequency with 100 uH"));
        QCOMPARE(NoSolutionText(Quantity::Capacitance, 1.2235380224899e-9, u","),
                 QStringLiteral("No part gives that frequency with 1,2235 nF"));
    }
};

QTEST_GUILESS_MAIN(TestTargetFrequency)
#include "test_target_frequency.moc"
