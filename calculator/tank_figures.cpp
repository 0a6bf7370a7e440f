/*
 * Derives the figures that follow from a resonance already computed, and writes them as text.
 */
#include "calculator/tank_figures.h"

#include "calculator/decimal.h"
#include "calculator/frequency.h"
#include "calculator/si_text.h"

#include <QCoreApplication>

#include <cmath>

// Both values have one sign: the ratio of their square roots cannot overflow
// where their product does not.
double Reactance(double inductance, double capacitance)
{
    // The roots are taken before the division because L/C itself can overflow: 1E200 over 1E-200
    // is beyond a double, while 1E100 over 1E-100 is 1E200. abs() lets a pair of negative values
    // through.
    return std::sqrt(std::abs(inductance)) / std::sqrt(std::abs(capacitance));
}

QStringList TankFigures(double inductance, double capacitance, double frequency,
                        QStringView decimalPoint)
{
    // The period divides by the frequency, which must not be 0.
    return {
        QCoreApplication::translate("TankFigures", "Reactance of L and of C: %1")
            .arg(SiText(Reactance(inductance, capacitance), u"\u03A9", decimalPoint)),
        QCoreApplication::translate("TankFigures", "Angular frequency: %1")
            .arg(SiText(TwoPi * frequency, u"rad/s", decimalPoint)),
        QCoreApplication::translate("TankFigures", "Period: %1")
            .arg(SiText(1 / frequency, u"s", decimalPoint)),
    };
}

QString HertzText(double frequency, DecimalSeparator separator)
{
    return PointText(Significant(frequency, 10), 0).replace(u'.', separator.text().toString());
}
