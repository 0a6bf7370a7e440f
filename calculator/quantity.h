#pragma once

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
std::optional<UnitEntry> ApplyUnitLetter(Quantity quantity, const QString &text);
