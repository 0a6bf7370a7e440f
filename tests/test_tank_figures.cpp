#include "calculator/frequency.h"
#include "calculator/tank_figures.h"

#include <QLocale>
#include <QTest>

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
        QTest::newRow("rounding reaches the next prefix")
            << 999.96 * 999.96 * 1E-6 << 1 * 1E-6 << "."
            << QStringList{u"Reactance of L and of C: 1.000 k\u03A9"_qs,
                           u"Angular frequency: 1.000 krad/s"_qs, u"Period: 6.283 ms"_qs};
        QTest::newRow("both negative")
            << -100 * 1E-6 << -1.5 * 1E-9 << "."
            << QStringList{u"Reactance of L and of C: 258.2 \u03A9"_qs,
                           u"Angular frequency: 2.582 Mrad/s"_qs, u"Period: 2.433 \u00B5s"_qs};
        QTest::newRow("beyond the prefixes")
            << 1e30 << 1e-30 << "."
            << QStringList{u"Reactance of L and of C: 1000000 Y\u03A9"_qs,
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
        QTest::newRow("below 1") << 0.0050329212104487 << "0.005032921210";
        QTest::newRow("more digits than ten") << 5032921210449.97 << "5032921210000";
        QTest::newRow("rounded") << 159154.94309189535 << "159154.9431";
    }

    void hertz()
    {
        QFETCH(double, frequency);
        QFETCH(QString, text);
        QCOMPARE(HertzText(frequency, DecimalSeparator(QLocale::c())), text);
    }
};

QTEST_GUILESS_MAIN(TestTankFigures)
#include "test_tank_figures.moc"
