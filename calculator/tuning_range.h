#pragma once

#include "calculator/leading_number.h"
#include "calculator/series_resistance.h"
#include "calculator/standard_values.h"

#include <QStringList>
#include <QStringView>

#include <optional>
#include <variant>

// A variable capacitor, in farads, with the stray capacitance that the
// wiring and the coil add to it, 0 where none was typed.
struct TuningCapacitor
{
    double minimum;
    double maximum;
    double stray;
};

// The tuning capacitor as typed: its minimum, a dash ("-" or "–"), its
// maximum, and optionally "+" and the stray capacitance, each a number as the
// fields read numbers (with what a comma is to them) and a unit letter of the
// C field (p, n, u or m in either case, and F if you like), blanks allowed
// between them: "10-365p", "10p-365p", "10–365p + 15p", "4-20p+2p". The
// maximum's letter stands for the others where they have none. A text that
// is a zero alone, "0", gives none: the capacitor is cleared.
std::variant<std::optional<TuningCapacitor>, Refusal>
ReadTuningCapacitor(QStringView text, Comma comma = Comma::EndsTheNumber);

// The capacitor as a screen reader tells it once taken: "Tuning capacitor
// 10–365 pF with 15 pF stray", or "No tuning capacitor".
QString TuningCapacitorText(const std::optional<TuningCapacitor> &capacitor,
                            QStringView decimalPoint);

// The band that the capacitor tunes with a coil, from the maximum (plus
// stray) at its bottom to the minimum (plus stray) at its top, and the same
// where the coil lies anywhere within the series' tolerance t, from the
// bottom over √(1+t) to the top over √(1−t): "Tuning 4–20 pF with 2 pF
// stray: 107.30 MHz to 205.47 MHz" and "With E12 coils (±10 %): 102.31 MHz
// to 216.59 MHz". Nothing where the coil gives no frequency.
QStringList TuningLines(const TuningCapacitor &capacitor, double inductance, Series series,
                        QStringView decimalPoint);

// A band of frequencies in hertz, bottom below top.
struct FrequencyBand
{
    double bottom;
    double top;
};

// The band as typed: two target frequencies (TargetFrequency), joined by a
// dash: "530k-1700k", "3.5M – 3.8 MHz".
std::variant<FrequencyBand, Refusal> ReadFrequencyBand(QStringView text,
                                                       Comma comma = Comma::EndsTheNumber);

// The coil that puts the band's bottom at the capacitor's maximum, plus
// stray, and what the capacitor then tunes.
struct Coverage
{
    double inductance; // 1 / ((2π·bottom)² · (maximum + stray))
    double bottom; // the frequencies the coil gives at the capacitor's ends
    double top;
    FrequencyBand band;
    // Of all the strays that, with the coil solved for each, reach the band's
    // top, the largest: (maximum − r²·minimum) / (r² − 1) for the band's ratio
    // r. Not above 0 where the capacitor alone falls short.
    double largestStray;
};

// Nothing where no coil that a double holds gives the band's bottom.
std::optional<Coverage> CoverBand(const TuningCapacitor &capacitor, const FrequencyBand &band);

// Whether the coil reaches the band's top, in a sentence: "237.30 uH tunes
// 530.00 KHz to 2.0663 MHz: it covers 530.00 KHz to 1.7000 MHz", or where it
// does not, how far the capacitor's ratio reaches and what stray would reach
// the top.
QString CoverageText(const Coverage &coverage, QStringView decimalPoint);
