#pragma once

#include <QStringView>

// What every grammar of the program reads as a blank: a space, or a no-break
// space as a locale writes one between digit groups (U+00A0, and U+202F in
// French), so that a text which shows a blank is read as one, whichever was
// typed or pasted.
bool IsBlank(QChar c);

// The number with which a text begins, in the C grammar of decimal numbers
// (blanks, sign, digits with one point, exponent), whatever follows and
// whatever the locale; a blank is what IsBlank says. A text without a leading
// number reads as 0; a number beyond the range of a double reads as the largest finite double with
// its sign, since every caller goes on computing with the result.
double LeadingNumber(QStringView text);

// What a comma in the mantissa is to LeadingNumber.
enum class Comma {
    EndsTheNumber,
    // It separates the fraction wherever a point does (",5" and "5," as
    // ".5" and "5."), as in the fields of a locale that writes a decimal
    // comma. A text holds one separator at most: whatever comes second ends
    // the number.
    SeparatesTheFraction,
};

double LeadingNumber(QStringView text, Comma comma);

// How many characters of the text that number takes, the blanks before it
// included; 0 where the text begins with no number.
qsizetype LeadingNumberLength(QStringView text, Comma comma = Comma::EndsTheNumber);

// How a locale whose decimal separator is `decimalPoint` writes a comma.
Comma CommaOf(QStringView decimalPoint);
