/*
 * Checks how a typed resistance is read: as a number of ohms, or as a refusal that carries the
 * reason to show. One pair of slots lists texts that must give a number, the other texts that must
 * be refused. Both pass the text together with the meaning of a comma to the same function, whose
 * result is a variant, so a test first asks which alternative it holds and then looks inside.
 */
#include "calculator/series_resistance.h"

#include <QTest>

// Lets the enumeration travel through the test table, whose columns are stored and fetched by way
// of Qt's meta-types.
Q_DECLARE_METATYPE(Comma)

class TestSeriesResistance : public QObject
{
    Q_OBJECT

private slots:
    void resistances_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Comma>("comma");
        QTest::addColumn<double>("ohms");
        const Comma point = Comma::EndsTheNumber;
        const Comma comma = Comma::SeparatesTheFraction;
        QTest::newRow("whole ohms") << "10" << point << 10.0;
        QTest::newRow("fraction") << "2.2" << point << 2.2;
        // Case decides between m and M: 150m is 0.15 ohms, while 1M is a million. For kilo it does
        // not matter, so k and K read alike.
        QTest::newRow("milli") << "150m" << point << 150 * 1E-3;
        QTest::newRow("kilo") << "1k" << point << 1 * 1E3;
        QTest::newRow("capital K is kilo") << "4.7K" << point << 4.7 * 1E3;
        QTest::newRow("mega") << "1M" << point << 1 * 1E6;
        QTest::newRow("omega after a blank") << "4.7 \u03A9" << point << 4.7;
        QTest::newRow("omega at once") << "4.7\u03A9" << point << 4.7;
        QTest::newRow("the ohm sign") << "4.7 \u2126" << point << 4.7;
        QTest::newRow("prefix and omega") << "2.2 k\u03A9" << point << 2.2 * 1E3;
        QTest::newRow("ohm in words") << "10 ohm" << point << 10.0;
        QTest::newRow("ohm in any case") << "1 kOhm" << point << 1 * 1E3;
        QTest::newRow("milli ohm") << "150mohm" << point << 150 * 1E-3;
        QTest::newRow("blanks around") << "  10 k  " << point << 10 * 1E3;
        QTest::newRow("exponent") << "1e3" << point << 1e3;
        QTest::newRow("plus sign") << "+3.3" << point << 3.3;
        QTest::newRow("zero takes it away") << "0" << point << 0.0;
        QTest::newRow("zero ohms") << "0 \u03A9" << point << 0.0;
        // Must come back as plain 0. A comparison cannot tell -0.0 from 0.0, which is why the test
        // also looks at the sign bit.
        QTest::newRow("minus zero") << "-0" << point << 0.0;
        QTest::newRow("decimal comma") << "4,7 \u03A9" << comma << 4.7;
        // Reading a comma as the separator does not shut out the point: both separate a fraction
        // in that mode.
        QTest::newRow("a point where a comma is read") << "4.7k" << comma << 4.7 * 1E3;
        QTest::newRow("ohms") << "10 ohms" << point << 10.0;
        QTest::newRow("Ohms, as the hint says") << "10 Ohms" << point << 10.0;
        QTest::newRow("OHMS") << "2.2kOHMS" << point << 2.2 * 1E3;
        QTest::newRow("micro sign") << "150\u00B5" << point << 150 * 1E-6;
        QTest::newRow("Greek mu") << "150 \u03BC\u03A9" << point << 150 * 1E-6;
        // The codes of IEC 60062.
        QTest::newRow("4k7") << "4k7" << point << 4.7 * 1E3;
        QTest::newRow("4K7") << "4K7" << point << 4.7 * 1E3;
        QTest::newRow("10R") << "10R" << point << 10.0;
        // The letter stands where the separator would, so R47 is 0.47 with no digit in front. That
        // is allowed for R with digits after it, not for R alone, which is refused below.
        QTest::newRow("R47") << "R47" << point << 0.47;
        QTest::newRow("1R5") << "1R5" << point << 1.5;
        QTest::newRow("1M5") << "1M5" << point << 1.5 * 1E6;
        QTest::newRow("4m7") << "4m7" << point << 4.7 * 1E-3;
        // Two digits may follow the letter: 2k21 is 2.21 * 1E3 = 2210 ohms. A third digit is
        // refused, as 4k700 shows below.
        QTest::newRow("two digits after the letter") << "2k21" << point << 2.21 * 1E3;
        QTest::newRow("a code and its unit") << "4k7 \u03A9" << point << 4.7 * 1E3;
        QTest::newRow("a code in blanks") << " 4k7 " << comma << 4.7 * 1E3;
    }

    void resistances()
    {
        QFETCH(QString, text);
        QFETCH(Comma, comma);
        QFETCH(double, ohms);
        const auto read = SeriesResistance(text, comma);
        // Asked first, since std::get throws when the variant holds the other alternative.
        QVERIFY(std::holds_alternative<double>(read));
        QCOMPARE(std::get<double>(read), ohms);
        QVERIFY(!std::signbit(std::get<double>(read)));
    }

    // Each refusal says what is wrong with the text.
    void refusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Comma>("comma");
        QTest::addColumn<QString>("reason");
        const Comma point = Comma::EndsTheNumber;
        // The reasons are compared word for word, so a change of wording in the program has to be
        // made here too.
        const QString none = QStringLiteral("Type the resistance in ohms, or 0 for none");
        const QString noNumber = QStringLiteral("A resistance begins with a number of ohms");
        const QString after = QStringLiteral("Only \u00B5, m, k or M and then \u03A9 or ohm may "
                                             "follow the number, or write a code such as 4k7");
        const QString tooSmall = QStringLiteral("That resistance is too small to compute with");
        const QString tooLarge = QStringLiteral("That resistance is too large to compute with");
        const QString negative = QStringLiteral("A resistance cannot be negative; 0 takes it away");
        QTest::newRow("empty") << "" << point << none;
        QTest::newRow("blanks") << "   " << point << none;
        QTest::newRow("word") << "abc" << point << noNumber;
        QTest::newRow("unit alone") << "\u03A9" << point << noNumber;
        QTest::newRow("prefix alone") << "k" << point << noNumber;
        QTest::newRow("negative") << "-10" << point << negative;
        QTest::newRow("negative kilo") << "-1k" << point << negative;
        QTest::newRow("giga is no prefix here") << "1G" << point << after;
        QTest::newRow("u is no prefix here") << "5u" << point << after;
        QTest::newRow("two prefixes") << "1 kk" << point << after;
        QTest::newRow("blank inside the unit") << "1 k \u03A9" << point << after;
        QTest::newRow("more after the unit") << "10 ohmss" << point << after;
        QTest::newRow("a diode's name") << "1N4148" << point << after;
        QTest::newRow("three digits after the letter") << "4k700" << point << after;
        QTest::newRow("a letter alone") << "R" << point << noNumber;
        QTest::newRow("a unit after R") << "10R ohm" << point << after;
        QTest::newRow("two code letters") << "4k7k" << point << after;
        // Refused for its form and not as negative: a code takes no sign, whereas -1k is read as a
        // number first and then refused for being below 0.
        QTest::newRow("a sign before a code") << "-4k7" << point << after;
        QTest::newRow("beyond a double, no prefix") << "1e400" << point << tooLarge;
        QTest::newRow("beyond a double, milli") << "1e400m" << point << tooLarge;
        QTest::newRow("rounds to 0") << "1e-400" << point << tooSmall;
        // The number is already 0 as a double before milli is applied, yet it counts as too small
        // and not as the 0 that takes the resistance away.
        QTest::newRow("rounds to 0 in milli") << "1e-330m" << point << tooSmall;
        // Not 0, but below the smallest normal double of about 2.2e-308, where a double keeps
        // fewer significant digits.
        QTest::newRow("fewer digits than written") << "1e-310" << point << tooSmall;
        QTest::newRow("a unit of another kind") << "10 Hz" << point << after;
        QTest::newRow("a comma that ends the number") << "4,7" << point << after;
        QTest::newRow("a second separator") << "4,7,1" << Comma::SeparatesTheFraction << after;
        // The number alone fits into a double; times 1E6 it would be 1e314, which does not. The
        // product has to be checked as well as the number.
        QTest::newRow("beyond a double") << "1e308M" << point << tooLarge;
        QTest::newRow("a code beyond a double") << QString(400, u'9') + "k7" << point << tooLarge;
    }

    void refusals()
    {
        QFETCH(QString, text);
        QFETCH(Comma, comma);
        QFETCH(QString, reason);
        const auto read = SeriesResistance(text, comma);
        QVERIFY(std::holds_alternative<Refusal>(read));
        QCOMPARE(std::get<Refusal>(read).reason, reason);
    }
};

// Starts a QCoreApplication without a GUI, so these tests need no display.
QTEST_GUILESS_MAIN(TestSeriesResistance)
#include "test_series_resistance.moc"
