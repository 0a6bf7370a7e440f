#pragma once

#include "calculator/prefixed_number.h"
#include "calculator/quantity.h"

#include <QStringView>

#include <optional>
#include <variant>

// A frequency typed as a target: a number as the fields read numbers (with
// what a comma is to them), optional blanks, an optional SI prefix letter in
// SI case ("µ" or "μ" micro, "m" milli, "k" or "K" kilo, "M" mega, "G" giga)
// and an optional "Hz" in any case, blanks after it allowed: "455k",
// "455 kHz", "7.1M", "1e6". The number as read with its prefix, or nothing
// for any other text and for a frequency that is not positive and finite,
// or that a double does not hold as typed.
std::optional<PrefixedNumber> ReadTargetFrequency(QStringView text,
                                                  Comma comma = Comma::EndsTheNumber);

// The same in hertz.
std::optional<double> TargetFrequency(QStringView text, Comma comma = Comma::EndsTheNumber);

// What keeps a field from being solved: the other field's value, a frequency
// typed, or a solution that a double can hold.
enum class Missing { OtherValue, Frequency, Solution };

// The inductance or capacitance that tunes the other one to the frequency
// typed, read with the separator's comma: 1 / ((2π·f)² · other), moved by the
// fewest steps of the double that put the frequency computed from it in the
// display range of the frequency typed, with the text that the field shows
// for it (QuantityText) in the separator. The other value must be positive
// and finite, and the solution must give a frequency.
std::variant<UnitEntry, Missing> Solve(Quantity quantity, QStringView frequencyText,
                                       std::optional<double> other, DecimalSeparator separator);

// Why no part solves a field for the frequency typed: "No part gives that
// frequency with 100 uH", with the other field's value as it shows it.
QString NoSolutionText(Quantity otherQuantity, double other, QStringView decimalPoint);
