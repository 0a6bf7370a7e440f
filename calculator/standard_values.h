#pragma once

#include "calculator/quantity.h"

#include <QStringView>

#include <optional>
#include <vector>

// The IEC 60063 preferred number series that a field steps through.
enum class Series { E6, E12, E24, E48, E96 };

inline constexpr Series AllSeries[] = {Series::E6, Series::E12, Series::E24, Series::E48,
                                       Series::E96};

// "E6" to "E96".
QStringView SeriesName(Series series);

// How far a part sold in the series may lie from its value, as a fraction:
// 0.2 for E6, 0.1 for E12, 0.05 for E24, 0.02 for E48, 0.01 for E96.
double SeriesTolerance(Series series);

// The series of that name, blanks around it and letter case aside; E12 for
// any other text.
Series SeriesNamed(QStringView name);

// To the next larger or smaller value of a series, or a decade up or down.
enum class Step { Up, Down, DecadeUp, DecadeDown };

// The standard value that a step leads to from a value, as the field shows
// it (ShownEntry). A value within a part in a million of a standard value
// counts as that value and steps to its neighbour; one between two steps to
// the one of the two in the step's direction. A decade step goes to ten times
// (or a tenth of) the standard value counted as, and from a value between
// two, of the one in the step's direction: in E12 from 1.2 nF to 12 nF, from
// 1.3 nF to 15 nF. Written with the separator; nothing for a value that is
// not positive and finite, and for a step that would leave what a double and
// the field's text can hold: every value stepped to reads back from its text
// as that value.
std::optional<UnitEntry> StandardStep(Quantity quantity, Series series, double value, Step step,
                                      DecimalSeparator separator);

// The series' values from 10^lowest up to, not including, 10^highest, from
// the smallest up, as the standard prints them.
std::vector<Decimal> StandardValues(Series series, int lowest, int highest);
