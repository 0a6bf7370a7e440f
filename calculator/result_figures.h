#pragma once

#include "calculator/quantity.h"
#include "calculator/standard_values.h"
#include "calculator/tuning_range.h"

#include <QStringList>
#include <QStringView>

#include <optional>

// What a result's figures are computed from.
struct FigureSource
{
    double inductance; // and capacitance, the values the frequency came from
    double capacitance;
    double frequency;
    Series series;
    std::optional<double> resistance; // in ohms, where one is set
    std::optional<Quantity> solved; // the field whose solved value is in use
    std::optional<TuningCapacitor> tuning = std::nullopt; // where one is set
};

// Every figure of a result, one a line, in order: those of TankFigures, the
// wavelength, the band that the series' tolerance allows, the Q and
// bandwidth where a resistance is set, the band that a tuning capacitor
// tunes with the coil, and after a solve the nearest standard part and the
// best pair for the solved field.
QStringList ResultFigures(const FigureSource &source, QStringView decimalPoint);
