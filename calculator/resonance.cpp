#include "calculator/resonance.h"

#include "calculator/frequency.h"
#include "calculator/quantity.h"

#include <QStringList>

#include <utility>

namespace {

QString AboveFigures(QString first, const FigureSource &source, QStringView decimalPoint)
{
    QStringList lines = ResultFigures(source, decimalPoint);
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

QString ResonanceSummary(const FigureSource &source, QStringView decimalPoint)
{
    return AboveFigures(ComputedFromText(source.inductance, source.capacitance, decimalPoint),
                        source, decimalPoint);
}

QString ResonanceDetails(const FigureSource &source, QStringView decimalPoint)
{
    return AboveFigures(FrequencyText(source.frequency, decimalPoint), source, decimalPoint);
}
