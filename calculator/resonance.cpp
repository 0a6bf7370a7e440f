#include "calculator/resonance.h"

#include "calculator/frequency.h"
#include "calculator/quantity.h"
#include "calculator/tank_figures.h"

#include <QStringList>

#include <utility>

namespace {

QString UnderTankFigures(QString first, const Resonance &resonance, QStringView decimalPoint)
{
    QStringList lines =
        TankFigures(resonance.inductance, resonance.capacitance, resonance.frequency, decimalPoint);
    lines.prepend(std::move(first));
    return lines.join(u'\n');
}

} // namespace

std::optional<Resonance> ResonanceOf(double inductance, double capacitance)
{
    const std::optional<double> frequency = ResonantFrequency(inductance, capacitance);
    if (!frequency)
        return std::nullopt;
    return Resonance{inductance, capacitance, *frequency};
}

QString ResonanceSummary(const Resonance &resonance, QStringView decimalPoint)
{
    return UnderTankFigures(
        ComputedFromText(resonance.inductance, resonance.capacitance, decimalPoint), resonance,
        decimalPoint);
}

QString ResonanceDetails(const Resonance &resonance, QStringView decimalPoint)
{
    return UnderTankFigures(FrequencyText(resonance.frequency, decimalPoint), resonance,
                            decimalPoint);
}
