#include "calculator/tank_figures.h"

#include "calculator/decimal.h"
#include "calculator/frequency.h"
#include "calculator/si_text.h"

#include <cmath>

// Both values have one sign: the ratio of their square roots cannot overflow
// where their product does not.
double Reactance(double inductance, double capacitance)
{
    return std::sqrt(std::abs(inductance)) / std::sqrt(std::abs(capacitance));
}

QStringList TankFigures(double inductance, double capacitance, double frequency,
                        QStringView decimalPoint)
{
    return {
        QStringLiteral("Reactance of L and of C: ")
            + SiText(Reactance(inductance, capacitance), u"\u03A9", decimalPoint),
        QStringLiteral("Angular frequency: ") + SiText(TwoPi * frequency, u"rad/s", decimalPoint),
        QStringLiteral("Period: ") + SiText(1 / frequency, u"s", decimalPoint),
    };
}

QString HertzText(double frequency)
{
    return PointText(Significant(frequency, 10), 0);
}
