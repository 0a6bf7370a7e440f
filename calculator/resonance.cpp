/*
 * Turns two values in use into a resonance, or into the reason there is none, and lays out the
 * texts about a result. NoResonanceText is meant for values that ResonanceOf has turned down. The
 * summary and the details share one path: ComputedFrom writes the line of inputs and AboveFigures
 * puts it over the lines of ResultFigures, so the two texts differ only in the frequency line.
 */
#include "calculator/resonance.h"

#include "calculator/frequency.h"
#include "calculator/quantity.h"
#include "calculator/si_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

#include <utility>

namespace {

QString AboveFigures(QString first, const FigureSource &source, QStringView decimalPoint)
{
    QStringList lines = ResultFigures(source, decimalPoint);
    lines.prepend(std::move(first));
    return lines.join(u'\n');
}

// The values a result was computed from, the series resistance among them
// where one is set, as the Q and bandwidth follow from it.
QString ComputedFrom(const FigureSource &source, QStringView decimalPoint)
{
    // A resistance of 0 counts as none here, and the negated comparison sends a NaN the same way.
    if (!source.resistance || !(*source.resistance > 0))
        return ComputedFromText(source.inductance, source.capacitance, decimalPoint);
    return QCoreApplication::translate("Resonance", "Computed from %1, %2 and %3")
        .arg(ShownValueText(Quantity::Inductance, source.inductance, decimalPoint),
             ShownValueText(Quantity::Capacitance, source.capacitance, decimalPoint),
             SiText(*source.resistance, u"\u03A9", decimalPoint));
}

} // namespace

std::optional<Resonance> ResonanceOf(double inductance, double capacitance)
{
    const std::optional<double> frequency = ResonantFrequency(inductance, capacitance);
    if (!frequency)
        return std::nullopt;
    return Resonance{inductance, capacitance, *frequency};
}

QString NoResonanceText(std::optional<double> inductance, std::optional<double> capacitance)
{
    // Each test relies on those before it: both values are present before either is dereferenced,
    // and zero is ruled out before the signs are compared. What is left is a product that a double
    // cannot hold: 1E-200 × 1E-200 underflows to 0, below 1, while 1E200 × 1E200 is infinite.
    const char *why = nullptr;
    if (!inductance)
        why = QT_TRANSLATE_NOOP("Resonance", "Nothing in use for L yet");
    else if (!capacitance)
        why = QT_TRANSLATE_NOOP("Resonance", "Nothing in use for C yet");
    else if (*inductance == 0 || *capacitance == 0)
        why = QT_TRANSLATE_NOOP("Resonance", "L \u00D7 C is 0");
    else if ((*inductance < 0) != (*capacitance < 0))
        why = QT_TRANSLATE_NOOP("Resonance", "L and C in use differ in sign");
    else if (std::fabs(*inductance * *capacitance) < 1)
        why = QT_TRANSLATE_NOOP("Resonance", "L \u00D7 C is too small to compute");
    else
        why = QT_TRANSLATE_NOOP("Resonance", "L \u00D7 C is too large to compute");
    return QCoreApplication::translate("Resonance", why);
}

QString ResonanceSummary(const FigureSource &source, QStringView decimalPoint)
{
    return AboveFigures(ComputedFrom(source, decimalPoint), source, decimalPoint);
}

QString ResonanceDetails(const FigureSource &source, QStringView decimalPoint)
{
    return AboveFigures(ComputedFrom(source, decimalPoint) + u'\n'
                            + FrequencyText(source.frequency, decimalPoint),
                        source, decimalPoint);
}
