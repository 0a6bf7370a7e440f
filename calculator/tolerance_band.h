#pragma once

#include "calculator/standard_values.h"

#include <QString>
#include <QStringView>

// How far a part sold in the series may lie from its value, as a fraction:
// 0.2 for E6, 0.1 for E12, 0.05 for E24, 0.02 for E48, 0.01 for E96.
double Tolerance(Series series);

// Where the frequency may lie when both parts are anywhere within the
// series' tolerance t, from f/(1+t) to f/(1−t), each as the result line
// writes a frequency: "With E12 parts (±10 %): 144.69 KHz to 176.84 KHz".
QString ToleranceBandText(Series series, double frequency, QStringView decimalPoint);
