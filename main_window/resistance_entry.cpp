/*
 * Reads a series resistance typed into a field that is lent to the entry for the while. The typed
 * text is parsed when it is taken: a refusal is explained, and a number ends the entry and goes
 * out through the taken signal.
 */
#include "main_window/resistance_entry.h"

#include "calculator/entry_echo.h"
#include "calculator/series_resistance.h"
#include "main_window/field.h"

#include <variant>

ResistanceEntry::ResistanceEntry(Field *field)
    : FieldEntry(field,
                 {tr("ohms, e.g. 2.2"),
                  tr("The tank's whole series resistance, for its Q and bandwidth: a number of "
                     "ohms, then \u00B5 for micro, m for milli, k or K for kilo or M for mega, and "
                     "\u03A9 or ohm if you like, or a code such as 4k7; 0 for none. Ctrl+I tells "
                     "how it is read, Return takes it, Escape keeps the field as it was."),
                  tr("Series resistance in ohms, such as 2.2 or 150m: m milli, k or K kilo, "
                     "M mega; 0 for none")})
{ }

QString ResistanceEntry::wanted() const
{
    return tr("Series resistance; Return takes it");
}

void ResistanceEntry::take(const QString &typed)
{
    const std::variant<double, Refusal> resistance =
        SeriesResistance(typed, field()->separator().comma());
    // A refusal returns ahead of end() and the signal, so no receiver gets a number from text that
    // was refused.
    if (const Refusal *refusal = std::get_if<Refusal>(&resistance)) {
        explain(refusal->reason);
        return;
    }
    // Ending comes ahead of the signal, so its receivers find the entry already over.
    end(before());
    emit taken(std::get<double>(resistance));
}

QString ResistanceEntry::echo(const QString &typed) const
{
    return SeriesResistanceEcho(typed, field()->separator());
}
