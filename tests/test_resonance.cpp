/*
 * Checks which pairs of inductance and capacitance yield a resonance, and what the program writes
 * about one. The data slots fill rows that Qt Test hands to the slot of the same name without
 * _data, one call a row. The first pair of slots looks at the numbers; the second feeds a computed
 * resonance into the summary and the details and compares whole texts, once with a point and once
 * with a comma.
 */
#include "calculator/resonance.h"
#include "calculator/tolerance_band.h"

#include <QTest>

#include <limits>
#include <optional>

class TestResonance : public QObject
{
    Q_OBJECT

private slots:
    void a_result_needs_a_positive_finite_product_data()
    {
        QTest::addColumn<double>("inductance");
        QTest::addColumn<double>("capacitance");
        QTest::addColumn<bool>("result");
        // The product is 1E-12 and its root 1E-6, so 1 / (2 pi 1E-6) gives the 159154.94 Hz that
        // the test expects. The negative pair below has the same product and so the same
        // frequency.
        QTest::newRow("100 uH, 10 nF") << 100 * 1E-6 << 10 * 1E-9 << true;
        QTest::newRow("both negative") << -100 * 1E-6 << -10 * 1E-9 << true;
        QTest::newRow("no value yet") << 100 * 1E-6 << 0.0 << false;
        QTest::newRow("opposite signs") << -100 * 1E-6 << 10 * 1E-9 << false;
        // The product 1E400 overflows to infinity, and the 1E-400 of the next row underflows to 0,
        // though the factors themselves are finite and positive.
        QTest::newRow("beyond a double") << 1E200 << 1E200 << false;
        QTest::newRow("below a double") << 1E-200 << 1E-200 << false;
    }

    void a_result_needs_a_positive_finite_product()
    {
        QFETCH(double, inductance);
        QFETCH(double, capacitance);
        QFETCH(bool, result);
        const std::optional<Resonance> resonance = ResonanceOf(inductance, capacitance);
        QCOMPARE(resonance.has_value(), result);
        if (!resonance)
            return;
        QCOMPARE(resonance->inductance, inductance);
        QCOMPARE(resonance->capacitance, capacitance);
        QCOMPARE(resonance->frequency, 159154.94309193554);
    }

    // The tooltip's text, which Ctrl+I says, and the copied details, every
    // figure with the separator.
    void the_texts_of_a_result_data()
    {
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("details");
        // The band's own text is the tolerance band's test's to write.
        const auto figures = [](QStringView decimalPoint) {
            QStringList lines{"Reactance of L and of C: 258.2 \u03A9",
                              "Angular frequency: 2.582 Mrad/s", "Period: 2.433 \u00B5s",
                              "Wavelength: 729.5 m, a quarter 182.4 m",
                              "Q 25.8, bandwidth 15.915 KHz"};
            lines.replaceInStrings(u".", decimalPoint);
            const double frequency = ResonanceOf(100 * 1E-6, 1.5 * 1E-9)->frequency;
            // Inserted after the separators are replaced, because the band's text is given the
            // separator itself. Index 4 puts it between the wavelength and the Q line.
            lines.insert(4, ToleranceBandText(Series::E12, frequency, decimalPoint));
            return lines.join(u'\n');
        };
        QTest::newRow("point") << "."
                               << "Computed from 100 uH, 1.5 nF and 10.00 \u03A9\n" + figures(u".")
                               << "Computed from 100 uH, 1.5 nF and 10.00 \u03A9\n410.94 KHz\n"
                                      + figures(u".");
        QTest::newRow("comma") << ","
                               << "Computed from 100 uH, 1,5 nF and 10,00 \u03A9\n" + figures(u",")
                               << "Computed from 100 uH, 1,5 nF and 10,00 \u03A9\n410,94 KHz\n"
                                      + figures(u",");
    }

    void the_texts_of_a_result()
    {
        QFETCH(QString, decimalPoint);
        QFETCH(QString, summary);
        QFETCH(QString, details);
        const std::optional<Resonance> resonance = ResonanceOf(100 * 1E-6, 1.5 * 1E-9);
        QVERIFY(resonance);
        // With 10 ohms in series, Q is the reactance over the resistance, 258.2 / 10 = 25.8, and
        // the bandwidth is 410.94 / 25.82 = 15.915 KHz.
        const FigureSource source{
            resonance->inductance, resonance->capacitance, resonance->frequency, Series::E12, 10.0,
            std::nullopt};
        QCOMPARE(ResonanceSummary(source, decimalPoint), summary);
        QCOMPARE(ResonanceDetails(source, decimalPoint), details);
    }
};

QTEST_MAIN(TestResonance)
#include "test_resonance.moc"
