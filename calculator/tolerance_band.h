#pragma once

#include "calculator/standard_values.h"

#include <QString>
#include <QStringView>

// Where the frequency may lie when both parts are anywhere within the
// series' tolerance t, from f/(1+t) to f/(1−t), each as the result line
// writes a frequency: "With E12 parts (±10 %): 144.69 KHz to 176.84 KHz".
QString ToleranceBandText(Series series, double frequency, QStringView decimalPoint);
