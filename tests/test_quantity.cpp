/*
 * Checks the way from a field's typed text to its stored value, and from a value back to text, for
 * inductance and capacitance. ApplyUnitLetter does the first once the last character is a unit
 * letter: it returns the value and the text rewritten with its unit. ValueText, SpokenQuantity,
 * InUseText, ComputedFromText and QuantityText do the second, and ShownEntry gives both text and
 * value. One test sets ShownEntry against ApplyUnitLetter so that the two ways agree. No
 * translation is loaded here, so the words are expected in English.
 */
#include "calculator/quantity.h"

#include <QLocale>
#include <QTest>

// Lets Quantity travel through QVariant, as the test columns need. The macro specializes a Qt
// template, so it has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Quantity)

namespace {

// The two separators that the tests pass on. They are built from fixed locales, so the expected
// texts do not depend on the locale that the tests run under.
const DecimalSeparator Point(QLocale::c());
const DecimalSeparator DecimalComma(QLocale(QLocale::German, QLocale::Germany));

} // namespace

// The slots keep no state between them: each builds its input from its row or from literals, and
// calls functions that return their result.
class TestQuantity : public QObject
{
    Q_OBJECT

private slots:
    // The last character picks the unit and is removed; a space and the unit's text are then added
    // to what is left. The value is the number at the start of the text times the unit's factor,
    // so "4.7u" becomes 4.7 * 1E-6 and "4.7 uF".
    void a_final_unit_letter_stores_and_rewrites_data()
    {
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("rewritten");
        const auto L = Quantity::Inductance;
        const auto C = Quantity::Capacitance;
        QTest::newRow("pico") << C << "10p" << 10 * 1E-12 << "10 pF";
        QTest::newRow("nano") << C << "10n" << 10 * 1E-9 << "10 nF";
        QTest::newRow("micro farad") << C << "4.7u" << 4.7 * 1E-6 << "4.7 uF";
        QTest::newRow("milli farad") << C << "1000m" << 1000 * 1E-3 << "1000 mF";
        QTest::newRow("micro henry") << L << "100u" << 100 * 1E-6 << "100 uH";
        QTest::newRow("milli henry") << L << "2.2m" << 2.2 * 1E-3 << "2.2 mH";
        QTest::newRow("capital N") << C << "10N" << 10 * 1E-9 << "10 nF";
        QTest::newRow("capital P is pico") << C << "3P" << 3 * 1E-12 << "3 pF";
        // Case makes no difference to a unit letter, so M is milli and not mega: "5M" stores
        // 0.005.
        QTest::newRow("capital M is milli") << L << "5M" << 5 * 1E-3 << "5 mH";
        QTest::newRow("capital U") << L << "7U" << 7 * 1E-6 << "7 uH";
        // A unit letter is enough for an entry even without a number. The value is then 0, and the
        // text is the added space and unit alone.
        QTest::newRow("letter alone") << C << "p" << 0.0 << " pF";
        // Earlier units in the text are not looked at. The final m decides, so 10 is stored as
        // milli, and the "pF" before it stays as plain text.
        QTest::newRow("after a unit text") << C << "10 pFm" << 10 * 1E-3 << "10 pF mF";
        // The typed blank is kept and the rewrite adds its own, which gives two. This is the text
        // left after the F of "10 pF" is deleted.
        QTest::newRow("final F deleted") << C << "10 p" << 10 * 1E-12 << "10  pF";
        QTest::newRow("negative") << L << "-5u" << -5 * 1E-6 << "-5 uH";
        // Under the C locale the comma ends the number, so 1 is stored, while the rewritten text
        // still shows the "1,5" that was typed.
        QTest::newRow("decimal comma") << C << "1,5n" << 1 * 1E-9 << "1,5 nF";
        QTest::newRow("no number") << C << "abcn" << 0.0 << "abc nF";
        QTest::newRow("blanks kept") << C << "  12 n" << 12 * 1E-9 << "  12  nF";
        QTest::newRow("other script before") << L << QString::fromUtf8("\u00e9\u4e2du") << 0.0
                                             << QString::fromUtf8("\u00e9\u4e2d uH");
    }

    void a_final_unit_letter_stores_and_rewrites()
    {
        QFETCH(Quantity, quantity);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, rewritten);
        // The result is optional: it is empty when the last character is no unit letter of the
        // quantity, so it has to be checked before its members are read.
        const std::optional<UnitEntry> entry = ApplyUnitLetter(quantity, text, Point);
        QVERIFY(entry);
        QCOMPARE(entry->value, value);
        QCOMPARE(entry->text, rewritten);
    }

    // For these texts the result is empty, which tells the caller that there is neither a new
    // value nor a new text. An empty text belongs here too, as it has no last character.
    void other_last_characters_change_nothing_data()
    {
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<QString>("text");
        const auto L = Quantity::Inductance;
        const auto C = Quantity::Capacitance;
        QTest::newRow("empty") << C << "";
        QTest::newRow("digits only") << L << "100";
        // The letters depend on the quantity: n and p are units of capacitance, but inductance has
        // just u and m.
        QTest::newRow("nano in inductance") << L << "10n";
        QTest::newRow("pico in inductance") << L << "10p";
        QTest::newRow("no unit letter") << C << "10x";
        // The last character is F, not a unit letter, so a text that was already rewritten is not
        // rewritten again. The H of "100 uH" below works alike.
        QTest::newRow("unit text of capacitance") << C << "10 pF";
        QTest::newRow("unit text of inductance") << L << "100 uH";
        QTest::newRow("letter not at the end") << C << "10n5";
        QTest::newRow("pasted with unit") << C << "22nF";
        QTest::newRow("micro sign") << C << QString::fromUtf8("10\u00b5");
        // The emoji takes two UTF-16 units, so the last QChar is half of a character. Neither that
        // half nor the lone one below may match a letter.
        QTest::newRow("surrogate pair") << L << QString::fromUtf8("1\U0001F600");
        QTest::newRow("lone high surrogate") << L << QString(QChar(0xD83D));
    }

    void other_last_characters_change_nothing()
    {
        QFETCH(Quantity, quantity);
        QFETCH(QString, text);
        QVERIFY(!ApplyUnitLetter(quantity, text, Point));
    }

    // Where the fields read a comma as well as a point, the rewrite writes
    // the number's separator as a comma; elsewhere a comma ends the number
    // and stays as it is.
    void the_separator_reads_and_writes_the_number_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("comma read") << true << "1,5m" << 1.5 * 1E-3 << "1,5 mH";
        QTest::newRow("point written as a comma") << true << "1.5m" << 1.5 * 1E-3 << "1,5 mH";
        // The separator is replaced inside the number and the rest of it is kept, exponent
        // included: 2.5e-1 is 0.25, stored as 0.25 * 1E-3.
        QTest::newRow("with an exponent") << true << "2.5e-1m" << 0.25 * 1E-3 << "2,5e-1 mH";
        QTest::newRow("a point after the number stays")
            << true << "1,5.m" << 1.5 * 1E-3 << "1,5. mH";
        // The number ends after the 2, so the point in "x1.5" is not its separator and stays.
        // Replacing every point in the text would change what the user typed beyond the number.
        QTest::newRow("a point beyond the number stays")
            << true << "2 x1.5m" << 2 * 1E-3 << "2 x1.5 mH";
        QTest::newRow("comma ends the number") << false << "1,5m" << 1 * 1E-3 << "1,5 mH";
        QTest::newRow("point stays") << false << "1.5m" << 1.5 * 1E-3 << "1.5 mH";
    }

    void the_separator_reads_and_writes_the_number()
    {
        QFETCH(bool, comma);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, rewritten);
        const std::optional<UnitEntry> entry =
            ApplyUnitLetter(Quantity::Inductance, text, comma ? DecimalComma : Point);
        QVERIFY(entry);
        QCOMPARE(entry->value, value);
        QCOMPARE(entry->text, rewritten);
    }

    // In each locale that the tests run under, a unit letter after a comma
    // form or a no-break space stores what the leading number reads.
    void comma_forms_before_a_unit_letter_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        const QString noBreak = QStringLiteral("\u00A0");
        const QString narrow = QStringLiteral("\u202F");
        for (const char *locale : {"de_DE", "fr_FR", "en_US", "C"}) {
            // Asking the locale for its decimal point gives the expected value for the row: ",5m"
            // stores 0.5 * 1E-3 under de_DE and fr_FR, but 0 under en_US and C, where no digit
            // comes before the comma.
            const bool comma = QLocale(QLatin1StringView(locale)).decimalPoint() == u",";
            QTest::addRow("%s, comma first", locale) << locale << ",5m"
                                                     << ",5 mH" << (comma ? 0.5 * 1E-3 : 0.0);
            QTest::addRow("%s, comma inside", locale)
                << locale << "2,2u"
                << "2,2 uH" << (comma ? 2.2 * 1E-6 : 2 * 1E-6);
            QTest::addRow("%s, no-break space before", locale)
                << locale << noBreak + "5m" << noBreak + "5 mH" << 5 * 1E-3;
            // The blank ends the number even where a locale groups digits with it, so "1 500m"
            // stores 1 * 1E-3 and not 1.5. The character itself is kept in the shown text.
            QTest::addRow("%s, narrow no-break space inside", locale)
                << locale << "1" + narrow + "500m"
                << "1" + narrow + "500 mH" << 1 * 1E-3;
        }
    }

    void comma_forms_before_a_unit_letter()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        const std::optional<UnitEntry> entry =
            ApplyUnitLetter(Quantity::Inductance, typed, DecimalSeparator(QLocale(locale)));
        QVERIFY(entry);
        QCOMPARE(entry->text, shown);
        QCOMPARE(entry->value, stored);
    }

    // What a field has in use is told in the largest of its units that the
    // value reaches, and in words for speech.
    void a_value_is_told_in_the_fields_units_data()
    {
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        const auto L = Quantity::Inductance;
        const auto C = Quantity::Capacitance;
        QTest::newRow("micro henries") << L << 100 * 1E-6 << "."
                                       << "100 uH"
                                       << "100 microhenries";
        QTest::newRow("milli henries") << L << 2.2 * 1E-3 << "."
                                       << "2.2 mH"
                                       << "2.2 millihenries";
        // The spoken unit takes the singular for 1 and -1 and the plural otherwise, as in "0.5
        // microhenries" and "0 picofarads" below.
        QTest::newRow("one") << L << 1 * 1E-6 << "."
                             << "1 uH"
                             << "1 microhenry";
        QTest::newRow("minus one") << L << -1 * 1E-3 << "."
                                   << "-1 mH"
                                   << "-1 millihenry";
        // Milli is the largest unit of both quantities, so 5 henries are told as 5000 mH.
        QTest::newRow("beyond the largest unit") << L << 5.0 << "."
                                                 << "5000 mH"
                                                 << "5000 millihenries";
        // A value that just reaches a larger unit moves up to it: 1000 * 1E-6 is told as 1 mH and
        // not as 1000 uH.
        QTest::newRow("a thousand micro") << L << 1000 * 1E-6 << "."
                                          << "1 mH"
                                          << "1 millihenry";
        QTest::newRow("below the smallest unit") << L << 0.5 * 1E-6 << "."
                                                 << "0.5 uH"
                                                 << "0.5 microhenries";
        // Zero reaches no unit and falls to the smallest, as does 0.5 uH above, which lies below
        // the smallest unit of inductance.
        QTest::newRow("nothing") << C << 0.0 << "."
                                 << "0 pF"
                                 << "0 picofarads";
        QTest::newRow("pico") << C << 10 * 1E-12 << "."
                              << "10 pF"
                              << "10 picofarads";
        QTest::newRow("nano") << C << 10 * 1E-9 << "."
                              << "10 nF"
                              << "10 nanofarads";
        QTest::newRow("micro farads") << C << 4.7 * 1E-6 << "."
                                      << "4.7 uF"
                                      << "4.7 microfarads";
        QTest::newRow("milli farads") << C << 1000 * 1E-3 << "."
                                      << "1000 mF"
                                      << "1000 millifarads";
        // The unit goes by the size of the value without its sign. Compared with its sign, -10 nF
        // would reach no unit and be told in pF.
        QTest::newRow("negative") << C << -10 * 1E-9 << "."
                                  << "-10 nF"
                                  << "-10 nanofarads";
        QTest::newRow("decimal comma") << L << 1.5 * 1E-3 << ","
                                       << "1,5 mH"
                                       << "1,5 millihenries";
        QTest::newRow("exponent") << L << 1e20 * 1E-3 << "."
                                  << "1e+20 mH"
                                  << "1e+20 millihenries";
    }

    void a_value_is_told_in_the_fields_units()
    {
        QFETCH(Quantity, quantity);
        QFETCH(double, value);
        QFETCH(QString, decimalPoint);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(ValueText(quantity, value, decimalPoint), shown);
        QCOMPARE(SpokenQuantity(quantity, value, decimalPoint), spoken);
    }

    // With the digits that the field shows for a solved or stepped value,
    // whatever digits the value has.
    void what_is_in_use_is_told_as_the_field_shows_it_data()
    {
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QString>("inUse");
        const auto L = Quantity::Inductance;
        const auto C = Quantity::Capacitance;
        QTest::newRow("solved") << C << 1.2235380224899e-9 << "."
                                << "In use: 1.2235 nF";
        QTest::newRow("decimal comma") << C << 1.2235380224899e-9 << ","
                                       << "In use: 1,2235 nF";
        QTest::newRow("typed") << L << 100 * 1E-6 << "."
                               << "In use: 100 uH";
        // Rounding comes before the final choice of unit: 999.996 pF is 1000.0 pF in five digits,
        // which is then told as 1 nF.
        QTest::newRow("rounds into the next row") << C << 999.996e-12 << "."
                                                  << "In use: 1 nF";
        QTest::newRow("negative") << L << -2.2345678 * 1E-3 << ","
                                  << "In use: -2,2346 mH";
        QTest::newRow("nothing") << C << 0.0 << "."
                                 << "In use: 0 pF";
        QTest::newRow("below the smallest unit") << L << 0.5 * 1E-6 << "."
                                                 << "In use: 0.5 uH";
    }

    void what_is_in_use_is_told_as_the_field_shows_it()
    {
        QFETCH(Quantity, quantity);
        QFETCH(double, value);
        QFETCH(QString, decimalPoint);
        QFETCH(QString, inUse);
        QCOMPARE(InUseText(quantity, value, decimalPoint), inUse);
    }

    // An empty optional means that no value was stored yet, which differs from a stored 0, told
    // above as "In use: 0 pF". The hint lists the unit letters of the quantity, so it has to
    // change along with the letters that ApplyUnitLetter accepts.
    void before_its_first_unit_a_field_tells_how_to_give_one()
    {
        QCOMPARE(InUseText(Quantity::Inductance, std::nullopt, u"."),
                 QStringLiteral("Nothing in use yet: end the number with u or m"));
        QCOMPARE(InUseText(Quantity::Capacitance, std::nullopt, u","),
                 QStringLiteral("Nothing in use yet: end the number with p, n, u or m"));
    }

    // The inductance comes first and the capacitance second. Both are plain doubles, so the
    // compiler would not notice if a caller swapped them.
    void a_result_names_the_values_it_was_computed_from()
    {
        QCOMPARE(ComputedFromText(100 * 1E-6, 10 * 1E-9, u"."),
                 QStringLiteral("Computed from 100 uH and 10 nF"));
        QCOMPARE(ComputedFromText(1.5 * 1E-3, 0.5 * 1E-12, u","),
                 QStringLiteral("Computed from 1,5 mH and 0,5 pF"));
        // A solved value is told as the field shows it.
        QCOMPARE(ComputedFromText(100 * 1E-6, 1.2235380224899e-9, u"."),
                 QStringLiteral("Computed from 100 uH and 1.2235 nF"));
    }

    // The text is a 3, 2^20 letters x and the final u. The value comes from the 3 alone, but the
    // rewrite has to carry the whole text along.
    void a_megabyte_text_is_rewritten_whole()
    {
        QString text(1 << 20, u'x');
        text.prepend(u"3");
        text.append(u'u');
        const std::optional<UnitEntry> entry = ApplyUnitLetter(Quantity::Inductance, text, Point);
        QVERIFY(entry);
        QCOMPARE(entry->value, 3 * 1E-6);
        // The rewrite takes away the one unit letter and adds the three characters of " uH".
        QCOMPARE(entry->text.size(), text.size() - 1 + 3);
        QVERIFY(entry->text.endsWith(u"x uH"));
    }

    void values_show_in_the_row_that_suits_them_data()
    {
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        const auto L = Quantity::Inductance;
        const auto C = Quantity::Capacitance;
        QTest::newRow("five digits") << C << 1.22357e-9 << "1.2236 nF";
        QTest::newRow("rounded to five digits") << C << 1.234567e-9 << "1.2346 nF";
        QTest::newRow("trailing zeros dropped") << C << 150e-12 << "150 pF";
        QTest::newRow("trailing point dropped") << C << 1e-6 << "1 uF";
        QTest::newRow("milli") << L << 4.7e-3 << "4.7 mH";
        QTest::newRow("hundreds") << L << 168.87e-6 << "168.87 uH";
        // Inductance has no unit below micro, so 253.3 nH is shown as a fraction of 1 uH.
        QTest::newRow("no nano row for L") << L << 2.533e-7 << "0.2533 uH";
        QTest::newRow("below every row") << C << 2.2e-15 << "0.0022 pF";
        QTest::newRow("above every row") << L << 4.7 << "4700 mH";
        QTest::newRow("a farad") << C << 1.0 << "1000 mF";
        // The two sides of the rounding edge: 999.996 pF rounds to 1000.0 and moves up to 1 nF,
        // while 999.994 pF rounds to 999.99 and stays in pF.
        QTest::newRow("rounds up into the next row") << C << 999.996e-12 << "1 nF";
        QTest::newRow("stays below the next row") << C << 999.994e-12 << "999.99 pF";
        QTest::newRow("row's own factor") << C << 1e-9 << "1 nF";
        // 1e-20 F is 1e-8 pF. Small values are written out with their zeros and not with an
        // exponent.
        QTest::newRow("far below") << C << 1e-20 << "0.00000001 pF";
    }

    void values_show_in_the_row_that_suits_them()
    {
        QFETCH(Quantity, quantity);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(QuantityText(quantity, value, u"."), shown);
    }

    // What is stored for a shown value is what a typed entry of that text
    // stores: the number read times the row's factor.
    void a_shown_entry_stores_what_typing_it_stores_data()
    {
        // The columns digits and exponent give the value as digits * 10^exponent in farads or
        // henries: 12 and -10 are 1.2 nF. For 15 and -11 the text needs a zero that the digits
        // lack, "150 pF".
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("typed");
        const auto L = Quantity::Inductance;
        const auto C = Quantity::Capacitance;
        QTest::newRow("1.2 nF") << C << 12 << -10 << "1.2n";
        QTest::newRow("150 pF") << C << 15 << -11 << "150p";
        QTest::newRow("0.82 uH") << L << 82 << -8 << "0.82u";
        QTest::newRow("976 pF") << C << 976 << -12 << "976p";
        QTest::newRow("10 uF") << C << 10 << -6 << "10u";
    }

    void a_shown_entry_stores_what_typing_it_stores()
    {
        QFETCH(Quantity, quantity);
        QFETCH(int, digits);
        QFETCH(int, exponent);
        QFETCH(QString, typed);
        // Decimal also takes the count of its digits, here the length of the number as text: 2 for
        // 12 and 3 for 976.
        const int count = int(QString::number(digits).size());
        const UnitEntry shown =
            ShownEntry(quantity, Decimal{std::uint64_t(digits), exponent, count}, u".");
        const std::optional<UnitEntry> entry = ApplyUnitLetter(quantity, typed, Point);
        QVERIFY(entry);
        // The typed text goes through ApplyUnitLetter first, so both sides are in the rewritten
        // form: "1.2n" becomes "1.2 nF", which is what ShownEntry has to give.
        QCOMPARE(shown.text, entry->text);
        QCOMPARE(shown.value, entry->value);
    }
};

// Supplies main with a QCoreApplication and no GUI. The .moc file has to be included after the
// class, since the code in it refers to the class and its slots.
QTEST_GUILESS_MAIN(TestQuantity)
#include "test_quantity.moc"
