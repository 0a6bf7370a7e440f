/*
 * Checks the resonant frequency of an inductance and a capacitance, the guard that decides from
 * two numbers whether to compute it, and the two ways of writing it out. ResonantFrequency() takes
 * henries and farads and returns an optional, and FrequencyText() turns its value into two
 * decimals with a unit from mHz to GHz. FigureFrequencyText() instead fits the number of decimals
 * to the size of the value. Tables hold the worked cases, and the last test sweeps the range of
 * the units against a long double model.
 */
#include "calculator/frequency.h"
#include "calculator/leading_number.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestFrequency : public QObject
{
    Q_OBJECT

private slots:
    void worked_examples_data()
    {
        QTest::addColumn<double>("inductance");
        QTest::addColumn<double>("capacitance");
        QTest::addColumn<QString>("shown");
        // 100 uH times 10 nF is 1E-12, with the root 1E-6; 1/(6.283185307178 · 1E-6) is 159154.94
        // Hz, which is written in KHz.
        QTest::newRow("100 uH, 10 nF") << 100 * 1E-6 << 10 * 1E-9 << "159.15 KHz";
        QTest::newRow("10 mH, 100 uF") << 10 * 1E-3 << 100 * 1E-6 << "159.15 Hz";
        QTest::newRow("1 uH, 1 pF") << 1 * 1E-6 << 1 * 1E-12 << "159.15 MHz";
        QTest::newRow("1 uH, 0.01 pF") << 1 * 1E-6 << 0.01 * 1E-12 << "1.59 GHz";
        QTest::newRow("1000 mH, 1000 mF") << 1000 * 1E-3 << 1000 * 1E-3 << "0.16 Hz";
        QTest::newRow("1000000 mH, 1000 mF") << 1000000 * 1E-3 << 1000 * 1E-3 << "5.03 mHz";
        QTest::newRow("0.000001 uH, 0.001 pF") << 0.000001 * 1E-6 << 0.001 * 1E-12 << "5032.92 GHz";
        // Two negative values have a positive product and so give the same frequency as the
        // positive pair.
        QTest::newRow("both negative") << -100 * 1E-6 << -10 * 1E-9 << "159.15 KHz";
    }

    void worked_examples()
    {
        QFETCH(double, inductance);
        QFETCH(double, capacitance);
        QFETCH(QString, shown);
        const std::optional<double> frequency = ResonantFrequency(inductance, capacitance);
        QVERIFY(frequency);
        QCOMPARE(FrequencyText(*frequency, u"."), shown);
    }

    void uses_the_twelve_decimal_constant()
    {
        // 1/(6.283185307178·√(1E-4·1E-8)) and not 1/(2π·1E-6)
        const std::optional<double> frequency = ResonantFrequency(1E-4, 1E-8);
        QVERIFY(frequency);
        QCOMPARE(*frequency, 1 / (std::sqrt(1E-4 * 1E-8) * 6.283185307178));
        // The two constants differ by about 2.5 parts in 1E13. QCOMPARE allows doubles a relative
        // difference of about 1E-12 and would accept either, so only an exact comparison can tell
        // them apart.
        QVERIFY(*frequency != 1 / (2 * M_PI * 1E-6));
    }

    void ranges_and_rounding_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<QString>("shown");
        // A bound belongs to the unit above it: 0.01 is already Hz, and 1000 is already KHz.
        QTest::newRow("0.01 Hz belongs to Hz") << 0.01 << "0.01 Hz";
        QTest::newRow("1000 Hz belongs to KHz") << 1000.0 << "1.00 KHz";
        QTest::newRow("1E6 Hz belongs to MHz") << 1E6 << "1.00 MHz";
        QTest::newRow("1E9 Hz belongs to GHz") << 1E9 << "1.00 GHz";
        // The unit is chosen before the value is rounded, so a value just under a bound keeps the
        // smaller unit and shows 1000.00 Hz, not 1.00 KHz.
        QTest::newRow("just below KHz") << 999.996 << "1000.00 Hz";
        QTest::newRow("just below Hz") << 0.009996 << "10.00 mHz";
        QTest::newRow("leading zero") << 0.15915 << "0.16 Hz";
        QTest::newRow("rounds to zero") << 1E-6 << "0.00 mHz";
        QTest::newRow("no grouping above 1E12") << 5032921210449.97 << "5032.92 GHz";
        // 0.125 is exact in binary, so this is a true tie. It goes up to 0.13, where rounding to
        // the even digit would give 0.12; 0.375 in the next row becomes 0.38 under either rule.
        QTest::newRow("half of an eighth rounds up") << 0.125 << "0.13 Hz";
        QTest::newRow("half rounds up, odd digit") << 0.375 << "0.38 Hz";
        QTest::newRow("exact half in KHz") << 1125.0 << "1.13 KHz";
        QTest::newRow("exact half in MHz") << 2625000.0 << "2.63 MHz";
        QTest::newRow("large exact half") << 1099511627776.125 * 1E9 << "1099511627776.13 GHz";
        // The double nearest to 2.675 lies slightly below it, so this is no tie and goes down.
        // Nudging values upwards before rounding would turn it into 2.68.
        QTest::newRow("below a half stays down") << 2.675 << "2.67 Hz";
        QTest::newRow("above a half goes up") << 2.6750000001 << "2.68 Hz";
        QTest::newRow("whole number") << 159.0 << "159.00 Hz";
        QTest::newRow("rounding carries") << 9.999 << "10.00 Hz";
    }

    void ranges_and_rounding()
    {
        QFETCH(double, frequency);
        QFETCH(QString, shown);
        QCOMPARE(FrequencyText(frequency, u"."), shown);
    }

    void the_decimal_separator_is_the_given_one()
    {
        QCOMPARE(FrequencyText(159154.943, u","), QStringLiteral("159,15 KHz"));
        // U+066B lies outside Latin-1, so the expected text is decoded from UTF-8. The digits stay
        // ASCII whatever the separator.
        QCOMPARE(FrequencyText(0.125, u"\u066b"), QString::fromUtf8("0\u066b13 Hz"));
    }

    void the_extremes_of_a_double_show_as_numbers()
    {
        // min() is the smallest normal double, about 2.2E-308, and not the most negative one. With
        // 1 F it gives about 1.07E153 Hz, the top of the range, as products below the normal
        // doubles are refused.
        const double smallest = std::numeric_limits<double>::min();
        const double largest = std::numeric_limits<double>::max();
        const std::optional<double> highest = ResonantFrequency(smallest, 1.0);
        const std::optional<double> lowest = ResonantFrequency(largest, 1.0);
        QVERIFY(highest && std::isfinite(*highest));
        QVERIFY(lowest && *lowest > 0);
        const QString high = FrequencyText(*highest, u".");
        QVERIFY(high.endsWith(u".") == false && high.endsWith(u" GHz"));
        QVERIFY(!high.contains(u'e') && !high.contains(u"inf"));
        // 1.07E153 Hz is 1.07E144 GHz, which has 145 digits before the point, so the number is
        // written out in full.
        QCOMPARE(high.indexOf(u'.'), 145);
        QCOMPARE(FrequencyText(*lowest, u"."), QStringLiteral("0.00 mHz"));
    }

    // Each row spoils the product in its own way. 1E-200 times 1E-200 underflows to 0, whereas
    // 1E-160 times 7E-164 is 7E-324, which a double can hold only as about 4.94E-324; the
    // frequency from that would come out 19 per cent too high.
    void no_frequency_without_a_positive_normal_product_data()
    {
        QTest::addColumn<double>("inductance");
        QTest::addColumn<double>("capacitance");
        const double largest = std::numeric_limits<double>::max();
        QTest::newRow("empty value") << 0.0 << 10E-9;
        QTest::newRow("opposite signs") << -100E-6 << 10E-9;
        QTest::newRow("too small for a double") << 1E-200 << 1E-200;
        // A product with fewer digits than a double has gives a frequency
        // up to a quarter off.
        QTest::newRow("below the normal doubles") << 1E-160 << 7E-164;
        QTest::newRow("the smallest double") << std::numeric_limits<double>::denorm_min() << 1.0;
        QTest::newRow("too large for a double") << largest << 10.0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0;
    }

    void no_frequency_without_a_positive_normal_product()
    {
        QFETCH(double, inductance);
        QFETCH(double, capacitance);
        QVERIFY(!ResonantFrequency(inductance, capacitance));
    }

    // The guard goes by the signs of the two numbers and not by their product. A field without a
    // number counts like a zero and forbids the computation, while a missing unit does not matter.
    void the_guard_reads_the_texts_data()
    {
        QTest::addColumn<QString>("inductance");
        QTest::addColumn<QString>("capacitance");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("both positive") << "100 uH"
                                       << "10 nF" << true;
        QTest::newRow("both negative") << "-100 uH"
                                       << "-10 nF" << true;
        QTest::newRow("opposite signs") << "-100 uH"
                                        << "10 nF" << false;
        QTest::newRow("empty field") << ""
                                     << "10 nF" << false;
        QTest::newRow("both empty") << ""
                                    << "" << false;
        QTest::newRow("zero") << "0 uH"
                              << "10 nF" << false;
        QTest::newRow("no number") << "abc"
                                   << "10 nF" << false;
        QTest::newRow("digits without unit") << "5"
                                             << "10 nF" << true;
        // Here and in the next two rows the product overflows or underflows a double, and the
        // guard still allows it. Passing the guard therefore does not promise a frequency, and the
        // optional from ResonantFrequency() has to be checked as well.
        QTest::newRow("product too large") << "1e300"
                                           << "1e300" << true;
        QTest::newRow("product below a double") << "1e-300 uH"
                                                << "1e-300 pF" << true;
        QTest::newRow("negative, product below a double") << "-1e-300 uH"
                                                          << "-1e-300 pF" << true;
        QTest::newRow("opposite, product below a double") << "-1e-300 uH"
                                                          << "1e-300 pF" << false;
        // Minus zero is still zero, although its sign agrees with that of the other value.
        QTest::newRow("negative zero") << "-0 uH"
                                       << "-10 nF" << false;
    }

    void the_guard_reads_the_texts()
    {
        QFETCH(QString, inductance);
        QFETCH(QString, capacitance);
        QFETCH(bool, allowed);
        QCOMPARE(ComputationAllowed(LeadingNumber(inductance), LeadingNumber(capacitance)),
                 allowed);
    }

    // The figures' frequencies: five significant digits at least, two
    // decimals at least, and beyond mHz and GHz four digits with an SI prefix.
    void figure_digits_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QString>("shown");
        // 7.0964 needs four decimals to reach five significant digits, while 455.29 in the next
        // row reaches them with two.
        QTest::newRow("a pair at 7.1 MHz") << 7096412.7 << "."
                                           << "7.0964 MHz";
        QTest::newRow("two decimals at least") << 455291.3 << "."
                                               << "455.29 KHz";
        QTest::newRow("decimal comma") << 455291.3 << ","
                                       << "455,29 KHz";
        QTest::newRow("a whole number") << 1E6 << "."
                                        << "1.0000 MHz";
        // Unit and decimals are settled before rounding, so the carry adds a digit in front of the
        // point instead of moving the value to KHz.
        QTest::newRow("rounding carries") << 999.99999 << "."
                                          << "1000.00 Hz";
        QTest::newRow("below 1 Hz") << 0.05 << "."
                                    << "0.050000 Hz";
        QTest::newRow("in mHz") << 0.0050329 << "."
                                << "5.0329 mHz";
        QTest::newRow("1 mHz") << 1E-3 << "."
                               << "1.0000 mHz";
        // Below 1 mHz the unit changes to one with a smaller prefix, so that small values keep
        // their digits: FrequencyText() shows 1E-6 Hz as 0.00 mHz, and here it is 1.000 µHz.
        QTest::newRow("below 1 mHz") << 5.0329E-4 << "." << QStringLiteral(u"503.3 \u00B5Hz");
        QTest::newRow("far below, no false 0") << 1E-6 << "." << QStringLiteral(u"1.000 \u00B5Hz");
        QTest::newRow("in GHz") << 5032921210.4 << "."
                                << "5.0329 GHz";
        QTest::newRow("from 1000 GHz on") << 5032921210449.97 << "."
                                          << "5.033 THz";
        // Where the prefixes end, the text falls back to an exponent and plain Hz, still with four
        // digits.
        QTest::newRow("beyond every prefix") << 1E39 << "."
                                             << "1.000E39 Hz";
        QTest::newRow("beyond every prefix, decimal comma") << 7.2E160 << ","
                                                            << "7,200E160 Hz";
        QTest::newRow("far below every prefix") << 1.2E-155 << "."
                                                << "1.200E-155 Hz";
    }

    void figure_digits()
    {
        QFETCH(double, frequency);
        QFETCH(QString, decimalPoint);
        QFETCH(QString, shown);
        QCOMPARE(FigureFrequencyText(frequency, decimalPoint), shown);
    }

    // Against a model in long double: across the units' range the text reads
    // back, in its unit, within half its last digit of the frequency, with
    // five significant digits or more, and is never 0.
    void figure_digits_against_long_double()
    {
        // Multiplying by a fixed ratio gives each decade about as many samples, some 490 over the
        // 15 decades, with varied digits.
        for (double frequency = 1E-3; frequency < 1E12; frequency *= 1.0731) {
            const QString text = FigureFrequencyText(frequency, u".");
            const qsizetype blank = text.indexOf(u' ');
            const QStringView unit = QStringView(text).sliced(blank + 1);
            // Any unit not listed falls through to 1E9, and the comparison with the frequency
            // below then fails if that is not its scale.
            const long double scale = unit == u"mHz"   ? 1E-3L
                                      : unit == u"Hz"  ? 1.0L
                                      : unit == u"KHz" ? 1E3L
                                      : unit == u"MHz" ? 1E6L
                                                       : 1E9L;
            const QStringView number = QStringView(text).first(blank);
            const qsizetype point = number.indexOf(u'.');
            QVERIFY2(point >= 0 && number.size() - point - 1 >= 2, qPrintable(text));
            // Zeros count only after the first other digit, so 0.050000 has five significant
            // digits.
            qsizetype significant = 0;
            for (QChar c : number)
                significant += c.isDigit() && (significant > 0 || c != u'0');
            QVERIFY2(significant >= 5, qPrintable(text));
            const long double read = std::strtold(number.toLatin1().constData(), nullptr) * scale;
            // One step of the last decimal, in Hz. For 7.0964 MHz that is 1E-4 times 1E6, or 100
            // Hz, so the text may be 50 Hz off.
            const long double lastDigit = std::pow(10.0L, -(number.size() - point - 1)) * scale;
            QVERIFY2(read > 0, qPrintable(text));
            // The factor 1.0001 leaves room for rounding in the long double arithmetic itself when
            // a value lies close to a half.
            QVERIFY2(std::fabs(read - static_cast<long double>(frequency))
                         <= lastDigit / 2 * 1.0001L,
                     qPrintable(text));
        }
    }
};

QTEST_GUILESS_MAIN(TestFrequency)
#include "test_frequency.moc"
