#include "calculator/leading_number.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

class TestLeadingNumber : public QObject
{
    Q_OBJECT

private slots:
    void reads_the_number_at_the_start_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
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
        QTest::newRow("exponent without digits") << "5e" << 5.0;
        QTest::newRow("exponent sign without digits") << "5e-m" << 5.0;
        QTest::newRow("second point") << "1.2.3" << 1.2;
        QTest::newRow("blank after sign") << "- 5" << 0.0;
        QTest::newRow("blank inside") << "1 5" << 1.0;
        QTest::newRow("tab before") << "\t5" << 0.0;
        QTest::newRow("hexadecimal") << "0x1A" << 0.0;
        QTest::newRow("infinity word") << "inf" << 0.0;
        QTest::newRow("nan word") << "nan" << 0.0;
        QTest::newRow("arabic digits") << QString::fromUtf8("\u0665") << 0.0;
        QTest::newRow("full-width digit") << QString::fromUtf8("\uFF15") << 0.0;
        QTest::newRow("nearest double") << "0.1" << 0.1;
        QTest::newRow("nearest double, fraction") << "2.2" << 2.2;
        QTest::newRow("fifteen digits") << "123456789012345" << 123456789012345.0;
        QTest::newRow("sixteen digits") << "9007199254740993" << 9007199254740992.0;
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
        QTest::newRow("huge exponent") << "1e99999999999999999999999" << largest;
        QTest::newRow("too small") << "1e-400" << 0.0;
        QTest::newRow("too small by zeros") << "0." + QString(400, u'0') + "1" << 0.0;
        QTest::newRow("huge negative exponent") << "7e-99999999999999999999999" << 0.0;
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

    void ignores_the_locale()
    {
        const char *before = std::setlocale(LC_ALL, nullptr);
        const QByteArray saved(before ? before : "C");
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            QSKIP("the de_DE.UTF-8 locale is not installed");
        const double comma = LeadingNumber(u"1,5n");
        const double point = LeadingNumber(u"1.5n");
        std::setlocale(LC_ALL, saved.constData());
        QCOMPARE(comma, 1.0);
        QCOMPARE(point, 1.5);
    }

    void reads_a_megabyte_of_digits()
    {
        QString text(1 << 20, u'7');
        text.prepend(u"0.");
        QCOMPARE(LeadingNumber(text), 0.7777777777777778);
        QString digits(1 << 20, u'1');
        QCOMPARE(LeadingNumber(digits), std::numeric_limits<double>::max());
    }

    void a_zero_keeps_its_sign()
    {
        QVERIFY(std::signbit(LeadingNumber(u"-0.0")));
        QVERIFY(!std::signbit(LeadingNumber(u"0.0")));
    }

    void a_zero_with_a_huge_exponent_is_zero()
    {
        QCOMPARE(LeadingNumber(u"0e99999"), 0.0);
        QCOMPARE(LeadingNumber(QString(5000, u'0') + "e400"), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestLeadingNumber)
#include "test_leading_number.moc"
