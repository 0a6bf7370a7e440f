#pragma once

#include "calculator/prefixed_number.h"

#include <QString>
#include <QStringView>

#include <variant>

// Why a text is no series resistance, in words for the user.
struct Refusal
{
    QString reason;
};

// The tank's whole series resistance as typed: a number as the fields read
// numbers (with what a comma is to them), optional blanks, an optional prefix
// in SI case ("µ" or "μ" micro, "m" milli, "k" or "K" kilo, "M" mega), and an
// optional "Ω", "ohm" or "ohms" in any case, straight after the prefix or
// after the blanks where there is none: "10", "2.2", "150m", "1k", "4.7 Ω",
// "1 kohm", "10 Ohms"; or a resistor code of IEC 60062, "4k7", "10R", "R47",
// "1M5". The number as read with its prefix, or why the text is none: a
// value that is not negative, and that a double holds as typed.
std::variant<PrefixedNumber, Refusal> ReadResistance(QStringView text,
                                                     Comma comma = Comma::EndsTheNumber);

// The same in ohms, 0 for none.
std::variant<double, Refusal> SeriesResistance(QStringView text,
                                               Comma comma = Comma::EndsTheNumber);
