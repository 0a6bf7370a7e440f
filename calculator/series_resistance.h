#pragma once

#include "calculator/leading_number.h"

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
// in SI case ("m" milli, "k" or "K" kilo, "M" mega), and an optional "Ω" or
// "ohm" in any case, straight after the prefix or after the blanks where
// there is none: "10", "2.2", "150m", "1k", "4.7 Ω", "1 kohm". In ohms, 0 for
// none; a finite value that is not negative.
std::variant<double, Refusal> SeriesResistance(QStringView text,
                                               Comma comma = Comma::EndsTheNumber);
