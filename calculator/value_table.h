#pragma once

#include "calculator/quantity.h"
#include "calculator/standard_values.h"
#include "calculator/tuning_range.h"

#include <QString>
#include <QStringView>

// Tables for a spreadsheet to paste: a header row that names each column
// with its unit, then a row for each line of values, tab-separated, each row
// ended by a newline. The numbers carry six significant digits at most, the
// given decimal separator and no unit, grouping or exponent, so that a
// spreadsheet in the same locale reads them as numbers.

// Eleven rows from the capacitor's minimum to its maximum in even steps:
// the capacitance, the capacitance with stray, both in the unit of the
// largest, and the frequency with the coil: "C (pF)	C with stray (pF)
// f (MHz)".
QString TuningTable(const TuningCapacitor &capacitor, double inductance, QStringView decimalPoint);

// The series' standard values from a tenth of the value to ten times it,
// each with the frequency that it gives with the other part, the values in
// the unit of the value itself: "L (uH)	f (KHz)".
QString StandardValuesTable(Quantity quantity, Series series, double value, double other,
                            QStringView decimalPoint);
