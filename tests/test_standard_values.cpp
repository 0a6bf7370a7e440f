/*
 * Checks the stepping of an inductance or capacitance along a standard series, by one value or by
 * one decade, and the reading of series names. A walk through two decades of each series feeds
 * every result back in as the next value and compares its text with a table written out here.
 * Single steps then start between, on and just beside the standard values. The last tests go to
 * the ends of the range of a double, where a step has to give nothing once its result no longer
 * fits, and to values that have no place on the scale.
 */
#include "calculator/standard_values.h"

#include <QLocale>
#include <QStringList>
#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(Series)
Q_DECLARE_METATYPE(Step)

namespace {

// The C locale writes a decimal point, so the expected texts do not depend on the locale of the
// machine.
const DecimalSeparator Point(QLocale::c());

} // namespace

class TestStandardValues : public QObject
{
    Q_OBJECT

private:
    // The values of one decade as IEC 60063 prints them.
    static QStringList Printed(Series series)
    {
        // The first three series have two digits and the other two have three. The walk places the
        // decimal point by counting from the front, so both lengths work there.
        switch (series) {
        case Series::E6:
            return QStringLiteral("10 15 22 33 47 68").split(u' ');
        case Series::E12:
            return QStringLiteral("10 12 15 18 22 27 33 39 47 56 68 82").split(u' ');
        case Series::E24:
            // These values cannot be computed: rounding 10^(n/24) gives 2.6 and 2.9 where the
            // series has 2.7 and 3.0.
            return QStringLiteral("10 11 12 13 15 16 18 20 22 24 27 30 33 36 39 43 47 51 56 62 "
                                  "68 75 82 91")
                .split(u' ');
        case Series::E48:
            return QStringLiteral(
                       "100 105 110 115 121 127 133 140 147 154 162 169 178 187 196 205 215 "
                       "226 237 249 261 274 287 301 316 332 348 365 383 402 422 442 464 487 "
                       "511 536 562 590 619 649 681 715 750 787 825 866 909 953")
                .split(u' ');
        case Series::E96:
            return QStringLiteral(
                       "100 102 105 107 110 113 115 118 121 124 127 130 133 137 140 143 147 "
                       "150 154 158 162 165 169 174 178 182 187 191 196 200 205 210 215 221 "
                       "226 232 237 243 249 255 261 267 274 280 287 294 301 309 316 324 332 "
                       "340 348 357 365 374 383 392 402 412 422 432 442 453 464 475 487 499 "
                       "511 523 536 549 562 576 590 604 619 634 649 665 681 698 715 732 750 "
                       "768 787 806 825 845 866 887 909 931 953 976")
                .split(u' ');
        }
        // Reached only by a value outside the enumerators. The walk would then take no step and
        // fail on its final comparison, so an empty list does not pass unnoticed.
        return {};
    }

private slots:
    void series_are_named_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Series>("series");
        QTest::newRow("E6") << "E6" << Series::E6;
        QTest::newRow("E12") << "E12" << Series::E12;
        QTest::newRow("E24") << "E24" << Series::E24;
        QTest::newRow("E48") << "E48" << Series::E48;
        QTest::newRow("E96") << "E96" << Series::E96;
        QTest::newRow("lower case") << "e24" << Series::E24;
        QTest::newRow("blanks around") << " E48 " << Series::E48;
        // A name that is not recognised gives E12 and no error, and so does an empty one. Case and
        // outer blanks are forgiven, but a blank inside is not.
        QTest::newRow("empty") << "" << Series::E12;
        QTest::newRow("no such series") << "E7" << Series::E12;
        QTest::newRow("blank inside") << "E 24" << Series::E12;
        QTest::newRow("longer") << "E240" << Series::E12;
        QTest::newRow("a number") << "24" << Series::E12;
    }

    void series_are_named()
    {
        QFETCH(QString, name);
        QFETCH(Series, series);
        QCOMPARE(SeriesNamed(name), series);
        // The second comparison goes the other way round: the name a series is given must lead
        // back to that series.
        QCOMPARE(SeriesNamed(SeriesName(series)), series);
    }

    // Stepping up from 1 nF through two decades meets every value of the
    // series in turn, as printed, and then the same ten times over.
    void steps_meet_the_printed_values_data()
    {
        QTest::addColumn<Series>("series");
        for (Series series : AllSeries)
            QTest::newRow(qPrintable(SeriesName(series).toString())) << series;
    }

    void steps_meet_the_printed_values()
    {
        QFETCH(Series, series);
        const QStringList printed = Printed(series);
        // The value is set only once. From here on each step starts from the double that the step
        // before returned, so an error in a stored value would carry on into the next one.
        double value = 1E-9;
        for (int decade = 0; decade < 2; ++decade) {
            for (const QString &number : printed) {
                // "105" is 1.05 nF in the first decade and 10.5 nF in the second.
                QString expected = number;
                // The point goes in after one digit in the first decade and after two in the
                // second. A number of two digits then ends in a bare point, "10.", which is taken
                // off below.
                expected.insert(1 + decade, u'.');
                // The zeros after the point go, and the point itself stops the loop before it can
                // reach those in front: "10.0" becomes "10." and then "10", not "1".
                while (expected.endsWith(u'0') && expected.contains(u'.'))
                    expected.chop(1);
                if (expected.endsWith(u'.'))
                    expected.chop(1);
                QCOMPARE(QuantityText(Quantity::Capacitance, value, u"."),
                         expected + QStringLiteral(" nF"));
                const std::optional<UnitEntry> next =
                    StandardStep(Quantity::Capacitance, series, value, Step::Up, Point);
                QVERIFY(next);
                value = next->value;
            }
        }
        // The last step of the second decade has to land on the first value of the third.
        QCOMPARE(QuantityText(Quantity::Capacitance, value, u"."), QStringLiteral("100 nF"));
    }

    void steps_data()
    {
        QTest::addColumn<Series>("series");
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<double>("value");
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        const auto L = Quantity::Inductance;
        const auto C = Quantity::Capacitance;
        QTest::newRow("between, down")
            << Series::E12 << C << 1.2235e-9 << Step::Down << "1.2 nF" << 1.2 * 1E-9;
        QTest::newRow("between, up")
            << Series::E12 << C << 1.2235e-9 << Step::Up << "1.5 nF" << 1.5 * 1E-9;
        QTest::newRow("on the series, up")
            << Series::E12 << C << 1.2 * 1E-9 << Step::Up << "1.5 nF" << 1.5 * 1E-9;
        QTest::newRow("on the series, down")
            << Series::E12 << C << 1.5 * 1E-9 << Step::Down << "1.2 nF" << 1.2 * 1E-9;
        QTest::newRow("a decade down")
            << Series::E12 << C << 1.5 * 1E-9 << Step::DecadeDown << "150 pF" << 150 * 1E-12;
        QTest::newRow("a decade up")
            << Series::E12 << C << 1.2 * 1E-9 << Step::DecadeUp << "12 nF" << 12 * 1E-9;
        // A decade step from between goes on to the next value in its own direction, not to the
        // nearest. Ten times 1.3 nF is 13 nF, which lies closer to 12 nF, but the result is 15 nF.
        // In the row below, 130 pF goes down to 120 pF.
        QTest::newRow("a decade up from between")
            << Series::E12 << C << 1.3e-9 << Step::DecadeUp << "15 nF" << 15 * 1E-9;
        QTest::newRow("a decade down from between")
            << Series::E12 << C << 1.3e-9 << Step::DecadeDown << "120 pF" << 120 * 1E-12;
        // Above the last value of a decade comes the first of the next, 10 and not a further value
        // of the nines. The row below crosses the same boundary downwards.
        QTest::newRow("decade boundary up")
            << Series::E24 << C << 9.1 * 1E-6 << Step::Up << "10 uF" << 10 * 1E-6;
        QTest::newRow("decade boundary down")
            << Series::E24 << C << 10 * 1E-6 << Step::Down << "9.1 uF" << 9.1 * 1E-6;
        QTest::newRow("across rows")
            << Series::E24 << L << 1 * 1E-3 << Step::Down << "910 uH" << 910 * 1E-6;
        QTest::newRow("E24, not the formula's")
            << Series::E24 << C << 2.7 * 1E-9 << Step::Up << "3 nF" << 3 * 1E-9;
        // Another value that the formula misses: 10^(22/24) is 8.25, which would round to 8.3.
        QTest::newRow("E24 down to 82")
            << Series::E24 << C << 9.1 * 1E-9 << Step::Down << "8.2 nF" << 8.2 * 1E-9;
        // Just above a standard value counts as on it, so Down leaves it; just
        // below, Up does.
        QTest::newRow("within a part in a million above")
            << Series::E12 << C << 1.2e-9 * (1 + 9e-7) << Step::Down << "1 nF" << 1 * 1E-9;
        QTest::newRow("within a part in a million below")
            << Series::E12 << C << 1.2e-9 * (1 - 9e-7) << Step::Up << "1.5 nF" << 1.5 * 1E-9;
        // Two parts in a million is already between the values, so Down stops at 1.2 nF. Taken as
        // on the series, it would go on to 1 nF as two rows above.
        QTest::newRow("beyond a part in a million")
            << Series::E12 << C << 1.2e-9 * (1 + 2e-6) << Step::Down << "1.2 nF" << 1.2 * 1E-9;
        QTest::newRow("E96 below a decade")
            << Series::E96 << C << 1 * 1E-9 << Step::Down << "976 pF" << 976 * 1E-12;
        QTest::newRow("E48 skips E96's")
            << Series::E48 << L << 100 * 1E-6 << Step::Up << "105 uH" << 105 * 1E-6;
        QTest::newRow("E6 into the next decade")
            << Series::E6 << L << 68 * 1E-3 << Step::Up << "100 mH" << 100 * 1E-3;
        // There is no smaller unit for an inductance to move to, so the text goes below 1, where a
        // capacitance would change from nF to pF.
        QTest::newRow("under a microhenry")
            << Series::E12 << L << 1 * 1E-6 << Step::Down << "0.82 uH" << 0.82 * 1E-6;
        // At the other end mH is the largest unit, and 1 H is written as 1000 mH.
        QTest::newRow("beyond the largest row")
            << Series::E12 << L << 820 * 1E-3 << Step::Up << "1000 mH" << 1000 * 1E-3;
        QTest::newRow("milli to micro farads")
            << Series::E12 << C << 4.7 * 1E-3 << Step::DecadeDown << "470 uF" << 470 * 1E-6;
    }

    void steps()
    {
        QFETCH(Series, series);
        QFETCH(Quantity, quantity);
        QFETCH(double, value);
        QFETCH(Step, step);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        const std::optional<UnitEntry> entry = StandardStep(quantity, series, value, step, Point);
        QVERIFY(entry);
        QCOMPARE(entry->text, shown);
        // The text and the stored value are checked apart, as either could be right without the
        // other. QCOMPARE allows doubles a small relative difference.
        QCOMPARE(entry->value, stored);
    }

    // The largest inductance that the field can show is about 1.8e305 H,
    // as a number of 309 digits in mH, and the smallest capacitance in use
    // the smallest normal double, in pF after 295 zeros.
    void steps_at_the_edges_of_the_range_data()
    {
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<double>("value");
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("shown"); // null for no step
        QTest::addColumn<double>("stored");
        const auto L = Quantity::Inductance;
        const auto C = Quantity::Capacitance;
        // A default QString is null, which the test tells apart from a text. The stored value in
        // such rows is not read.
        const QString none;
        // Builds the digits as text, since the number has too many to write out: "15" and 307
        // zeros make 1.5e308 mH, which is 1.5e305 H.
        const auto millihenries = [](const char *digits, int zeros) {
            return QLatin1StringView(digits) + QString(zeros, u'0') + QStringLiteral(" mH");
        };
        // The zeros stand between the point and the digits, so 295 zeros and "27" make 27e-297 pF,
        // which is 2.7e-308 F.
        const auto picofarads = [](int zeros, const char *digits) {
            return QStringLiteral("0.") + QString(zeros, u'0') + QLatin1StringView(digits)
                   + QStringLiteral(" pF");
        };
        QTest::newRow("up to the largest")
            << L << 1.2e305 << Step::Up << millihenries("15", 307) << 15e307 * 1E-3;
        QTest::newRow("down from the largest")
            << L << 1.5e305 << Step::Down << millihenries("12", 307) << 12e307 * 1E-3;
        QTest::newRow("a decade up to the largest")
            << L << 1.5e304 << Step::DecadeUp << millihenries("15", 307) << 15e307 * 1E-3;
        // The next value would be 1.8e305 H. That fits a double in henries, but as 1.8e308 mH it
        // passes the largest double, about 1.797e308, so the number in the unit shown sets the
        // limit.
        QTest::newRow("up from the largest") << L << 1.5e305 << Step::Up << none << 0.0;
        QTest::newRow("a decade up beyond") << L << 1.8e304 << Step::DecadeUp << none << 0.0;
        QTest::newRow("up from beyond the text") << L << 1e308 << Step::Up << none << 0.0;
        QTest::newRow("down from beyond the text") << L << 1e308 << Step::Down << none << 0.0;
        QTest::newRow("up from the largest double")
            << L << std::numeric_limits<double>::max() << Step::Up << none << 0.0;
        QTest::newRow("down to the smallest")
            << C << 3.3e-308 << Step::Down << picofarads(295, "27") << 27e-297 * 1E-12;
        QTest::newRow("a decade down to the smallest")
            << C << 2.7e-307 << Step::DecadeDown << picofarads(295, "27") << 27e-297 * 1E-12;
        // The next value down is 2.2e-308 F, just under the smallest normal double of about
        // 2.225e-308, so there is no step.
        QTest::newRow("down below a normal double") << C << 2.7e-308 << Step::Down << none << 0.0;
        QTest::newRow("down from the smallest double")
            << C << std::numeric_limits<double>::denorm_min() << Step::Down << none << 0.0;
    }

    void steps_at_the_edges_of_the_range()
    {
        QFETCH(Quantity, quantity);
        QFETCH(double, value);
        QFETCH(Step, step);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        const std::optional<UnitEntry> entry =
            StandardStep(quantity, Series::E12, value, step, Point);
        if (shown.isNull()) {
            QCOMPARE(entry, std::nullopt);
            return;
        }
        QVERIFY(entry);
        QCOMPARE(entry->text, shown);
        // An exact comparison, unlike the one in steps(): the result has to be the same double as
        // the number times its unit factor. The message prints 17 digits, enough to tell any two
        // doubles apart.
        QVERIFY2(entry->value == stored, qPrintable(QString::number(entry->value, 'g', 17)));
    }

    // Page Up held down climbs to the top of the range and stays there.
    void decades_up_end_at_the_top()
    {
        double value = 1E-6;
        int steps = 0;
        for (int press = 0; press < 500; ++press) {
            const std::optional<UnitEntry> entry =
                StandardStep(Quantity::Inductance, Series::E12, value, Step::DecadeUp, Point);
            // The loop goes on after a refused step, so the presses left over also check that the
            // top gives nothing again and again.
            if (!entry)
                continue;
            QVERIFY(entry->value > value);
            value = entry->value;
            ++steps;
        }
        // From 1e-6 H, 311 decades lead to 1e305 H. One more would be 1e309 mH, beyond a double.
        QCOMPARE(steps, 311);
        // 1e308 mH has 309 digits, and the blank and the unit add three more characters.
        QCOMPARE(QuantityText(Quantity::Inductance, value, u".").size(), 312);
    }

    void values_that_do_not_step_data()
    {
        QTest::addColumn<double>("value");
        // Zero and negative values have no decade to step from, and an infinite or undefined one
        // has no neighbours.
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -1E-9;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    }

    void values_that_do_not_step()
    {
        QFETCH(double, value);
        QCOMPARE(StandardStep(Quantity::Capacitance, Series::E12, value, Step::Up, Point),
                 std::nullopt);
    }
};

// The tests need no window system, so the main function sets up an application without a GUI.
QTEST_GUILESS_MAIN(TestStandardValues)
#include "test_standard_values.moc"
