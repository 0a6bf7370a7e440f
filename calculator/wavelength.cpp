/*
 * Divides the speed of light by the frequency, which must therefore not be zero, and words the
 * result.
 */
#include "calculator/wavelength.h"

#include "calculator/si_text.h"

#include <QCoreApplication>

namespace {

constexpr double SpeedOfLight = 299'792'458; // m/s

} // namespace

QString WavelengthText(double frequency, QStringView decimalPoint)
{
    // 1 MHz gives 299.8 m, a quarter 74.95 m.
    const double wavelength = SpeedOfLight / frequency;
    return QCoreApplication::translate("TankFigures", "Wavelength: %1, a quarter %2")
        .arg(SiText(wavelength, u"m", decimalPoint), SiText(wavelength / 4, u"m", decimalPoint));
}
