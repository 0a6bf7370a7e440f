#pragma once

#include "calculator/quantity.h"
#include "calculator/resonance.h"
#include "calculator/result_figures.h"
#include "calculator/standard_values.h"
#include "calculator/tuning_range.h"

#include <QObject>
#include <QString>

#include <optional>

// The LC tank as the window has it in use: the values of L and C (LValue
// and CValue), which field holds a solved value, the series that the fields
// step through, the series resistance and the tuning capacitor. This is the
// one place that keeps them: the fields, the entries, the menus and the
// result line read and change them here.
class Tank : public QObject
{
    Q_OBJECT

public:
    explicit Tank(QObject *parent = nullptr);

    // Empty until the field's first unit letter, a solve or a step gives one.
    std::optional<double> value(Quantity quantity) const;
    // A value typed or stepped to: a part, which the figures take as it is.
    void setPart(Quantity quantity, double value);
    // A value solved for: until the field is given a part, the figures name
    // the standard parts nearest to it.
    void setSolved(Quantity quantity, double value);
    // The field whose solved value is in use, if any.
    std::optional<Quantity> solved() const { return solvedField; }
    // The field given its value last, none before the first.
    std::optional<Quantity> lastGiven() const { return lastGivenField; }

    Series series() const { return standardSeries; }
    void setSeries(Series series) { standardSeries = series; }
    // The whole series resistance in ohms, 0 for none.
    double resistance() const { return ohms; }
    void setResistance(double resistanceOhms) { ohms = resistanceOhms; }
    // None where 0 cleared it; kept while the window is open.
    const std::optional<TuningCapacitor> &tuning() const { return tuningCapacitor; }
    void setTuning(const std::optional<TuningCapacitor> &capacitor) { tuningCapacitor = capacitor; }

    // The resonance of the values in use, an empty one counting as 0.
    std::optional<Resonance> resonance() const;
    // Why the values in use give none, where they do not.
    QString noResonanceReason() const;
    // What the figures of `result`, computed from values once in use, are
    // computed from now.
    FigureSource figureSource(const Resonance &result) const;

signals:
    void valueChanged(Quantity quantity);

private:
    void set(Quantity quantity, double value);

    std::optional<double> inductance;
    std::optional<double> capacitance;
    std::optional<Quantity> solvedField;
    std::optional<Quantity> lastGivenField;
    Series standardSeries = Series::E12;
    double ohms = 0;
    std::optional<TuningCapacitor> tuningCapacitor;
};
