#pragma once

#include <QString>
#include <QStringView>

// The wavelength in free space of a frequency and its quarter, each with four
// significant digits and an SI prefix: "Wavelength: 1.884 km, a quarter
// 470.9 m".
QString WavelengthText(double frequency, QStringView decimalPoint);
