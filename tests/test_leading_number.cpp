/*
 * Checks how LeadingNumber turns the start of a typed text into a double, along with
 * LeadingNumberLength, CommaOf and IsBlank. Qt Test runs a slot once per row of the slot that has
 * the same name plus _data, and QFETCH finds a column by its name, so names and types must agree
 * between the two. The blank rows also pass through ApplyUnitLetter, TargetFrequency and
 * SeriesResistance, which holds these readers to one blank rule. The long-run rows compare bit
 * patterns, because QCOMPARE allows doubles a small tolerance.
 */
#include "calculator/leading_number.h"
#include "calculator/quantity.h"
#include "calculator/series_resistance.h"
#include "calculator/target_frequency.h"

#include <QLocale>
#include <QTest>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The exact decimal digits of 2^-1075, halfway between 0 and the least
// subnormal double, as the C library prints a long double that holds it.
QString HalfOfLeastSubnormal()
{
    char digits[1000];
    std::snprintf(digits, sizeof digits, "%.800Le", std::ldexp(1.0L, -1075));
    return QString::fromLatin1(digits);
}

} // namespace

// The slots share no fields. The one process-wide state that they change is the C locale, and
// ignores_the_locale puts it back before it compares.
class TestLeadingNumber : public QObject
{
    Q_OBJECT

private slots:
    // Text after the number is left unread, and a text that does not start with a number reads as
    // 0. The value alone therefore cannot tell "abc" from a typed 0; for a text such as "k5",
    // LeadingNumberLength returns 0 and so shows that no number was there.
    void reads_the_number_at_the_start_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        // A number beyond the range of a double stops at this bound and keeps its sign, so 1e400
        // and -1e400 give finite values instead of infinities.
        const double largest = std::numeric_limits<double>::max();
        QTest::newRow("unit letter") << "10p" << 10.0;
        QTest::newRow("unit text") << "10 pF" << 10.0;
        QTest::newRow("second letter") << "10 pFm" << 10.0;
        QTest::newRow("fraction") << "1.5n" << 1.5;
        QTest::newRow("minus") << "-5u" << -5.0;
        QTest::newRow("plus") << "+5u" << 5.0;
        QTest::newRow("leading blank") << " 1230" << 1230.0;
        QTest::newRow("negative edge") << "-150" << -150.0;
        QTest::newRow("exponent") << "2.5e-1" << 0.25;
        QTest::newRow("capital exponent") << "2E3u" << 2000.0;
        QTest::newRow("leading point") << ".5u" << 0.5;
        QTest::newRow("trailing point") << "5.u" << 5.0;
        QTest::newRow("comma ends it") << "1,5n" << 1.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks") << "   " << 0.0;
        QTest::newRow("unit letter alone") << "p" << 0.0;
        QTest::newRow("word") << "abc" << 0.0;
        QTest::newRow("lone minus") << "-" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("sign and point") << "-.e5" << 0.0;
        // An e belongs to the number once a digit follows it, with or without a sign between them.
        // In "5e" and "5e-m" no digit follows, so the e is trailing text and 5 stands.
        QTest::newRow("exponent without digits") << "5e" << 5.0;
        QTest::newRow("exponent sign without digits") << "5e-m" << 5.0;
        QTest::newRow("second point") << "1.2.3" << 1.2;
        QTest::newRow("blank after sign") << "- 5" << 0.0;
        QTest::newRow("blank inside") << "1 5" << 1.0;
        QTest::newRow("tab before") << "\t5" << 0.0;
        // The reading stops at the x, so this gives the 0 before it and not 26.
        QTest::newRow("hexadecimal") << "0x1A" << 0.0;
        QTest::newRow("infinity word") << "inf" << 0.0;
        QTest::newRow("nan word") << "nan" << 0.0;
        // QChar::isDigit accepts this digit and the full-width one below, so a reader built on it
        // would return 5 for both. Digits here are 0 to 9 in ASCII.
        QTest::newRow("arabic digits") << QString::fromUtf8("\u0665") << 0.0;
        QTest::newRow("full-width digit") << QString::fromUtf8("\uFF15") << 0.0;
        QTest::newRow("nearest double") << "0.1" << 0.1;
        QTest::newRow("nearest double, fraction") << "2.2" << 2.2;
        QTest::newRow("fifteen digits") << "123456789012345" << 123456789012345.0;
        // 2^53 + 1 has no double of its own and lies halfway between 9007199254740992 and
        // 9007199254740994. The tie goes to the neighbour whose significand is even.
        QTest::newRow("sixteen digits") << "9007199254740993" << 9007199254740992.0;
        // 1e22 is the largest power of ten that a double holds exactly, and 1e23 is the first that
        // must be rounded. In the same way 1.5e-20 is 15 / 10^21, one division of two exact
        // doubles, while 1.5e-30 would need 10^31, which is not exact.
        QTest::newRow("ten to the 22nd") << "1e22" << 1e22;
        QTest::newRow("ten to the 23rd") << "1e23" << 1e23;
        QTest::newRow("small, exact quotient") << "1.5e-20" << 1.5e-20;
        QTest::newRow("small, beyond the quotient") << "1.5e-30" << 1.5e-30;
        QTest::newRow("leading zeros of the fraction") << "0.000000000000000000000012" << 1.2e-23;
        QTest::newRow("zeros around the digits") << "000120.0500" << 120.05;
        QTest::newRow("three exponent digits") << "5e099" << 5e99;
        QTest::newRow("many digits")
            << "3.14159265358979323846264338327950288" << 3.141592653589793;
        QTest::newRow("too large") << "1e400" << largest;
        QTest::newRow("too large negative") << "-1e400" << -largest;
        QTest::newRow("too large by digits") << QString(400, u'9') << largest;
        // The exponent does not fit in 64 bits. A reader that adds up its digits has to stop
        // before the sum wraps, or a huge number could come out small.
        QTest::newRow("huge exponent") << "1e99999999999999999999999" << largest;
        QTest::newRow("too small") << "1e-400" << 0.0;
        QTest::newRow("too small by zeros") << "0." + QString(400, u'0') + "1" << 0.0;
        QTest::newRow("huge negative exponent") << "7e-99999999999999999999999" << 0.0;
        // Digits and exponent have to be weighed together. The 400 ones alone are about 1.1e399,
        // beyond a double, but e-500 brings them to 1.1e-101, so limiting the digits first would
        // spoil the result.
        QTest::newRow("many digits, small exponent")
            << QString(400, u'1') + "e-500" << 1.1111111111111111e-101;
        QTest::newRow("subnormal")
            << "4.9406564584124654e-324" << std::numeric_limits<double>::denorm_min();
        QTest::newRow("largest finite") << "1.7976931348623157e308" << largest;
    }

    void reads_the_number_at_the_start()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        QCOMPARE(LeadingNumber(text), number);
    }

    // The C library's strtod follows the locale: under de_DE it would take "1,5" for 1.5 and stop
    // at the point of "1.5". LeadingNumber has to give 1 and 1.5 there, as it does elsewhere.
    void ignores_the_locale()
    {
        // The string that setlocale returns may be overwritten by the next call to it, so it is
        // copied before the locale changes.
        const char *before = std::setlocale(LC_ALL, nullptr);
        const QByteArray saved(before ? before : "C");
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            QSKIP("the de_DE.UTF-8 locale is not installed");
        const double comma = LeadingNumber(u"1,5n");
        const double point = LeadingNumber(u"1.5n");
        // This comes before the comparisons because a failing QCOMPARE returns from the slot at
        // once, which would leave the German locale set for the slots that run later.
        std::setlocale(LC_ALL, saved.constData());
        QCOMPARE(comma, 1.0);
        QCOMPARE(point, 1.5);
    }

    // The fields of a locale that writes a decimal comma read it wherever
    // they read a point; every other reading takes a comma for the end of
    // the number.
    void a_comma_between_digits_separates_where_asked_data()
    {
        // The column "ended" is the reading where a comma ends the number, "separated" the one
        // where it stands for the point. For " -2,25e1u" these are -2 and -22.5, since the
        // exponent is reached in the second reading alone.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("ended");
        QTest::addColumn<double>("separated");
        const QString longRun = "0," + QString(30, u'3');
        QTest::newRow("fraction") << "1,5m" << 1.0 << 1.5;
        QTest::newRow("point still read") << "1.5m" << 1.5 << 1.5;
        QTest::newRow("thousands in English") << "1,500" << 1.0 << 1.5;
        QTest::newRow("blank and sign") << " -2,25e1u" << -2.0 << -22.5;
        QTest::newRow("no digit before") << ",5" << 0.0 << 0.5;
        QTest::newRow("sign before") << "-,5" << 0.0 << -0.5;
        QTest::newRow("comma alone") << ",m" << 0.0 << 0.0;
        QTest::newRow("no digit after") << "5,m" << 5.0 << 5.0;
        QTest::newRow("at the end") << "5," << 5.0 << 5.0;
        // A comma without a digit after it acts like a trailing point, so the exponent still
        // counts and "5,e3" is 5000. Where the comma ends the number, the exponent lies beyond it
        // and 5 is left.
        QTest::newRow("exponent after") << "5,e3" << 5.0 << 5000.0;
        QTest::newRow("blank after") << "5, 5" << 5.0 << 5.0;
        QTest::newRow("point after the comma") << "1,5.3" << 1.0 << 1.5;
        QTest::newRow("comma after the point") << "1.5,3" << 1.5 << 1.5;
        // A number has one separator, whichever character it is. The second one ends it, so this
        // gives 1.2 and "1,5.3" above gives 1.5.
        QTest::newRow("second comma") << "1,2,3" << 1.0 << 1.2;
        QTest::newRow("zeros before the digits") << "0,0025" << 0.0 << 0.0025;
        QTest::newRow("beyond fifteen digits") << longRun << 0.0 << 1.0 / 3;
        QTest::newRow("long run with exponent")
            << "1," + QString(800, u'0') + "1e2" << 1.0 << 100.0;
    }

    void a_comma_between_digits_separates_where_asked()
    {
        QFETCH(QString, text);
        QFETCH(double, ended);
        QFETCH(double, separated);
        // The call without a second argument has to agree with Comma::EndsTheNumber, which fixes
        // the default for callers that leave it out.
        QCOMPARE(LeadingNumber(text), ended);
        QCOMPARE(LeadingNumber(text, Comma::EndsTheNumber), ended);
        QCOMPARE(LeadingNumber(text, Comma::SeparatesTheFraction), separated);
    }

    // What the fields read in each locale that the tests run under: a comma
    // where the locale writes one for a point, and a no-break space, which
    // French writes between digit groups, as a blank.
    void the_comma_forms_in_each_locale_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("number");
        const QString noBreak = QStringLiteral("\u00A0");
        const QString narrow = QStringLiteral("\u202F");
        struct Form
        {
            const char *name;
            QString text;
            double point; // as a locale that writes a point reads it
            double comma;
        };
        const Form forms[] = {
            {"comma first", ",5m", 0, 0.5},
            {"point first", ".5m", 0.5, 0.5},
            {"comma last", "5,m", 5, 5},
            {"comma inside", "1,5m", 1, 1.5},
            {"no-break space before", noBreak + "2,5m", 2, 2.5},
            {"narrow no-break space before", narrow + "-2,5m", -2, -2.5},
            {"blanks of each kind before", " " + noBreak + narrow + "7m", 7, 7},
            {"no-break space inside", "1" + noBreak + "500m", 1, 1},
            {"narrow no-break space inside", "1" + narrow + "500m", 1, 1},
            {"blank inside", "1 500m", 1, 1},
            {"no-break space after the sign", "-" + noBreak + "5", 0, 0},
        };
        for (const char *locale : {"de_DE", "fr_FR", "en_US", "C"}) {
            // The expected number follows from the locale's own decimal point, not from its name:
            // de_DE and fr_FR take the comma column, en_US and C the point column. Four locales
            // and eleven forms make 44 rows.
            const bool comma = QLocale(QLatin1StringView(locale)).decimalPoint() == u",";
            for (const Form &form : forms)
                QTest::addRow("%s, %s", locale, form.name)
                    << form.text << locale << (comma ? form.comma : form.point);
        }
    }

    void the_comma_forms_in_each_locale()
    {
        QFETCH(QString, text);
        QFETCH(QString, locale);
        QFETCH(double, number);
        QCOMPARE(LeadingNumber(text, CommaOf(QLocale(locale).decimalPoint())), number);
    }

    // One blank rule for the fields, the target frequency and the series
    // resistance: a space, U+00A0 and U+202F alike, wherever a blank may
    // stand, and nothing else.
    void every_grammar_reads_the_same_blanks_data()
    {
        QTest::addColumn<QString>("blank");
        QTest::addColumn<bool>("isBlank");
        QTest::newRow("space") << " " << true;
        QTest::newRow("no-break space") << "\u00A0" << true;
        QTest::newRow("narrow no-break space") << "\u202F" << true;
        QTest::newRow("tab") << "\t" << false;
        QTest::newRow("em space") << "\u2003" << false;
        QTest::newRow("zero-width space") << "\u200B" << false;
    }

    void every_grammar_reads_the_same_blanks()
    {
        QFETCH(QString, blank);
        QFETCH(bool, isBlank);
        QCOMPARE(IsBlank(blank.front()), isBlank);
        const DecimalSeparator comma(QLocale(QStringLiteral("de_DE")));
        // With a tab for the blank, the final n is still a unit letter, so there is an entry, but
        // the text no longer starts with a number and the value is 0. TargetFrequency below
        // differs: it gives no value at all for such a text.
        const std::optional<UnitEntry> field =
            ApplyUnitLetter(Quantity::Capacitance, blank + "4,7" + blank + "n", comma);
        QVERIFY(field);
        QCOMPARE(field->value, (isBlank ? 4.7 : 0.0) * 1E-9);
        QCOMPARE(TargetFrequency(blank + "455" + blank + "k" + blank, Comma::EndsTheNumber),
                 isBlank ? std::optional(455 * 1E3) : std::nullopt);
        QCOMPARE(TargetFrequency("455" + blank + "kHz"),
                 isBlank ? std::optional(455 * 1E3) : std::nullopt);
        // The two spellings take different paths through the grammar: a number with the ohm sign
        // after it, and "4k7", where the letter stands in the place of the point.
        for (const QString &resistance :
             {blank + "4,7" + blank + "\u03A9" + blank, blank + "4k7" + blank}) {
            const std::variant<double, Refusal> ohms =
                SeriesResistance(resistance, Comma::SeparatesTheFraction);
            QVERIFY2(std::holds_alternative<double>(ohms) == isBlank, qPrintable(resistance));
        }
    }

    void a_locale_writing_a_comma_separates_with_it()
    {
        QCOMPARE(CommaOf(u","), Comma::SeparatesTheFraction);
        QCOMPARE(CommaOf(u"."), Comma::EndsTheNumber);
        // The Arabic decimal separator is a character of its own, not a comma, so a locale that
        // writes it leaves the comma as the end of the number.
        QCOMPARE(CommaOf(QString::fromUtf8("٫")), Comma::EndsTheNumber);
    }

    // 2^20 sevens after the point round to the double nearest 7/9, and 2^20 ones before any point
    // pass the range and stop at the largest double.
    void reads_a_megabyte_of_digits()
    {
        QString text(1 << 20, u'7');
        text.prepend(u"0.");
        QCOMPARE(LeadingNumber(text), 0.7777777777777778);
        QString digits(1 << 20, u'1');
        QCOMPARE(LeadingNumber(digits), std::numeric_limits<double>::max());
    }

    // Long runs of digits are rounded from their leading digits, with the
    // rest taken into account by their count and whether any is nonzero.
    void long_runs_round_as_their_whole_digits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        const QString zeros(2000, u'0');
        const QString tie = HalfOfLeastSubnormal();
        // The position of the e counts the digits and the one point among them, so one less is the
        // number of digits. first(tieDigits + 1) then yields the text up to the e, ready for more
        // digits before the exponent is put back.
        const qsizetype tieDigits = tie.indexOf(u'e') - 1;
        const QString tieExponent = tie.sliced(tie.indexOf(u'e'));
        const double least = std::numeric_limits<double>::denorm_min();
        const qsizetype millions = 1 << 23;
        const double largest = std::numeric_limits<double>::max();
        QTest::newRow("tie, to even")
            << "9007199254740993" + zeros + "e-2000" << 9007199254740992.0;
        // The 1 stands 2001 places behind the tie, yet it lifts the number above halfway, so the
        // result is 9007199254740994. Dropping the far digits unseen would give the even
        // neighbour, as in the row above.
        QTest::newRow("above a tie far behind it")
            << "9007199254740993" + zeros + "1e-2001" << 9007199254740994.0;
        QTest::newRow("below a tie")
            << "9007199254740992." + QString(2000, u'9') << 9007199254740992.0;
        QTest::newRow("above a tie, after the point")
            << "9007199254740993." + zeros + "1" << 9007199254740994.0;
        QTest::newRow("tie of many digits") << tie << 0.0;
        QTest::newRow("tie of many digits, then zeros")
            << tie.first(tieDigits + 1) + zeros + tieExponent << 0.0;
        QTest::newRow("above a tie, at the 800th digit")
            << tie.first(tieDigits + 1) + QString(799 - tieDigits, u'0') + "1" + tieExponent
            << least;
        QTest::newRow("above a tie, at the 801st digit")
            << tie.first(tieDigits + 1) + QString(800 - tieDigits, u'0') + "1" + tieExponent
            << least;
        QTest::newRow("integer digits shift the exponent") << "1" + zeros + "e-2000" << 1.0;
        QTest::newRow("integer digits, then a point") << "1" + zeros + ".25e-2000" << 1.0;
        // The zeros after the point lower the exponent as the typed one raises it: 0.25 * 10^-2000
        // * 10^2001 is 2.5.
        QTest::newRow("fraction digits shift the exponent") << "0." + zeros + "25e2001" << 2.5;
        QTest::newRow("millions of digits") << "1" + QString(millions, u'0') + "e-8388608" << 1.0;
        // 2^23 is 8388608, so the 5 stands for 5 * 10^-8388609, and the exponent 8388599 brings it
        // to 5e-10.
        QTest::newRow("millions of fraction digits")
            << "0." + QString(millions, u'0') + "5e8388599" << 5e-10;
        QTest::newRow("largest by a long run")
            << "17976931348623157" + QString(292, u'0') + zeros + "e-2000" << largest;
        QTest::newRow("overflow by a long run")
            << "18" + QString(307, u'0') + zeros + "e-2000" << largest;
        // This is 5e-324, which rounds to the least subnormal. The next row is 2e-324, less than
        // half of that subnormal (about 2.47e-324), and so becomes 0.
        QTest::newRow("least by a long run") << "0." + zeros + "5e1677" << least;
        QTest::newRow("underflow by a long run") << "0." + zeros + "2e1677" << 0.0;
        QTest::newRow("huge exponent, long run")
            << "0." + zeros + "1e99999999999999999999" << largest;
        QTest::newRow("huge negative exponent, long run")
            << "1" + zeros + "e-99999999999999999999" << 0.0;
    }

    void long_runs_round_as_their_whole_digits()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        // QCOMPARE takes two doubles as equal when they differ by about one part in 10^12, which
        // would let 9007199254740992 pass for 9007199254740994. Equal bits demand the exact double
        // and the sign of a zero too.
        QCOMPARE(std::bit_cast<quint64>(LeadingNumber(text)), std::bit_cast<quint64>(number));
    }

    void a_zero_keeps_its_sign()
    {
        // signbit is needed because -0.0 == 0.0 holds, so comparing the values would not show a
        // lost sign.
        QVERIFY(std::signbit(LeadingNumber(u"-0.0")));
        QVERIFY(!std::signbit(LeadingNumber(u"0.0")));
    }

    // Zero digits stay zero whatever the exponent says. A reader that looked at the exponent first
    // would return the largest double here.
    void a_zero_with_a_huge_exponent_is_zero()
    {
        QCOMPARE(LeadingNumber(u"0e99999"), 0.0);
        QCOMPARE(LeadingNumber(QString(5000, u'0') + "e400"), 0.0);
    }

    // The length runs from the start of the text, blanks included: "  -1.5 kHz" gives 2 blanks + 4
    // characters = 6. A caller can thus cut the text there to get what follows the number. Without
    // a number it is 0, even where a sign or point was typed.
    void the_length_of_the_number_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::newRow("prefix after it") << "455k" << 3;
        QTest::newRow("blanks before, unit after") << "  -1.5 kHz" << 6;
        QTest::newRow("exponent") << "1e6Hz" << 3;
        QTest::newRow("exponent letter without digits") << "1ek" << 1;
        QTest::newRow("point last") << "5." << 2;
        QTest::newRow("no number") << "k5" << 0;
        QTest::newRow("lone point") << "." << 0;
        QTest::newRow("sign alone") << "+k" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void the_length_of_the_number()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QCOMPARE(LeadingNumberLength(text), qsizetype(length));
    }
};

// Supplies main with a QCoreApplication, so the tests need no display. The .moc file included
// after it holds the meta-object code for the class, which must already be declared at that point.
QTEST_GUILESS_MAIN(TestLeadingNumber)
#include "test_leading_number.moc"
