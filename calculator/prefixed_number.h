#pragma once

#include "calculator/leading_number.h"

#include <QStringView>

#include <optional>

struct PrefixedNumber
{
    double value; // the number times its prefix's factor
    QStringView rest; // what follows the prefix, or the number's blanks
};

// A number as the fields read numbers (with what a comma is to them), optional
// blanks, and an optional SI prefix letter in SI case that `prefixes` holds
// ("m" milli, "k" or "K" kilo, "M" mega, "G" giga). Nothing where the text
// begins with no number.
std::optional<PrefixedNumber> ReadPrefixedNumber(QStringView text, QStringView prefixes,
                                                 Comma comma);

QStringView WithoutLeadingBlanks(QStringView text);
