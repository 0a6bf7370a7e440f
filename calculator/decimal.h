#pragma once

#include <QString>

#include <cstdint>

// A positive decimal number, digits × 10^exponent, whose digits are `count`
// decimal digits with no leading zero: the form in which the program rounds
// to significant digits and writes numbers without an exponent.
struct Decimal
{
    std::uint64_t digits;
    int exponent;
    int count;
};

// A positive finite double rounded to `count` significant digits (at most
// 17), trailing zeros kept.
Decimal Significant(double value, int count);

// The same number with its trailing zeros dropped.
Decimal WithoutTrailingZeros(Decimal decimal);

// The power of ten of the first digit: 2 for 455, -1 for 0.25.
int LeadingPower(Decimal decimal);

// The number times 10^-shift, written with a point and no exponent: no point
// for a whole number, "0." and zeros before a number below 1.
QString PointText(Decimal decimal, int shift);

// The number with one digit before the point and its power of ten after an
// E, for a number far from 1: "1.397E-161".
QString ExponentText(Decimal decimal);

// Any double with at most 15 significant digits, so that 100 * 1E-6 reads
// back as 100, and the given decimal separator: "100", "4.7", "1e+30".
QString DecimalText(double number, QStringView decimalPoint);
