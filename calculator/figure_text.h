#pragma once

#include "calculator/quantity.h"

#include <QString>
#include <QStringView>

// A unit that a column or a figure is written in: its text without the
// leading blank ("pF", "KHz") and what one of it is in SI units.
struct FigureUnit
{
    double size;
    QStringView text;
};

// The field's unit that puts the value's number in [1, 1000) where the
// field's units allow it, otherwise the nearest one: pF to mF, uH or mH.
FigureUnit QuantityFigureUnit(Quantity quantity, double value);

// The unit that the result line shows the frequency in, mHz to GHz.
FigureUnit FrequencyFigureUnit(double frequency);

// A positive number with five significant digits at least and two decimals
// at least, rounded, with the given separator: "530.00", "2.0663".
QString FigureNumber(double number, QStringView decimalPoint);

// A value in henries or farads as figure lines write them, in the units
// above: "237.30 uH". FigureFrequencyText writes their frequencies.
QString FigureQuantityText(Quantity quantity, double value, QStringView decimalPoint);
