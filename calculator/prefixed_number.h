#pragma once

#include "calculator/leading_number.h"

#include <QChar>
#include <QStringView>

#include <optional>

struct PrefixedNumber
{
    double number; // as read, before its prefix
    QChar prefix; // the prefix letter, or a null character for none
    double value; // the number times its prefix's factor
    QStringView rest; // what follows the prefix, or the number's blanks
    // The number as written is beyond a double, or has no digit but 0 though
    // it reads as 0 ("1e-400"): what it reads as is not what was meant.
    bool beyondDouble;
    bool lostToZero;
};

// A number as the fields read numbers (with what a comma is to them), optional
// blanks, and an optional SI prefix letter in SI case that `prefixes` holds
// ("µ" or "μ" micro, "m" milli, "k" or "K" kilo, "M" mega, "G" giga). Nothing
// where the text begins with no number.
std::optional<PrefixedNumber> ReadPrefixedNumber(QStringView text, QStringView prefixes,
                                                 Comma comma);

// The factor of one of those prefix letters, 1 for a null character.
double PrefixFactor(QChar letter);

// The text without the blanks (IsBlank) at its start.
QStringView WithoutLeadingBlanks(QStringView text);
