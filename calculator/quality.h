#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The quality of a tank whose parts have the reactance X at their resonant
// frequency f, with a series resistance R in ohms: Q = X/R to three
// significant digits and the −3 dB bandwidth f/Q as the result line writes a
// frequency, "Q 10.0, bandwidth 15.92 KHz". Where R is more than 2X, and Q
// less than 0.5, the tank no longer rings and has no bandwidth to give.
// Nothing for an R that is not positive and finite, a tank without loss, and
// for a Q beyond a double.
std::optional<QString> QualityText(double reactance, double frequency, double resistance,
                                   QStringView decimalPoint);
