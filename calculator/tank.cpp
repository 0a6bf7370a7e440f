/*
 * Keeps the values in use, with both ways of giving one, a part or a solved value, ending in
 * set(). The mark of the solved field and the value are settled before valueChanged goes out, so a
 * slot connected to it can read the new state back.
 */
#include "calculator/tank.h"

Tank::Tank(QObject *parent)
    : QObject(parent)
{ }

std::optional<double> Tank::value(Quantity quantity) const
{
    return quantity == Quantity::Inductance ? inductance : capacitance;
}

void Tank::setPart(Quantity quantity, double value)
{
    // Only the field now given a part loses the mark: a solved value in the other field stays
    // solved.
    if (solvedField == quantity)
        solvedField.reset();
    set(quantity, value);
}

void Tank::setSolved(Quantity quantity, double value)
{
    solvedField = quantity;
    set(quantity, value);
}

std::optional<Resonance> Tank::resonance() const
{
    return ResonanceOf(inductance.value_or(0), capacitance.value_or(0));
}

QString Tank::noResonanceReason() const
{
    return NoResonanceText(inductance, capacitance);
}

FigureSource Tank::figureSource(const Resonance &result) const
{
    // A resistance of 0 is handed on as an empty optional, not as 0 ohms.
    return {.inductance = result.inductance,
            .capacitance = result.capacitance,
            .frequency = result.frequency,
            .series = standardSeries,
            .resistance = ohms > 0 ? std::optional(ohms) : std::nullopt,
            .solved = solvedField,
            .tuning = tuningCapacitor};
}

void Tank::set(Quantity quantity, double value)
{
    (quantity == Quantity::Inductance ? inductance : capacitance) = value;
    lastGivenField = quantity;
    emit valueChanged(quantity);
}
