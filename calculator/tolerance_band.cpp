/*
 * Writes the lowest and highest frequency that a series' tolerance allows when L and C are both
 * off by it in the same direction.
 */
#include "calculator/tolerance_band.h"

#include "calculator/frequency.h"

#include <QCoreApplication>

#include <cmath>

QString ToleranceBandText(Series series, double frequency, QStringView decimalPoint)
{
    const double tolerance = SeriesTolerance(series);
    // Frequency goes as 1/√(LC), so both parts 10 % high divide it by √(1.1 · 1.1) = 1.1: 159.155
    // KHz becomes 144.69 KHz.
    return QCoreApplication::translate("TankFigures", "With %1 parts (\u00B1%2 %): %3 to %4")
        .arg(SeriesName(series).toString(), QString::number(std::lround(tolerance * 100)),
             FigureFrequencyText(frequency / (1 + tolerance), decimalPoint),
             FigureFrequencyText(frequency / (1 - tolerance), decimalPoint));
}
