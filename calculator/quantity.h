#pragma once

#include "calculator/decimal.h"
#include "calculator/decimal_separator.h"

#include <QString>
#include <QStringView>

#include <optional>

// The two entry fields differ only in the unit letters they accept.
enum class Quantity { Inductance, Capacitance };

// The quantity of the other field, with which this one resonates.
constexpr Quantity OtherQuantity(Quantity quantity)
{
    return quantity == Quantity::Inductance ? Quantity::Capacitance : Quantity::Inductance;
}

struct UnitEntry
{
    double value; // in henries or farads
    QString text; // the field's new text, ending in the unit text
};

// What a field's text becomes once its last character is one of the field's
// unit letters: the leading number, read with the separator's comma, times
// the unit's factor, and the text without that letter followed by the unit
// text, the number's decimal separator written as the separator. Nothing
// when the last character is no unit letter of the field, so the text stays
// as typed.
std::optional<UnitEntry> ApplyUnitLetter(Quantity quantity, const QString &text,
                                         DecimalSeparator separator);

// A value as the field shows it: in the field's row that puts the number in
// [1, 1000) where the rows allow it, otherwise the nearest row, written with
// the given decimal separator and without trailing zeros, then the row's unit
// text. The value is that number, as the field reads it, times the row's
// factor: one multiplication, as for a typed entry.
UnitEntry ShownEntry(Quantity quantity, Decimal decimal, QStringView decimalPoint);

// The text of a positive finite value in henries or farads, to five
// significant digits: "1.2235 nF", "0.2533 uH".
QString QuantityText(Quantity quantity, double value, QStringView decimalPoint);

// Any value in henries or farads, zero and negative ones included, in the row
// chosen as above, with at most 15 significant digits and the given decimal
// separator: "100 uH".
QString ValueText(Quantity quantity, double value, QStringView decimalPoint);

// The same in the words that speech reads well: "100 microhenries".
QString SpokenQuantity(Quantity quantity, double value, QStringView decimalPoint);

// Any value, zero and negative ones included, with the digits that
// QuantityText shows: "1.2235 nF", "-100 uH", "0 pF".
QString ShownValueText(Quantity quantity, double value, QStringView decimalPoint);

// What a field has in use, with the digits that QuantityText shows, zero and
// negative values included: "In use: 1.2235 nF", or before its first unit
// letter how to give it a value.
QString InUseText(Quantity quantity, std::optional<double> value, QStringView decimalPoint);

// The values from which a result was computed: "Computed from 100 uH and 10 nF".
QString ComputedFromText(double inductance, double capacitance, QStringView decimalPoint);
