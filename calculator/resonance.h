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

// What the result line's tooltip shows: the values it was computed from, then
// the result's figures (ResultFigures), a line each.
QString ResonanceSummary(const FigureSource &source, QStringView decimalPoint);

// The details to paste: the result as the line shows it, then the result's
// figures, a line each.
QString ResonanceDetails(const FigureSource &source, QStringView decimalPoint);
