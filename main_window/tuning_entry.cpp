/*
 * Reads a tuning capacitor typed into a field: echo() words what the text means so far, and take()
 * accepts or refuses it, both through the same parser, so that they agree.
 */
#include "main_window/tuning_entry.h"

#include "main_window/field.h"

#include <variant>

TuningEntry::TuningEntry(Field *field)
    : FieldEntry(field,
                 {tr("e.g. 10-365p+15p"),
                  tr("A variable capacitor's range for the tuning range: its minimum, a dash and "
                     "its maximum, ended by p, n, u or m, then + and the stray capacitance if "
                     "you like, as in 10-365p+15p; 0 for none. Return takes it, Escape keeps the "
                     "field as it was."),
                  tr("Tuning capacitor, such as 10-365p or 4-20p+2p: minimum-maximum, then + "
                     "stray; 0 for none")})
{ }

QString TuningEntry::wanted() const
{
    return tr("Tuning capacitor; Return takes it");
}

void TuningEntry::take(const QString &typed)
{
    // Two levels of answer: a Refusal for text that is no capacitor, else an optional that is
    // empty where 0 clears it.
    const std::variant<std::optional<TuningCapacitor>, Refusal> capacitor =
        ReadTuningCapacitor(typed, field()->separator().comma());
    if (const Refusal *refusal = std::get_if<Refusal>(&capacitor)) {
        explain(refusal->reason);
        return;
    }
    // The entry ends before the signal, so receivers find the field out of it; the capacitor is a
    // local copy and outlasts the entry's text.
    end(before());
    emit taken(std::get<std::optional<TuningCapacitor>>(capacitor));
}

QString TuningEntry::echo(const QString &typed) const
{
    const std::variant<std::optional<TuningCapacitor>, Refusal> capacitor =
        ReadTuningCapacitor(typed, field()->separator().comma());
    if (const Refusal *refusal = std::get_if<Refusal>(&capacitor))
        return refusal->reason;
    return TuningCapacitorText(std::get<std::optional<TuningCapacitor>>(capacitor),
                               field()->separator().text());
}
