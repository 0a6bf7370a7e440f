/*
 * Checks the line that tells the user how a typed target frequency or series resistance will be
 * read. Each table row gives a text, a locale and the expected echo, and a short test body makes
 * the one call and the comparison. The two functions differ on input they cannot use: the target's
 * echo is then an empty optional, while the resistance's is a text that says what to type or what
 * is wrong.
 */
#include "calculator/entry_echo.h"

#include <QLocale>
#include <QTest>

#include <optional>

// Lets a test column and QFETCH carry the optional by its type. The macro has to stand outside any
// namespace and ahead of the first use of the type.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

DecimalSeparator In(const char *locale)
{
    return DecimalSeparator(QLocale(QLatin1StringView(locale)));
}

} // namespace

// What an entry says, while it is typed, of how its text will be read.
class TestEntryEcho : public QObject
{
    Q_OBJECT

private slots:
    void targets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<std::optional<QString>>("echo");
        // Wraps the text in the exact type of the column; a bare literal would be streamed as a
        // QString and not match it.
        const auto echo = [](const char *text) { return std::optional(QString::fromUtf8(text)); };
        // The case of the letter decides between milli and mega, while that of "hz" does not
        // matter. For kilo both k and K are taken.
        QTest::newRow("milli, though MHz was meant") << "7.1 mhz"
                                                     << "C" << echo("7.1 millihertz");
        QTest::newRow("mega") << "7.1M"
                              << "C" << echo("7.1 megahertz");
        QTest::newRow("kilo") << "455k"
                              << "C" << echo("455 kilohertz");
        QTest::newRow("capital K") << "455 KHz"
                                   << "C" << echo("455 kilohertz");
        QTest::newRow("giga") << "1G"
                              << "C" << echo("1 gigahertz");
        QTest::newRow("hertz") << "50"
                               << "C" << echo("50 hertz");
        // The micro sign U+00B5 and the Greek mu U+03BC look alike but are different characters,
        // and keyboards produce either, so both have a row.
        QTest::newRow("micro sign") << "10\u00B5"
                                    << "C" << echo("10 microhertz");
        QTest::newRow("Greek mu") << "10\u03BC"
                                  << "C" << echo("10 microhertz");
        QTest::newRow("no-break space") << "455\u00A0k"
                                        << "C" << echo("455 kilohertz");
        QTest::newRow("decimal comma") << "455,5k"
                                       << "de_DE" << echo("455,5 kilohertz");
        // A point is read even where the locale writes a comma, and the echo then shows the comma.
        // The reverse does not hold: under C the comma in the next row ends the number, and there
        // is no echo.
        QTest::newRow("a point in a comma's locale") << "7.1M"
                                                     << "de_DE" << echo("7,1 megahertz");
        QTest::newRow("a comma that ends the number") << "455,5k"
                                                      << "C" << std::optional<QString>();
        QTest::newRow("unknown prefix") << "455 x"
                                        << "C" << std::optional<QString>();
        QTest::newRow("u is no prefix") << "5u"
                                        << "C" << std::optional<QString>();
        QTest::newRow("nothing yet") << ""
                                     << "C" << std::optional<QString>();
        QTest::newRow("zero") << "0"
                              << "C" << std::optional<QString>();
    }

    void targets()
    {
        QFETCH(QString, text);
        QFETCH(QString, locale);
        QFETCH(std::optional<QString>, echo);
        // An empty optional equals only another empty one, so the rows without an echo would also
        // fail on an optional that holds an empty text.
        QCOMPARE(TargetFrequencyEcho(text, In(qPrintable(locale))), echo);
    }

    void resistances_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("echo");
        // The letter stands in the place of the decimal point, so 4k7 is 4.7 k. With nothing in
        // front of it, as in R47, the whole part is 0.
        QTest::newRow("4k7") << "4k7"
                             << "C"
                             << "4.7 kilohms";
        QTest::newRow("4k7 with a comma") << "4k7"
                                          << "fr_FR"
                                          << "4,7 kilohms";
        QTest::newRow("10R") << "10R"
                             << "C"
                             << "10 ohms";
        QTest::newRow("R47") << "R47"
                             << "C"
                             << "0.47 ohms";
        QTest::newRow("1M5") << "1M5"
                             << "C"
                             << "1.5 megohms";
        // The singular goes with exactly 1, in ohms or kilohms; 0, 0.47 and 1.5 take the plural.
        QTest::newRow("one ohm") << "1"
                                 << "C"
                                 << "1 ohm";
        QTest::newRow("one kilohm") << "1k"
                                    << "C"
                                    << "1 kilohm";
        QTest::newRow("milli") << "150m"
                               << "C"
                               << "150 milliohms";
        QTest::newRow("micro") << "150\u00B5\u03A9"
                               << "C"
                               << "150 microhms";
        QTest::newRow("ohms in words") << "10 Ohms"
                                       << "C"
                                       << "10 ohms";
        QTest::newRow("decimal comma") << "4,7\u00A0\u03A9"
                                       << "de_DE"
                                       << "4,7 ohms";
        QTest::newRow("none") << "0"
                              << "C"
                              << "0 ohms";
        // The sign of a negative zero is dropped from the echo.
        QTest::newRow("minus zero") << "-0"
                                    << "C"
                                    << "0 ohms";
        // This has the shape of a code such as 4k7, but N is none of its letters, so the echo
        // lists what may follow the number.
        QTest::newRow("a diode") << "1N4148"
                                 << "C"
                                 << "Only \u00B5, m, k or M and then \u03A9 or ohm may follow the "
                                    "number, or write a code such as 4k7";
        QTest::newRow("nothing yet") << ""
                                     << "C"
                                     << "Type the resistance in ohms, or 0 for none";
        // 1e-400 lies below the smallest double, about 4.9E-324, and turns into 0. It gets a
        // message of its own, because a typed 0 means no resistance.
        QTest::newRow("rounds to 0") << "1e-400"
                                     << "C"
                                     << "That resistance is too small to compute with";
    }

    void resistances()
    {
        QFETCH(QString, text);
        QFETCH(QString, locale);
        QFETCH(QString, echo);
        QCOMPARE(SeriesResistanceEcho(text, In(qPrintable(locale))), echo);
    }
};

QTEST_GUILESS_MAIN(TestEntryEcho)
#include "test_entry_echo.moc"
