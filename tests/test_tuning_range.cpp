/*
 * Checks the arithmetic and the texts around a tuning capacitor: reading its range and a frequency
 * band from typed text, the figures it gives with a coil, the coil that covers a band, and two
 * tables for a spreadsheet. Expected frequencies and coils come from a small model in long double,
 * so that the program's double results are held to something finer than themselves; texts are
 * compared letter for letter. The reading functions give either a value or a refusal with its
 * reason, and a test asks which of the two it holds before taking it out. No state passes from one
 * test to the next.
 */
#include "calculator/decimal_separator.h"
#include "calculator/frequency.h"
#include "calculator/result_figures.h"
#include "calculator/tuning_range.h"
#include "calculator/value_table.h"
#include "separator_rows.h"

#include <QLocale>
#include <QTest>

#include <cmath>

// Qt's meta-type system carries the values of test columns, so an enum that addColumn() and QFETCH
// name must be known to it.
Q_DECLARE_METATYPE(Comma)
Q_DECLARE_METATYPE(Series)
Q_DECLARE_METATYPE(Quantity)

namespace {

// The model that the figures are held to: the circuit formula in long
// double, with the program's constant for 2π.
long double ModelFrequency(long double inductance, long double capacitance)
{
    // The suffix L keeps the constant from being rounded to double first. It must stay as short as
    // the program's: the full 2π differs from it by about 2.5E-13 of its value, far more than the
    // 1E-15 that coverage() allows. With 100 uH and 10 nF the root is 1E-6 and the result
    // 159154.94 Hz.
    return 1 / (6.283185307178L * std::sqrt(inductance * capacitance));
}

// The inverse of ModelFrequency(): the coil that resonates with the capacitance at the frequency
// BOTTOM. For 530 kHz and 380 pF it gives 237.30 uH.
long double ModelCoil(long double bottom, long double capacitance)
{
    const long double angular = 6.283185307178L * bottom;
    return 1 / (angular * angular * capacitance);
}

// WITHIN is a share of the model's value, not an absolute distance, so one bound serves picofarads
// and megahertz alike. A failed check returns from this helper alone: the test is marked as
// failed, but its next lines still run.
void CompareRelative(long double actual, long double model, long double within)
{
    // A NaN on either side makes the comparison false and so fails the check. The message shows 17
    // significant digits, enough to tell any two doubles apart.
    QVERIFY2(std::fabs(actual - model) <= within * std::fabs(model),
             qPrintable(QStringLiteral("%1 against the model's %2")
                            .arg(double(actual), 0, 'g', 17)
                            .arg(double(model), 0, 'g', 17)));
}

// A table's number as a spreadsheet of the locale reads it.
long double Cell(QString cell, const QString &separator)
{
    return cell.replace(separator, QStringLiteral(".")).toDouble();
}

} // namespace

// Qt Test runs the private slots in the order they stand here. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once per row.
class TestTuningRange : public QObject
{
    Q_OBJECT

private slots:
    void capacitors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Comma>("comma");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("stray");
        // The comma ends a number here, as where a point separates the fraction; the last row
        // takes the other reading.
        const Comma point = Comma::EndsTheNumber;
        // Expected values are written as products and compared by QCOMPARE, which lets doubles
        // differ by about 1 part in 1E12. A stray of 0.0 has no such room: only an exact 0 equals
        // it.
        const double pico = 1E-12;
        // The 10 has no letter and takes the p of 365p: 10 pF, not 10 F.
        QTest::newRow("the maximum's letter for both")
            << "10-365p" << point << 10 * pico << 365 * pico << 0.0;
        QTest::newRow("a letter each") << "10p-365p" << point << 10 * pico << 365 * pico << 0.0;
        QTest::newRow("en dash, blanks and stray")
            << "10\u2013365p + 15p" << point << 10 * pico << 365 * pico << 15 * pico;
        QTest::newRow("stray without blanks")
            << "4-20p+2p" << point << 4 * pico << 20 * pico << 2 * pico;
        // The bare 2 after the plus is 2 pF, by the letter of 20p.
        QTest::newRow("stray takes the maximum's letter")
            << "4-20p+2" << point << 4 * pico << 20 * pico << 2 * pico;
        // Each number is scaled by its own letter before the ends are compared: 500 is above 2,
        // but 500 pF lies below 2 nF.
        QTest::newRow("units of their own") << "500p-2n" << point << 500 * pico << 2 * 1E-9 << 0.0;
        QTest::newRow("capital letters and F")
            << "1nF - 10NF + 100pF" << point << 1 * 1E-9 << 10 * 1E-9 << 100 * pico;
        // The letter m is milli, so the maximum is 0.002 F and not two million farads.
        QTest::newRow("micro and milli") << "1u-2m" << point << 1 * 1E-6 << 2 * 1E-3 << 0.0;
        QTest::newRow("blanks before letters")
            << " 10 p - 365 p " << point << 10 * pico << 365 * pico << 0.0;
        QTest::newRow("fractions")
            << "2.5-10.5p+0.5p" << point << 2.5 * pico << 10.5 * pico << 0.5 * pico;
        QTest::newRow("decimal comma")
            << "2,5-10,5p" << Comma::SeparatesTheFraction << 2.5 * pico << 10.5 * pico << 0.0;
    }

    void capacitors()
    {
        QFETCH(QString, text);
        QFETCH(Comma, comma);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, stray);
        // Three outcomes are possible: a capacitor, an empty optional for a typed 0, and a
        // refusal. The variant tells the refusal from the other two, the optional tells those
        // apart.
        const auto read = ReadTuningCapacitor(text, comma);
        // std::get throws when the variant holds the other alternative, so a refusal has to stop
        // the test here.
        QVERIFY(std::holds_alternative<std::optional<TuningCapacitor>>(read));
        const std::optional<TuningCapacitor> capacitor =
            std::get<std::optional<TuningCapacitor>>(read);
        // The optional is dereferenced below, which needs a value in it.
        QVERIFY(capacitor);
        QCOMPARE(capacitor->minimum, minimum);
        QCOMPARE(capacitor->maximum, maximum);
        QCOMPARE(capacitor->stray, stray);
    }

    // A zero that is the whole text means no capacitor, with or without a letter. As the minimum
    // of a range it is refused, as the row "zero minimum" of the refusals shows.
    void zero_clears_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0";
        QTest::newRow("zero with blanks") << " 0 ";
        QTest::newRow("zero picofarads") << "0p";
    }

    void zero_clears()
    {
        QFETCH(QString, text);
        const auto read = ReadTuningCapacitor(text);
        QVERIFY(std::holds_alternative<std::optional<TuningCapacitor>>(read));
        // The read succeeded and the optional is empty: a valid answer, not a refusal.
        QVERIFY(!std::get<std::optional<TuningCapacitor>>(read));
    }

    // Each refusal says which rule the text breaks.
    void capacitor_refusals_data()
    {
        // The reasons follow the text from left to right: minimum, dash, maximum, letter, stray,
        // and what comes after. Above 0 and in order are further rules for texts that have this
        // form.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        const QString none =
            QStringLiteral("Type the tuning capacitor's range, such as 10-365p, or 0 for none");
        const QString noMinimum = QStringLiteral("The range begins with the capacitor's minimum");
        const QString noDash =
            QStringLiteral("Write the range as minimum-maximum, such as 10-365p");
        const QString noMaximum = QStringLiteral("The capacitor's maximum follows the dash");
        const QString noLetter = QStringLiteral("End the maximum with p, n, u or m");
        const QString noStray = QStringLiteral("The stray capacitance follows the +");
        const QString after =
            QStringLiteral("Only + and the stray capacitance may follow the range");
        const QString positive = QStringLiteral("Every capacitance must be above 0");
        const QString order = QStringLiteral("The minimum must be below the maximum");
        QTest::newRow("empty") << "" << none;
        QTest::newRow("blanks") << "  " << none;
        QTest::newRow("word") << "abc" << noMinimum;
        // A minus with no digits behind it is no number, so the minimum is what is lacking.
        QTest::newRow("dash first") << "-p" << noMinimum;
        QTest::newRow("one value") << "365p" << noDash;
        QTest::newRow("a slash") << "10/365p" << noDash;
        QTest::newRow("nothing after the dash") << "10-" << noMaximum;
        // The first dash separates and the second is the sign of the maximum: -365 pF is read as a
        // number and refused for its value, not for its form.
        QTest::newRow("two dashes") << "10--365p" << positive;
        // The maximum must have a letter, because the minimum and the stray may borrow it.
        QTest::newRow("no letter") << "10-365" << noLetter;
        QTest::newRow("a letter of L's") << "10-365h" << noLetter;
        QTest::newRow("plus alone") << "10-365p+" << noStray;
        QTest::newRow("more after") << "10-365p+15p x" << after;
        QTest::newRow("a second stray") << "10-365p+15p+2p" << after;
        QTest::newRow("zero minimum") << "0-365p" << positive;
        // A leading minus belongs to the number, so the minimum is -10 pF and the next dash
        // separates.
        QTest::newRow("negative minimum") << "-10-365p" << positive;
        // A stray that is typed must be above 0; a capacitor without stray is written by leaving
        // the plus out.
        QTest::newRow("zero stray") << "10-365p+0p" << positive;
        QTest::newRow("negative stray") << "10-365p+-2p" << positive;
        QTest::newRow("minimum above maximum") << "365-10p" << order;
        // Equal ends are refused too: the order is strict.
        QTest::newRow("minimum at maximum") << "10p-10p" << order;
        // The values decide and not the digits: 1 nF is 1000 pF, above 365 pF.
        QTest::newRow("a larger unit first") << "1n-365p" << order;
    }

    void capacitor_refusals()
    {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        const auto read = ReadTuningCapacitor(text);
        // The refusal is asked for before its reason is taken, since std::get throws on the other
        // alternative.
        QVERIFY(std::holds_alternative<Refusal>(read));
        QCOMPARE(std::get<Refusal>(read).reason, reason);
    }

    void capacitor_text()
    {
        // Ends in the same unit share it, written once after the maximum.
        QCOMPARE(TuningCapacitorText(TuningCapacitor{10E-12, 365E-12, 15E-12}, u"."),
                 u"Tuning capacitor 10\u2013365 pF with 15 pF stray"_qs);
        // 2.5 pF and 1 nF have different units, so both are written out. A stray of 0 is left out
        // of the sentence.
        QCOMPARE(TuningCapacitorText(TuningCapacitor{2.5E-12, 1E-9, 0}, u","),
                 u"Tuning capacitor 2,5 pF\u20131 nF"_qs);
        QCOMPARE(TuningCapacitorText(std::nullopt, u"."), u"No tuning capacitor"_qs);
    }

    // The band's ends written to five significant digits: the texts are the
    // model's figures, computed apart in 40-digit decimal arithmetic.
    void tuning_lines_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("stray");
        QTest::addColumn<double>("inductance");
        QTest::addColumn<Series>("series");
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QStringList>("lines");
        // The stray adds to both ends: 20 + 2 = 22 pF gives the lower frequency, 4 + 2 = 6 pF the
        // upper. The coil's tolerance enters by its root: 107.30 / √1.1 = 102.31 MHz and 205.47 /
        // √0.9 = 216.58 MHz.
        QTest::newRow("VHF, with stray")
            << 4E-12 << 20E-12 << 2E-12 << 100E-9 << Series::E12 << "."
            << QStringList{u"Tuning 4\u201320 pF with 2 pF stray: 107.30 MHz to 205.47 MHz"_qs,
                           u"With E12 coils (\u00B110 %): 102.31 MHz to 216.58 MHz"_qs};
        QTest::newRow("medium wave, no stray")
            << 10E-12 << 365E-12 << 0.0 << 237.3E-6 << Series::E12 << "."
            << QStringList{u"Tuning 10\u2013365 pF: 540.79 KHz to 3.2672 MHz"_qs,
                           u"With E12 coils (\u00B110 %): 515.62 KHz to 3.4439 MHz"_qs};
        // E6 stands for 20 %, so the ends are divided by √1.2 and √0.8: 50.329 becomes 45.944 and
        // 159.15 becomes 177.94.
        QTest::newRow("two units, decimal comma")
            << 100E-12 << 1E-9 << 0.0 << 10E-3 << Series::E6 << ","
            << QStringList{u"Tuning 100 pF\u20131 nF: 50,329 KHz to 159,15 KHz"_qs,
                           u"With E6 coils (\u00B120 %): 45,944 KHz to 177,94 KHz"_qs};
        // The stray of 0.5 uF takes the unit that puts it at 1 or above, 500 nF, while the range
        // stays in uF.
        QTest::newRow("audio, microfarads")
            << 1E-6 << 10E-6 << 0.5E-6 << 1E-3 << Series::E24 << "."
            << QStringList{u"Tuning 1\u201310 uF with 500 nF stray: 1.5532 KHz to 4.1094 KHz"_qs,
                           u"With E24 coils (\u00B15 %): 1.5158 KHz to 4.2161 KHz"_qs};
    }

    void tuning_lines()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, stray);
        QFETCH(double, inductance);
        QFETCH(Series, series);
        QFETCH(QString, decimalPoint);
        QFETCH(QStringList, lines);
        QCOMPARE(TuningLines({minimum, maximum, stray}, inductance, series, decimalPoint), lines);
    }

    void no_lines_without_a_frequency()
    {
        // With an inductance of 0 the product under the root is 0 and no frequency exists; the
        // answer is an empty list and not lines with infinities.
        QVERIFY(TuningLines({10E-12, 365E-12, 0}, 0, Series::E12, u".").isEmpty());
    }

    // The tuning lines follow the tolerance band among the result's figures.
    void among_the_figures()
    {
        FigureSource source{100E-9, 22E-12, 107.3E6, Series::E12, std::nullopt, std::nullopt};
        // The number of the other figures is counted and not written down, so a new figure
        // elsewhere does not break this test.
        const qsizetype without = ResultFigures(source, u".").size();
        source.tuning = TuningCapacitor{4E-12, 20E-12, 2E-12};
        const QStringList lines = ResultFigures(source, u".");
        // Exactly two lines are added, and the first of them stands at the old end of the list, so
        // they are the last two.
        QCOMPARE(lines.size(), without + 2);
        QCOMPARE(lines.at(without),
                 u"Tuning 4\u201320 pF with 2 pF stray: 107.30 MHz to 205.47 MHz"_qs);
    }

    void bands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Comma>("comma");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        const Comma point = Comma::EndsTheNumber;
        // Both frequencies carry their own prefix in these rows; the k is a factor of 1000.
        QTest::newRow("kilohertz") << "530k-1700k" << point << 530 * 1E3 << 1700 * 1E3;
        QTest::newRow("hertz and en dash")
            << "3.5 MHz \u2013 3.8 MHz" << point << 3.5 * 1E6 << 3.8 * 1E6;
        // Without a prefix the numbers are plain hertz.
        QTest::newRow("no prefix") << "50-60" << point << 50.0 << 60.0;
        QTest::newRow("decimal comma")
            << "7,0M-7,2M" << Comma::SeparatesTheFraction << 7.0 * 1E6 << 7.2 * 1E6;
    }

    void bands()
    {
        QFETCH(QString, text);
        QFETCH(Comma, comma);
        QFETCH(double, bottom);
        QFETCH(double, top);
        const auto read = ReadFrequencyBand(text, comma);
        // As with the capacitor, std::get needs the band to be the alternative held.
        QVERIFY(std::holds_alternative<FrequencyBand>(read));
        QCOMPARE(std::get<FrequencyBand>(read).bottom, bottom);
        QCOMPARE(std::get<FrequencyBand>(read).top, top);
    }

    void band_refusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        // One sentence answers whatever cannot be read as two frequencies, a negative bottom
        // included; the capacitor's refusals name the faulty part instead. The second reason is
        // for two readable frequencies in the wrong order.
        const QString asked = QStringLiteral("Type the band as bottom-top, such as 530k-1700k");
        const QString order = QStringLiteral("The band's bottom must be below its top");
        QTest::newRow("empty") << "" << asked;
        QTest::newRow("one frequency") << "530k" << asked;
        QTest::newRow("word") << "am-fm" << asked;
        QTest::newRow("no top") << "530k-" << asked;
        QTest::newRow("negative bottom") << "-530k-1700k" << asked;
        // Hz after the prefix is accepted, F is not.
        QTest::newRow("a unit of another kind") << "530kHz-1700kF" << asked;
        QTest::newRow("upside down") << "1700k-530k" << order;
        // 1M and 1000k are the same frequency, and a band needs a bottom strictly below its top.
        QTest::newRow("one point") << "1M-1000k" << order;
    }

    void band_refusals()
    {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        const auto read = ReadFrequencyBand(text);
        QVERIFY(std::holds_alternative<Refusal>(read));
        QCOMPARE(std::get<Refusal>(read).reason, reason);
    }

    // The coil, the band it tunes and the largest stray that still covers,
    // each against the model, and the sentence that tells them.
    void coverage_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("stray");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        QTest::addColumn<bool>("covered");
        QTest::addColumn<QString>("sentence");
        // The coil is fixed by the bottom and the largest total, 365 + 15 = 380 pF. The top
        // follows from the ratio of the totals: 530 × √(380 / 25) = 2066.3 kHz, above the 1700
        // asked for.
        QTest::newRow("medium wave covered")
            << 10E-12 << 365E-12 << 15E-12 << 530E3 << 1700E3 << true
            << u"237.30 uH tunes 530.00 KHz to 2.0663 MHz: it covers 530.00 KHz to 1.7000 MHz"_qs;
        // Stray flattens the ratio: 530 × √(405 / 50) = 1508.4 kHz falls short. The top needs a
        // ratio of (1700 / 530)² = 10.288, and (365 + s) / (10 + s) reaches it at s = 28.220 pF.
        QTest::newRow("too much stray")
            << 10E-12 << 365E-12 << 40E-12 << 530E3 << 1700E3 << false
            << u"222.66 uH tunes 530.00 KHz to 1.5084 MHz: the capacitor's ratio covers only up "
               "to 1.5084 MHz: at most 28.220 pF stray would cover 1.7000 MHz"_qs;
        QTest::newRow("a narrow band, no stray")
            << 10E-12 << 365E-12 << 0.0 << 3.5E6 << 3.8E6 << true
            << u"5.6651 uH tunes 3.5000 MHz to 21.145 MHz: it covers 3.5000 MHz to 3.8000 MHz"_qs;
        // A hundredfold span needs a capacitance ratio of 10000, and this capacitor has 36.5 even
        // with no stray. The coil of about 69.4 H is still written in mH, the largest unit for L.
        QTest::newRow("the ratio falls short")
            << 10E-12 << 365E-12 << 0.0 << 1E3 << 100E3 << false
            << u"69398.07 mH tunes 1.0000 KHz to 6.0415 KHz: the capacitor's ratio covers only "
               "up to 6.0415 KHz: even without stray it would not reach 100.00 KHz"_qs;
    }

    void coverage()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, stray);
        QFETCH(double, bottom);
        QFETCH(double, top);
        QFETCH(bool, covered);
        QFETCH(QString, sentence);
        const TuningCapacitor capacitor{minimum, maximum, stray};
        const std::optional<Coverage> coverage = CoverBand(capacitor, {bottom, top});
        QVERIFY(coverage);
        // The cast comes before the sum, which would otherwise be rounded to double and take the
        // model's extra digits away.
        const long double coil = ModelCoil(bottom, (long double)maximum + stray);
        // Rounding to double costs up to about 1.1E-16 of a value, so 1E-15 has room for a few
        // roundings and no more.
        CompareRelative(coverage->inductance, coil, 1E-15L);
        CompareRelative(coverage->bottom, bottom, 1E-15L);
        CompareRelative(coverage->top, ModelFrequency(coil, (long double)minimum + stray), 1E-15L);
        // Covered means that the top is reached or passed; equality counts.
        QCOMPARE(coverage->top >= top, covered);
        // The largest stray reaches the top just so, with its own coil.
        const long double largest = coverage->largestStray;
        // Above 0, the stray is put back into the model, where the new coil must give just the top
        // asked for. The bound is wider here than above, since the rounded stray goes through both
        // the coil and the frequency.
        if (largest > 0) {
            const long double itsCoil = ModelCoil(bottom, maximum + largest);
            CompareRelative(ModelFrequency(itsCoil, minimum + largest), top, 1E-12L);
        } else {
            // Otherwise the capacitor must fall short even with no stray at all.
            QVERIFY(ModelFrequency(ModelCoil(bottom, maximum), minimum) < top);
        }
        QCOMPARE(CoverageText(*coverage, u"."), sentence);
    }

    void coverage_with_a_comma()
    {
        const std::optional<Coverage> coverage =
            CoverBand({10E-12, 365E-12, 15E-12}, {530E3, 1700E3});
        QCOMPARE(
            CoverageText(*coverage, u","),
            u"237,30 uH tunes 530,00 KHz to 2,0663 MHz: it covers 530,00 KHz to 1,7000 MHz"_qs);
    }

    // A coil that a double holds in henries but not in millihenries.
    void a_coil_beyond_its_unit()
    {
        // The coil is 1 / ((2π × 65)² × 1E-311), about 6E305 H, which a double holds. Its
        // millihenries, about 6E308, are beyond the largest double of about 1.8E308, so the text
        // says inf while the coverage itself exists.
        const std::optional<Coverage> coverage = CoverBand({1E-312, 1E-311, 0}, {65, 1E28});
        QVERIFY(coverage);
        QVERIFY(CoverageText(*coverage, u".").startsWith(u"inf mH tunes 65.000 Hz to "));
    }

    // Here the coil in henries is itself beyond a double, about 2.5E897, and no coverage is given.
    void no_coil_beyond_a_double() { QVERIFY(!CoverBand({1E-300, 1E-299, 0}, {1E-300, 1E-299})); }

    // Eleven rows from the minimum to the maximum, each frequency within the
    // last of its six digits of the model's, in the locale's separator.
    void tuning_table_data() { AddSeparatorRows(); }

    void tuning_table()
    {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        // The separator comes from the locale by way of the program's own function and is checked
        // first, since the table below is written with it.
        const QString point = DecimalSeparator(QLocale(locale)).text().toString();
        QCOMPARE(point, separator);
        const TuningCapacitor capacitor{10E-12, 365E-12, 15E-12};
        const double coil = 237.3E-6;
        const QStringList rows = TuningTable(capacitor, coil, point).split(u'\n');
        // Each row ends in a line break, so split() leaves an empty text after the last one.
        QCOMPARE(rows.size(), 13); // the header, 11 rows and the empty text after the last
        QCOMPARE(rows.front(), u"C (pF)\tC with stray (pF)\tf (MHz)"_qs);
        QCOMPARE(rows.back(), QString());
        // The expected cells are written with a point and turned into the locale's form. The rows
        // step by (365 - 10) / 10 = 35.5 pF, which makes the second row 45.5 pF, and 60.5 pF with
        // the stray.
        QCOMPARE(rows.at(1), WithSeparator("10\t25\t2.06634", separator));
        QCOMPARE(rows.at(2), WithSeparator("45.5\t60.5\t1.32829", separator));
        QCOMPARE(rows.at(11), WithSeparator("365\t380\t0.530004", separator));
        for (int row = 1; row <= 11; ++row) {
            const QStringList cells = rows.at(row).split(u'\t');
            QCOMPARE(cells.size(), 3);
            // Row 1 is the minimum itself, so row - 1 steps have been taken: row 11 gives 10 + 10
            // × 35.5 = 365 pF.
            const long double farads = 10E-12L + (row - 1) * 35.5E-12L;
            CompareRelative(Cell(cells.at(0), separator) * 1E-12L, farads, 1E-12L);
            // Six significant digits are off by at most half a unit of the last: for 1.00000 that
            // is 5E-6 of the value, and less for larger leading digits.
            CompareRelative(Cell(cells.at(2), separator) * 1E6L,
                            ModelFrequency(coil, farads + 15E-12L), 5E-6L);
        }
    }

    // A decade either side of 100 uH in E12, 10 uH to 1 mH, with 10 nF.
    void standard_values_table_data() { AddSeparatorRows(); }

    void standard_values_table()
    {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        const QString point = DecimalSeparator(QLocale(locale)).text().toString();
        const QStringList rows =
            StandardValuesTable(Quantity::Inductance, Series::E12, 100E-6, 10E-9, point)
                .split(u'\n');
        // The header, two decades of twelve values with the closing 1000 uH, 25 in all, and the
        // empty text after the last line break.
        QCOMPARE(rows.size(), 1 + 25 + 1);
        QCOMPARE(rows.front(), u"L (uH)\tf (KHz)"_qs);
        QCOMPARE(rows.at(1), WithSeparator("10\t503.292", separator));
        QCOMPARE(rows.at(2), WithSeparator("12\t459.441", separator));
        // Twelve values make a decade, so 100 uH stands twelve rows after 10 uH. Ten times the
        // coil divides the frequency by √10: 503.292 becomes 159.155.
        QCOMPARE(rows.at(13), WithSeparator("100\t159.155", separator));
        QCOMPARE(rows.at(25), WithSeparator("1000\t50.3292", separator));
        for (int row = 1; row <= 25; ++row) {
            const QStringList cells = rows.at(row).split(u'\t');
            const long double henries = Cell(cells.at(0), separator) * 1E-6L;
            // The units are those of the header, uH and KHz; the bound is the rounding to six
            // digits, as in tuning_table().
            CompareRelative(Cell(cells.at(1), separator) * 1E3L, ModelFrequency(henries, 10E-9L),
                            5E-6L);
        }
    }

    void standard_values_table_of_capacitors()
    {
        // For capacitors the arguments swap their meaning: the third is the capacitance in the
        // middle of the table and the fourth the coil that stays fixed.
        const QStringList rows =
            StandardValuesTable(Quantity::Capacitance, Series::E6, 4.7E-9, 100E-6, u".")
                .split(u'\n');
        QCOMPARE(rows.front(), u"C (nF)\tf (KHz)"_qs);
        QCOMPARE(rows.at(1), u"0.47\t734.127"_qs);
        // The last entry is the empty text after the final line break, so the last value is one
        // before it. A hundred times 0.47 nF gives a tenth of the frequency.
        QCOMPARE(rows.at(rows.size() - 2), u"47\t73.4127"_qs);
    }
};

// Nothing here shows a window, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestTuningRange)
#include "test_tuning_range.moc"
