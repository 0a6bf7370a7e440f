#pragma once

#include "calculator/quantity.h"
#include "calculator/standard_values.h"

#include <QStringList>
#include <QStringView>

#include <optional>

enum class Connection { InParallel, InSeries };

// Two standard parts that together take the place of one value.
struct StandardPair
{
    UnitEntry first; // the part that gives most of the value
    UnitEntry second;
    Connection connection;
    double value; // of the two together
};

// The standard value of a series that, with the same other part, tunes
// nearest to the frequency that `value` tunes to, as the field shows it
// (ShownEntry). The parts looked through are those of the two decades below
// the value's decade, its own and the two above, no smaller than the field's
// smallest unit over 1000 (1 fF, 1 nH) and no larger than 1 F or 1 H. Nothing for a
// value that is not positive and finite or where no part lies.
std::optional<UnitEntry> NearestStandard(Quantity quantity, Series series, double value,
                                         QStringView decimalPoint);

// The two standard values, among the same parts, that in parallel or in
// series tune nearest to the same frequency.
std::optional<StandardPair> BestStandardPair(Quantity quantity, Series series, double value,
                                             QStringView decimalPoint);

// After a solve, the nearest part and, where it comes nearer still, the best
// pair, each with the frequency it gives with the other part:
// "Nearest E12 part, 1.2 nF: 459.44 KHz" and "1.2 nF and 22 pF in parallel:
// 455.29 KHz"; for a value beyond the parts, that it is: "No standard part:
// 502.5 MF is beyond 1 F".
QStringList StandardPartLines(Quantity solved, Series series, double solvedValue, double other,
                              QStringView decimalPoint);
