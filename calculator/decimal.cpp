/*
 * Splits a double into integer digits and a power of ten, then writes such a pair as plain or
 * exponent text; to_chars does the rounding.
 */
#include "calculator/decimal.h"

#include <charconv>
#include <iterator>

Decimal Significant(double value, int count)
{
    char text[40];
    const char *const end = std::to_chars(std::begin(text), std::end(text), value,
                                          std::chars_format::scientific, count - 1)
                                .ptr;
    Decimal decimal{0, 0, count};
    const char *at = text;
    for (; at < end && *at != 'e'; ++at) {
        if (*at != '.')
            decimal.digits = decimal.digits * 10 + std::uint64_t(*at - '0');
    }
    // to_chars writes the exponent's sign always; from_chars takes only a minus.
    at += at < end && at[1] == '+' ? 2 : 1;
    int power = 0;
    std::from_chars(at, end, power);
    // 1234.5 to three digits is written 1.23e+03, so digits is 123 and 3 - 2 gives exponent 1.
    decimal.exponent = power - (count - 1);
    return decimal;
}

Decimal WithoutTrailingZeros(Decimal decimal)
{
    // Stopping at one digit ends the loop for zero, which divides by ten without end.
    while (decimal.count > 1 && decimal.digits % 10 == 0) {
        decimal.digits /= 10;
        ++decimal.exponent;
        --decimal.count;
    }
    return decimal;
}

int LeadingPower(Decimal decimal)
{
    return decimal.exponent + decimal.count - 1;
}

QString PointText(Decimal decimal, int shift)
{
    QString text = QString::number(decimal.digits);
    const int exponent = decimal.exponent - shift;
    if (exponent >= 0)
        return text.append(QString(exponent, u'0'));
    // Digits 123 with exponent -2 give whole 1 and "1.23"; with exponent -5, whole is -2 and two
    // zeros make "0.00123".
    const int whole = decimal.count + exponent;
    if (whole > 0)
        return text.insert(whole, u'.');
    return text.prepend(QString(-whole, u'0')).prepend(u"0.");
}

QString ExponentText(Decimal decimal)
{
    // Shifting by the leading power leaves one digit before the point: 123 with exponent 1 becomes
    // "1.23E3".
    const int power = LeadingPower(decimal);
    return PointText(decimal, power).append(u'E').append(QString::number(power));
}

QString DecimalText(double number, QStringView decimalPoint)
{
    char digits[32];
    const char *end =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::general, 15).ptr;
    return QString::fromLatin1(digits, end - digits).replace(u'.', decimalPoint.toString());
}
