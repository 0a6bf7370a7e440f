/*
 * Checks the text of the lines shown for a tank: reactance, angular frequency and period, the
 * frequency in hertz, wavelength, tolerance band and quality. Tests come in pairs, a _data slot
 * that fills a table and a slot of the same stem that Qt Test runs once for each row. Many rows
 * rest on 100 uH and 10 nF, so one tank can be followed through several lines. The last pair
 * checks the order in which ResultFigures joins the lines.
 */
#include "calculator/frequency.h"
#include "calculator/quality.h"
#include "calculator/result_figures.h"
#include "calculator/tank_figures.h"
#include "calculator/tolerance_band.h"
#include "calculator/wavelength.h"

#include <QLocale>
#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(Series)
Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<Quantity>)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestTankFigures : public QObject
{
    Q_OBJECT

private slots:
    void figures_data()
    {
        QTest::addColumn<double>("inductance");
        QTest::addColumn<double>("capacitance");
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QStringList>("figures");
        // The reactance is sqrt(L/C) = sqrt(66667) = 258.2 ohms, the angular frequency 1/sqrt(L·C)
        // = 2.582e6 rad/s and the period 2π/2.582e6 = 2.433e-6 s, each to four significant digits.
        QTest::newRow("100 uH, 1.5 nF")
            << 100 * 1E-6 << 1.5 * 1E-9 << "."
            << QStringList{u"Reactance of L and of C: 258.2 \u03A9"_qs,
                           u"Angular frequency: 2.582 Mrad/s"_qs, u"Period: 2.433 \u00B5s"_qs};
        QTest::newRow("trailing zeros kept, decimal comma")
            << 100 * 1E-6 << 10 * 1E-9 << ","
            << QStringList{u"Reactance of L and of C: 100,0 \u03A9"_qs,
                           u"Angular frequency: 1,000 Mrad/s"_qs, u"Period: 6,283 \u00B5s"_qs};
        QTest::newRow("milli and kilo")
            << 1000 * 1E-3 << 1 * 1E-6 << "."
            << QStringList{u"Reactance of L and of C: 1.000 k\u03A9"_qs,
                           u"Angular frequency: 1.000 krad/s"_qs, u"Period: 6.283 ms"_qs};
        QTest::newRow("milli ohms")
            << 1 * 1E-6 << 1000 * 1E-3 << "."
            << QStringList{u"Reactance of L and of C: 1.000 m\u03A9"_qs,
                           u"Angular frequency: 1.000 krad/s"_qs, u"Period: 6.283 ms"_qs};
        // sqrt(L/C) is 999.96 ohms, which four digits round to 1000. The prefix has to fit the
        // rounded number, giving 1.000 with a k and not 1000 without one.
        QTest::newRow("rounding reaches the next prefix")
            << 999.96 * 999.96 * 1E-6 << 1 * 1E-6 << "."
            << QStringList{u"Reactance of L and of C: 1.000 k\u03A9"_qs,
                           u"Angular frequency: 1.000 krad/s"_qs, u"Period: 6.283 ms"_qs};
        // The signs cancel in L·C and in L/C, so the lines match those of the first row.
        QTest::newRow("both negative")
            << -100 * 1E-6 << -1.5 * 1E-9 << "."
            << QStringList{u"Reactance of L and of C: 258.2 \u03A9"_qs,
                           u"Angular frequency: 2.582 Mrad/s"_qs, u"Period: 2.433 \u00B5s"_qs};
        // sqrt(1e30/1e-30) is 1e30 ohms, too large for a prefix, so an exponent takes its place.
        // L·C is 1, hence 1 rad/s.
        QTest::newRow("beyond the prefixes")
            << 1e30 << 1e-30 << "."
            << QStringList{u"Reactance of L and of C: 1.000E30 \u03A9"_qs,
                           u"Angular frequency: 1.000 rad/s"_qs, u"Period: 6.283 s"_qs};
    }

    void figures()
    {
        QFETCH(double, inductance);
        QFETCH(double, capacitance);
        QFETCH(QString, decimalPoint);
        QFETCH(QStringList, figures);
        const std::optional<double> frequency = ResonantFrequency(inductance, capacitance);
        QVERIFY(frequency);
        QCOMPARE(TankFigures(inductance, capacitance, *frequency, decimalPoint), figures);
    }

    void hertz_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<QString>("text");
        QTest::newRow("KHz") << *ResonantFrequency(100 * 1E-6, 1.5 * 1E-9) << "410936.2960";
        QTest::newRow("trailing zeros kept") << 1.5 << "1.500000000";
        QTest::newRow("whole") << 1E9 << "1000000000";
        // The ten significant digits count from the first one that isn't 0, here the 5.
        QTest::newRow("below 1") << 0.0050329212104487 << "0.005032921210";
        // Ten digits are kept and the places up to the point are filled with zeros, rather than
        // switching to an exponent.
        QTest::newRow("more digits than ten") << 5032921210449.97 << "5032921210000";
        QTest::newRow("rounded") << 159154.94309189535 << "159154.9431";
    }

    void hertz()
    {
        QFETCH(double, frequency);
        QFETCH(QString, text);
        QCOMPARE(HertzText(frequency, DecimalSeparator(QLocale::c())), text);
    }

    void wavelength_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QString>("text");
        // The speed of light over 159155 Hz is 1884 m, and a quarter of that 470.9 m. The two
        // lengths choose their prefixes separately, so km and m can stand in one line.
        QTest::newRow("100 uH, 10 nF") << *ResonantFrequency(100 * 1E-6, 10 * 1E-9) << "."
                                       << "Wavelength: 1.884 km, a quarter 470.9 m";
        QTest::newRow("mains") << 50.0 << "."
                               << "Wavelength: 5.996 Mm, a quarter 1.499 Mm";
        QTest::newRow("the 40 m band, decimal comma") << 7.1 * 1E6 << ","
                                                      << "Wavelength: 42,22 m, a quarter 10,56 m";
        QTest::newRow("a gigahertz") << 1E9 << "."
                                     << "Wavelength: 299.8 mm, a quarter 74.95 mm";
        QTest::newRow("a terahertz") << 1E12 << "."
                                     << "Wavelength: 299.8 \u00B5m, a quarter 74.95 \u00B5m";
    }

    void wavelength()
    {
        QFETCH(double, frequency);
        QFETCH(QString, decimalPoint);
        QFETCH(QString, text);
        QCOMPARE(WavelengthText(frequency, decimalPoint), text);
    }

    void tolerance_band_data()
    {
        QTest::addColumn<Series>("series");
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QString>("text");
        // Both parts are off by the same share, so the frequency is divided by 1 plus or minus the
        // tolerance: 159.15/1.2 = 132.63 and 159.15/0.8 = 198.94. The band therefore reaches
        // further up than down.
        QTest::newRow("E6") << Series::E6 << "."
                            << "With E6 parts (\u00B120 %): 132.63 KHz to 198.94 KHz";
        QTest::newRow("E12") << Series::E12 << "."
                             << "With E12 parts (\u00B110 %): 144.69 KHz to 176.84 KHz";
        QTest::newRow("E24") << Series::E24 << "."
                             << "With E24 parts (\u00B15 %): 151.58 KHz to 167.53 KHz";
        QTest::newRow("E48") << Series::E48 << "."
                             << "With E48 parts (\u00B12 %): 156.03 KHz to 162.40 KHz";
        QTest::newRow("E96") << Series::E96 << "."
                             << "With E96 parts (\u00B11 %): 157.58 KHz to 160.76 KHz";
        QTest::newRow("E12, decimal comma")
            << Series::E12 << ","
            << "With E12 parts (\u00B110 %): 144,69 KHz to 176,84 KHz";
    }

    // For 100 uH and 10 nF.
    void tolerance_band()
    {
        QFETCH(Series, series);
        QFETCH(QString, decimalPoint);
        QFETCH(QString, text);
        const double frequency = *ResonantFrequency(100 * 1E-6, 10 * 1E-9);
        QCOMPARE(ToleranceBandText(series, frequency, decimalPoint), text);
    }

    void quality_data()
    {
        QTest::addColumn<double>("resistance");
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<std::optional<QString>>("text");
        // A row's value must have the type its column was declared with, so the literal is wrapped
        // as an optional QString.
        const auto line = [](const char *text) { return std::optional(QString::fromUtf8(text)); };
        const std::optional<QString> none;
        // Q is X/R = 100/10 = 10, and the bandwidth is f/Q = 159.155 KHz/10.
        QTest::newRow("10 ohms") << 10.0 << "." << line("Q 10.0, bandwidth 15.915 KHz");
        QTest::newRow("decimal comma") << 10.0 << "," << line("Q 10,0, bandwidth 15,915 KHz");
        QTest::newRow("an ohm") << 1.0 << "." << line("Q 100, bandwidth 1.5915 KHz");
        QTest::newRow("milli ohms") << 150 * 1E-3 << "." << line("Q 667, bandwidth 238.73 Hz");
        QTest::newRow("R as large as X") << 100.0 << "." << line("Q 1.00, bandwidth 159.15 KHz");
        QTest::newRow("R larger than X") << 150.0 << "." << line("Q 0.667, bandwidth 238.73 KHz");
        // Q is exactly 0.5, the lowest that still gets a bandwidth; a larger R gets the damped
        // text instead.
        QTest::newRow("R twice X, still ringing")
            << 200.0 << "." << line("Q 0.500, bandwidth 318.31 KHz");
        QTest::newRow("R beyond twice X")
            << 250.0 << "." << line("Q under 0.5: too damped to ring, no bandwidth");
        QTest::newRow("a megohm, decimal comma")
            << 1E6 << "," << line("Q under 0,5: too damped to ring, no bandwidth");
        // 100/100.1e-6 is 999001, rounded to three digits but still written out in full. From a
        // million on, as in the next row, an exponent takes over.
        QTest::newRow("Q just below a million")
            << 100.1 * 1E-6 << "." << line("Q 999000, bandwidth 0.15931 Hz");
        QTest::newRow("Q of a million")
            << 100 * 1E-6 << "." << line("Q 1.00E6, bandwidth 0.15915 Hz");
        QTest::newRow("R of 1e-300, decimal comma")
            << 1e-300 << "," << line("Q 1,00E302, bandwidth 1,592E-297 Hz");
        // From here on no line is given: Q = X/R needs an R that is positive and finite.
        QTest::newRow("R = 0") << 0.0 << "." << none;
        QTest::newRow("negative R") << -10.0 << "." << none;
        QTest::newRow("infinite R") << std::numeric_limits<double>::infinity() << "." << none;
        // The smallest positive double is a finite R above 0, but 100 divided by it overflows to
        // infinity.
        QTest::newRow("Q beyond a double")
            << std::numeric_limits<double>::denorm_min() << "." << none;
    }

    // A reactance of 100 ohms, as 100 uH and 10 nF have at 159.15 KHz.
    void quality()
    {
        QFETCH(double, resistance);
        QFETCH(QString, decimalPoint);
        QFETCH(std::optional<QString>, text);
        const double frequency = *ResonantFrequency(100 * 1E-6, 10 * 1E-9);
        // The reactance is passed as a round 100, so a row's Q follows from R alone.
        QCOMPARE(QualityText(100, frequency, resistance, decimalPoint), text);
    }

    // The lines after those of TankFigures, for 100 uH and a capacitance, but
    // for the tolerance band's, which comes second.
    void all_figures_data()
    {
        QTest::addColumn<double>("capacitance");
        QTest::addColumn<Series>("series");
        QTest::addColumn<std::optional<double>>("resistance");
        QTest::addColumn<std::optional<Quantity>>("solved");
        QTest::addColumn<QStringList>("lines");
        const std::optional<double> noResistance;
        const std::optional<Quantity> notSolved;
        // The capacitance that resonates with 100 uH at 455 KHz, 1.2235 nF, which is no E12 value.
        const double solvedFor455k = 1 / ((TwoPi * 455E3) * (TwoPi * 455E3) * 100E-6);
        QTest::newRow("typed values") << 10 * 1E-9 << Series::E12 << noResistance << notSolved
                                      << QStringList{"Wavelength: 1.884 km, a quarter 470.9 m"};
        QTest::newRow("a resistance set")
            << 10 * 1E-9 << Series::E24 << std::optional(10.0) << notSolved
            << QStringList{"Wavelength: 1.884 km, a quarter 470.9 m",
                           "Q 10.0, bandwidth 15.915 KHz"};
        // X is sqrt(100e-6/1.2235e-9) = 285.9 ohms, so Q is 28.6. The bandwidth equals that of the
        // row above because f/Q reduces to R/(2π·L), which leaves C out. The nearest part falls
        // 23.5 pF short of the solution; 22 pF in parallel brings the sum to 1.222 nF and the
        // frequency from 459.44 down to 455.29 KHz.
        QTest::newRow("C solved, a resistance set")
            << solvedFor455k << Series::E12 << std::optional(10.0)
            << std::optional(Quantity::Capacitance)
            << QStringList{"Wavelength: 658.9 m, a quarter 164.7 m", "Q 28.6, bandwidth 15.915 KHz",
                           "Nearest E12 part, 1.2 nF: 459.44 KHz",
                           "1.2 nF and 22 pF in parallel: 455.29 KHz"};
        // 100 uH is itself an E12 value, so the nearest part gives the tank's own frequency, and
        // no line for a pair of parts is expected.
        QTest::newRow("L solved") << 1.2 * 1E-9 << Series::E12 << noResistance
                                  << std::optional(Quantity::Inductance)
                                  << QStringList{"Wavelength: 652.5 m, a quarter 163.1 m",
                                                 "Nearest E12 part, 100 uH: 459.44 KHz"};
    }

    void all_figures()
    {
        QFETCH(double, capacitance);
        QFETCH(Series, series);
        QFETCH(std::optional<double>, resistance);
        QFETCH(std::optional<Quantity>, solved);
        QFETCH(QStringList, lines);
        const double inductance = 100 * 1E-6;
        const double frequency = *ResonantFrequency(inductance, capacitance);
        // The braced values go by position, and the first three are doubles, so swapping two of
        // them would still compile.
        const QStringList figures =
            ResultFigures({inductance, capacitance, frequency, series, resistance, solved}, u".");
        const QStringList tank = TankFigures(inductance, capacitance, frequency, u".");
        QCOMPARE(figures.mid(0, tank.size()), tank);
        // The band's line follows from the row's series and frequency, so it is put in here and
        // not kept in the table. Index 1 places it after the wavelength and before a quality line;
        // in a list of one line it is simply appended.
        lines.insert(1, ToleranceBandText(series, frequency, u"."));
        QCOMPARE(figures.mid(tank.size()), lines);
    }
};

QTEST_GUILESS_MAIN(TestTankFigures)
#include "test_tank_figures.moc"
