#pragma once

#include <QStringView>

// The number with which a text begins, in the C grammar of decimal numbers
// (blanks, sign, digits with one point, exponent), whatever follows and
// whatever the locale. A text without a leading number reads as 0; a number
// beyond the range of a double reads as the largest finite double with its
// sign, since every caller goes on computing with the result.
double LeadingNumber(QStringView text);

// How many characters of the text that number takes, the blanks before it
// included; 0 where the text begins with no number.
qsizetype LeadingNumberLength(QStringView text);
