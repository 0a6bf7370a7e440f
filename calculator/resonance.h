#pragma once

#include "calculator/result_figures.h"

#include <QString>
#include <QStringView>

#include <optional>

// A result: the two values in use and the resonant frequency they give.
struct Resonance
{
    double inductance; // henries
    double capacitance; // farads
    double frequency; // hertz
};

// The resonance of two values, or nothing where L·C is not a positive finite
// double (ResonantFrequency).
std::optional<Resonance> ResonanceOf(double inductance, double capacitance);

// Why the values in use, empty before their field's first unit letter,
// give no resonance (ResonanceOf gives none): "Nothing in use for L yet",
// "L × C is 0", "L and C in use differ in sign", "L × C is too small to
// compute" or "L × C is too large to compute".
QString NoResonanceText(std::optional<double> inductance, std::optional<double> capacitance);

// What the result line's tooltip shows: the values it was computed from
// ("Computed from 100 uH, 10 nF and 10.00 Ω", the resistance where one is
// set), then the result's figures (ResultFigures), a line each.
QString ResonanceSummary(const FigureSource &source, QStringView decimalPoint);

// The details to paste: the values the result was computed from, as the
// tooltip gives them, the result as the line shows it, then the result's
// figures, a line each.
QString ResonanceDetails(const FigureSource &source, QStringView decimalPoint);
