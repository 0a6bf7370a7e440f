/*
 * Collects a result's figures from the functions that compute them; the optional members of the
 * source decide which lines are added, and the order of the appends is the order shown.
 */
#include "calculator/result_figures.h"

#include "calculator/quality.h"
#include "calculator/standard_parts.h"
#include "calculator/tank_figures.h"
#include "calculator/tolerance_band.h"
#include "calculator/wavelength.h"

QStringList ResultFigures(const FigureSource &source, QStringView decimalPoint)
{
    QStringList lines =
        TankFigures(source.inductance, source.capacitance, source.frequency, decimalPoint);
    lines.append(WavelengthText(source.frequency, decimalPoint));
    lines.append(ToleranceBandText(source.series, source.frequency, decimalPoint));
    if (source.resistance) {
        // A resistance of 0 gives no Q, so it adds no line.
        if (const std::optional<QString> quality =
                QualityText(Reactance(source.inductance, source.capacitance), source.frequency,
                            *source.resistance, decimalPoint))
            lines.append(*quality);
    }
    if (source.tuning)
        lines.append(TuningLines(*source.tuning, source.inductance, source.series, decimalPoint));
    if (source.solved) {
        // The solved value goes first, the other second: after a solve for the inductance, parts
        // are matched to it while the capacitance stays fixed for their frequencies.
        const bool inductance = *source.solved == Quantity::Inductance;
        lines.append(StandardPartLines(
            *source.solved, source.series, inductance ? source.inductance : source.capacitance,
            inductance ? source.capacitance : source.inductance, decimalPoint));
    }
    return lines;
}
