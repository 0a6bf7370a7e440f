/*
 * Runs the functions that write numbers once per locale and compares each text with a literal
 * whose point is replaced by the locale's separator. A second test goes the other way and reads
 * the written texts back as numbers. In both, one DecimalSeparator built from the row's locale is
 * handed to every call, so writing and reading agree on it.
 */
#include "calculator/decimal_separator.h"
#include "calculator/frequency.h"
#include "calculator/quantity.h"
#include "calculator/standard_values.h"
#include "calculator/tank_figures.h"
#include "calculator/target_frequency.h"
#include "tests/separator_rows.h"

#include <QLocale>
#include <QTest>

// Every text that the program writes into a field or onto the clipboard
// takes the one separator of the locale, and the fields read it back.
class TestDecimalSeparator : public QObject
{
    Q_OBJECT

private slots:
    void every_text_written_takes_the_locales_separator_data()
    {
        AddSeparatorRows();
        // A separator of its own, which no field reads.
        QTest::newRow("ar_EG") << "ar_EG"
                               << ".";
    }

    void every_text_written_takes_the_locales_separator()
    {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        const DecimalSeparator written{QLocale(locale)};
        QCOMPARE(written.text(), separator);
        const auto in = [&separator](const char *text) { return WithSeparator(text, separator); };
        QCOMPARE(ApplyUnitLetter(Quantity::Inductance, u"1.5m"_qs, written)->text, in("1.5 mH"));
        QCOMPARE(
            StandardStep(Quantity::Capacitance, Series::E12, 4.7 * 1E-9, Step::Up, written)->text,
            in("5.6 nF"));
        // std::get throws if Solve() returns anything but a UnitEntry, so a refusal cannot pass as
        // a result.
        const auto solved = Solve(Quantity::Capacitance, in("455.5k"), 1.5 * 1E-3, written);
        QCOMPARE(std::get<UnitEntry>(solved).text, in("81.39 pF"));
        QCOMPARE(HertzText(*ResonantFrequency(1.5 * 1E-3, 10 * 1E-9), written), in("41093.62960"));
    }

    void the_fields_read_back_what_is_written_data()
    {
        // Calls the other table function to reuse its rows, ar_EG included. The separator column
        // goes unfetched, since numbers are compared here and not texts.
        every_text_written_takes_the_locales_separator_data();
    }

    void the_fields_read_back_what_is_written()
    {
        QFETCH(QString, locale);
        const DecimalSeparator written{QLocale(locale)};
        const std::optional<UnitEntry> rewritten =
            ApplyUnitLetter(Quantity::Capacitance, u"4.7n"_qs, written);
        QCOMPARE(LeadingNumber(rewritten->text, written.comma()), 4.7);
        // The step starts from the value of the entry just rewritten, so 4.7 nF goes up to 5.6 nF,
        // the next value of the E12 series.
        const std::optional<UnitEntry> stepped =
            StandardStep(Quantity::Capacitance, Series::E12, rewritten->value, Step::Up, written);
        QCOMPARE(LeadingNumber(stepped->text, written.comma()), 5.6);
        // A target is typed as the fields take numbers.
        const QString target = QStringLiteral("455.5k").replace(u'.', written.text().front());
        const auto solved = Solve(Quantity::Capacitance, target, 1.5 * 1E-3, written);
        QCOMPARE(LeadingNumber(std::get<UnitEntry>(solved).text, written.comma()), 81.39);
    }
};

QTEST_GUILESS_MAIN(TestDecimalSeparator)
#include "test_decimal_separator.moc"
