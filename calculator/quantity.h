#pragma once

#include "calculator/leading_number.h"

#include <QString>
#include <QStringView>

#include <optional>

// The two entry fields differ only in the unit letters they accept.
enum class Quantity { Inductance, Capacitance };

struct UnitEntry
{
    double value; // in henries or farads
    QString text; // the field's new text, ending in the unit text
};

// What a field's text becomes once its last character is one of the field's
// unit letters: the leading number times the unit's factor, and the text
// without that letter followed by the unit text. Nothing when the last
// character is no unit letter of the field, so the text stays as typed.
std::optional<UnitEntry> ApplyUnitLetter(Quantity quantity, const QString &text,
                                         Comma comma = Comma::EndsTheNumber);

// A value in henries or farads in the largest of the field's units that it
// reaches (the smallest unit for a value below them all), with at most 15
// significant digits and the given decimal separator: "100 uH".
QString QuantityText(Quantity quantity, double value, QStringView decimalPoint);

// The same in the words that speech reads well: "100 microhenries".
QString SpokenQuantity(Quantity quantity, double value, QStringView decimalPoint);

// What a field has in use: "In use: 100 uH", or before its first unit
// letter how to give it a value.
QString InUseText(Quantity quantity, std::optional<double> value, QStringView decimalPoint);

// The values from which a result was computed: "Computed from 100 uH and 10 nF".
QString ComputedFromText(double inductance, double capacitance, QStringView decimalPoint);
