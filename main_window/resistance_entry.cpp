#include "main_window/resistance_entry.h"

#include "calculator/series_resistance.h"
#include "main_window/field.h"

#include <variant>

ResistanceEntry::ResistanceEntry(Field *field)
    : FieldEntry(field,
                 {tr("ohms, e.g. 2.2"),
                  tr("The tank's whole series resistance, for its Q and bandwidth: a number of "
                     "ohms, then m for milli, k or K for kilo or M for mega, and \u03A9 or ohm if "
                     "you like; 0 for none. Return takes it, Escape keeps the field as it was."),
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
    if (const Refusal *refusal = std::get_if<Refusal>(&resistance)) {
        explain(refusal->reason);
        return;
    }
    end(before());
    emit taken(std::get<double>(resistance));
}
