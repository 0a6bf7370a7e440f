#pragma once

#include "calculator/decimal_separator.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// √(L/C) in ohms, the reactance of either part at resonance; L and C have
// one sign.
double Reactance(double inductance, double capacitance);

// The tank's other figures, for a resonant frequency computed from L and C:
// "Reactance of L and of C: 258.2 Ω" (√(L/C)), "Angular frequency: 2.582
// Mrad/s" and "Period: 2.433 µs", each with four significant digits, an SI
// prefix and the given decimal separator.
QStringList TankFigures(double inductance, double capacitance, double frequency,
                        QStringView decimalPoint);

// The frequency for pasting into a program or a sheet: ten significant
// digits, written with the separator and without grouping or an exponent, as
// in "410936.2960".
QString HertzText(double frequency, DecimalSeparator separator);
