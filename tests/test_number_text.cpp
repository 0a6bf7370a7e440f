/*
 * Checks the text that NumberText writes for a float, mainly by reading it back through
 * LeadingNumber. A table fixes exact texts for chosen values. The sweeps build floats from bit
 * patterns, in ranges of neighbours and at random, and hand them to FaultOf, which returns the
 * reason for a fault or an empty text. One slot checks that a locale with a decimal comma does not
 * change the output.
 */
#include "calculator/leading_number.h"
#include "settings/number_text.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Why `text` is no faithful NumberText of `value`, or the empty text.
QString FaultOf(float value)
{
    const QString text = NumberText(value);
    // Nine significant digits are enough to identify a float in the failure message.
    const auto where =
        u"0x%1 (%2): \"%3\" "_s.arg(std::bit_cast<quint32>(value), 8, 16, QChar(u'0'))
            .arg(double(value), 0, 'g', 9)
            .arg(text);
    // A sign position, then digits without leading zeros or an exponent, and
    // a fraction only where one is left after dropping its trailing zeros.
    static const QRegularExpression form(u"^[ -](0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"_s);
    if (!form.match(text).hasMatch())
        return where + u"is not of the number form"_s;
    const double read = LeadingNumber(text);
    // LeadingNumber returns a double, so the text must give the float back after narrowing.
    if (float(read) != value)
        return where + u"reads back as %1"_s.arg(read, 0, 'g', 17);
    const qsizetype point = text.indexOf(u'.');
    if (point < 0) {
        // A whole number is written with its exact digits.
        if (read != double(value))
            return where + u"is not the exact whole number"_s;
        return {};
    }
    // With one decimal fewer, rounded, the text must no longer give the
    // float back, whether read as a float or through LeadingNumber. (Near
    // the midpoint between two floats the two readings can differ, and a
    // text that only one of them gives back takes one more digit.)
    const int decimals = int(text.size() - point - 1);
    char shorter[160];
    const auto end = std::to_chars(std::begin(shorter), std::end(shorter), std::fabs(value),
                                   std::chars_format::fixed, decimals - 1)
                         .ptr;
    // A text with a fraction stands for a nonzero value, so the starting 0 cannot pass for a match
    // if from_chars stores nothing.
    float direct = 0.0f;
    std::from_chars(shorter, end, direct);
    // The digits come from the absolute value, so the sign position is taken over from the full
    // text.
    const QString shorterText = text.first(1) + QLatin1StringView(shorter, end - shorter);
    if (std::fabs(value) == direct && float(LeadingNumber(shorterText)) == value)
        return where + u"is longer than \"%1\", which reads back too"_s.arg(shorterText);
    return {};
}

// Neighbouring floats of the same sign have neighbouring bit patterns, so adding to a pattern
// steps from one float to the next.
float FromBits(quint32 bits)
{
    return std::bit_cast<float>(bits);
}

quint32 Bits(float value)
{
    return std::bit_cast<quint32>(value);
}

} // namespace

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void writes_text_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("positive whole") << 1230.0f << u" 1230"_s;
        QTest::newRow("negative whole") << -150.0f << u"-150"_s;
        QTest::newRow("zero") << 0.0f << u" 0"_s;
        // The sign of a negative zero is dropped.
        QTest::newRow("negative zero") << -0.0f << u" 0"_s;
        QTest::newRow("fraction") << 97.5f << u" 97.5"_s;
        QTest::newRow("true flag") << -1.0f << u"-1"_s;
        QTest::newRow("ten") << 10.0f << u" 10"_s;
        QTest::newRow("half") << 0.5f << u" 0.5"_s;
        QTest::newRow("tenth, shortest digits") << 0.1f << u" 0.1"_s;
        QTest::newRow("negative fraction below one") << -0.25f << u"-0.25"_s;
        QTest::newRow("a pixel at 15 twips a pixel") << float(1.0 / 15) << u" 0.06666667"_s;
        // This is 2^23 - 0.5. From 2^23 on, floats are whole numbers.
        QTest::newRow("largest fraction") << 8388607.5f << u" 8388607.5"_s;
        QTest::newRow("whole past 2^24") << 16777218.0f << u" 16777218"_s;
        // The product 32212254705 is not a float. It rounds to 32212254720, and the text shows the
        // digits of that float.
        QTest::newRow("largest 32-bit pixel edge in twips")
            << float(2147483647.0 * 15) << u" 32212254720"_s;
        QTest::newRow("smallest 32-bit pixel edge in twips")
            << float(-2147483648.0 * 15) << u"-32212254720"_s;
        QTest::newRow("3.3e10, exact digits") << 3.3e10f << u" 32999999488"_s;
        QTest::newRow("largest float")
            << std::numeric_limits<float>::max() << u" 340282346638528859811704183484516925440"_s;
        QTest::newRow("smallest subnormal")
            << std::numeric_limits<float>::denorm_min()
            << u" 0.000000000000000000000000000000000000000000001"_s;
        // Its shortest digits, 0.00000000000000000000000007038531, lie so close
        // to the midpoint to the next float that reading them through a double
        // gives that next float.
        QTest::newRow("shortest digits misread through a double")
            << FromBits(0x15ae43fd) << u" 0.000000000000000000000000070385307"_s;
        // Infinity is written as 2^128, the first power of two beyond the largest float, so
        // narrowing the text back to a float gives infinity again.
        QTest::newRow("infinity") << std::numeric_limits<float>::infinity()
                                  << u" 340282366920938463463374607431768211456"_s;
        QTest::newRow("negative infinity") << -std::numeric_limits<float>::infinity()
                                           << u"-340282366920938463463374607431768211456"_s;
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << u" 0"_s;
    }

    void writes_text()
    {
        QFETCH(float, value);
        QFETCH(QString, text);

        QCOMPARE(NumberText(value), text);
        // NaN is written as 0 and cannot be read back. Negative zero loses its sign, so its bits
        // are compared with those of 0.
        if (!std::isnan(value))
            QCOMPARE(Bits(float(LeadingNumber(text))), Bits(value == 0.0f ? 0.0f : value));
    }

    void keeps_point_in_comma_locale()
    {
        // Both the default locale of Qt and, where it is installed, that of C.
        const QLocale previous;
        const std::string previousC = std::setlocale(LC_ALL, nullptr);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_ALL, "de_DE.UTF-8");

        const QString text = NumberText(-1234567.5f);

        // Both locales are restored before the comparison, which leaves the slot if it fails.
        QLocale::setDefault(previous);
        std::setlocale(LC_ALL, previousC.c_str());
        QCOMPARE(text, u"-1234567.5"_s);
    }

    void reads_back_every_float_in_range_data()
    {
        QTest::addColumn<quint32>("first");
        QTest::addColumn<quint32>("count");

        // 2^18, or 262144 neighbouring floats a row, each tested with both signs.
        constexpr quint32 count = 1u << 18;
        // Starts half a range early, so that the row crosses 1.0, where the spacing of floats
        // doubles.
        QTest::newRow("around one") << Bits(1.0f) - count / 2 << count;
        QTest::newRow("below one") << Bits(0.001f) << count;
        QTest::newRow("window edges in twips") << Bits(15000.0f) << count;
        QTest::newRow("last fractions before 2^23") << Bits(8388608.0f) - count << count;
        QTest::newRow("large edges, whole") << Bits(3.0e10f) << count;
        QTest::newRow("subnormals") << 1u << count;
        // The + 1 makes the last pattern that of the largest float itself, one step before
        // infinity.
        QTest::newRow("below the largest float")
            << Bits(std::numeric_limits<float>::max()) - count + 1 << count;
        QTest::newRow("around 7.038531e-26") << 0x15ae43fdu - count / 2 << count;
    }

    void reads_back_every_float_in_range()
    {
        QFETCH(quint32, first);
        QFETCH(quint32, count);

        // The unsigned difference counts the steps already made, so the bound holds without
        // computing first + count.
        for (quint32 bits = first; bits - first < count; ++bits) {
            for (const float value : {FromBits(bits), -FromBits(bits)}) {
                if (const QString fault = FaultOf(value); !fault.isEmpty())
                    QFAIL(qPrintable(fault));
            }
        }
    }

    void reads_back_random_floats()
    {
        // The fixed seed makes repeated runs draw the same patterns.
        std::mt19937 random(20240607);
        // Without arguments the distribution covers the whole range of quint32, so both signs,
        // infinities and NaNs turn up.
        std::uniform_int_distribution<quint32> bits;
        for (int i = 0; i < (1 << 20); ++i) {
            const float value = FromBits(bits(random));
            // A NaN never equals itself and would fail the read-back check, so values that are not
            // finite are left to the table above.
            if (!std::isfinite(value))
                continue;
            if (const QString fault = FaultOf(value); !fault.isEmpty())
                QFAIL(qPrintable(fault));
        }
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "test_number_text.moc"
