#pragma once

#include <QString>
#include <QStringView>

#include <cmath>
#include <optional>

// Not 2π itself: the circuit formula has always used this twelve-decimal value.
inline constexpr double TwoPi = 6.283185307178;

// Whether the leading numbers of the two field texts allow a computation:
// both positive or both negative, as their product would be positive if no
// double underflowed. The stored values may still disagree.
bool ComputationAllowed(double inductanceNumber, double capacitanceNumber);

// A value that the computations take: greater than zero and finite, so not
// NaN either.
inline bool PositiveFinite(double value)
{
    return value > 0 && std::isfinite(value);
}

// f = 1 / (2π·√(L·C)) in hertz, or nothing when L·C is not a positive normal
// double, so that no infinity or NaN ever reaches the display, nor a
// frequency from a product that has lost its digits below the normal range.
std::optional<double> ResonantFrequency(double inductance, double capacitance);

// The display ranges, from the lowest: each takes the frequencies below its
// bound (0.01 Hz, 1 kHz, 1 MHz, 1 GHz) that no lower one takes, and GHz all
// the rest.
enum class FrequencyUnit { Millihertz, Hertz, Kilohertz, Megahertz, Gigahertz };

FrequencyUnit FrequencyUnitOf(double frequency);

// The frequency scaled to mHz, Hz, KHz, MHz or GHz with two decimals, the
// given decimal separator, and halves rounded away from zero.
QString FrequencyText(double frequency, QStringView decimalPoint);

// A frequency as the figures under the result write it, with the digits that
// tell it from a frequency near it: in the result line's unit, at least five
// significant digits and two decimals, "7.0964 MHz", "455.29 KHz"; below
// 1 mHz and from 1000 GHz on, beyond those units, four significant digits
// and an SI prefix, "502.5 µHz" as SiText writes it. Never 0 for a frequency
// that is not.
QString FigureFrequencyText(double frequency, QStringView decimalPoint);
