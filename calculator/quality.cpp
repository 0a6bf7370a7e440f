#include "calculator/quality.h"

#include "calculator/decimal.h"
#include "calculator/frequency.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Below it the tank's own response is overdamped: it settles without ringing.
constexpr double RingingQ = 0.5;

// Beyond it a Q takes an exponent rather than a run of digits.
constexpr double LargestPlainQ = 1E6;

} // namespace

std::optional<QString> QualityText(double reactance, double frequency, double resistance,
                                   QStringView decimalPoint)
{
    const double quality = reactance / resistance;
    if (!PositiveFinite(resistance) || !std::isfinite(quality))
        return std::nullopt;
    const QString separator = decimalPoint.toString();
    if (quality < RingingQ) {
        return QCoreApplication::translate("TankFigures",
                                           "Q under %1: too damped to ring, no bandwidth")
            .arg(QString::number(RingingQ).replace(u'.', separator));
    }
    const Decimal rounded = Significant(quality, 3);
    return QCoreApplication::translate("TankFigures", "Q %1, bandwidth %2")
        .arg((quality < LargestPlainQ ? PointText(rounded, 0) : ExponentText(rounded))
                 .replace(u'.', separator),
             FigureFrequencyText(frequency / quality, decimalPoint));
}
