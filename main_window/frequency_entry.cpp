/*
 * Solves a field's quantity from a typed target frequency and the tank's value of the other
 * quantity. The base class calls take on Return and echo while the text changes, and both read the
 * text with the field's own separator. A solution goes to the tank, then into the field, and is
 * then signalled. A failure is only explained, and the entry goes on.
 */
#include "main_window/frequency_entry.h"

#include "calculator/entry_echo.h"
#include "calculator/tank.h"
#include "calculator/target_frequency.h"
#include "main_window/field.h"

#include <variant>

FrequencyEntry::FrequencyEntry(Field *field, Tank &inUse)
    : FieldEntry(
        field,
        {tr("hertz, e.g. 455k"),
         tr("A target frequency to solve this field for: a number, then \u00B5 for micro, m for "
            "milli, k or K for kilo, M for mega or G for giga, or none for hertz, and Hz if you "
            "like. Ctrl+I tells how it is read, Return solves, Escape keeps the field as it "
            "was."),
         tr("Target frequency, e.g. 455k: m milli, k or K kilo, M mega, G giga")})
    , tank(inUse)
{ }

QString FrequencyEntry::wanted() const
{
    return field()->quantity() == Quantity::Capacitance
               ? tr("Target frequency for C; Return solves")
               : tr("Target frequency for L; Return solves");
}

void FrequencyEntry::take(const QString &typed)
{
    Field *solving = field();
    // In the C field the other quantity is the inductance, so its absence is told as "Enter L
    // first".
    const Quantity other = OtherQuantity(solving->quantity());
    const std::variant<UnitEntry, Missing> solution =
        Solve(solving->quantity(), typed, tank.value(other), solving->separator());
    // Missing::Solution has to imply that the other value is there, because its text dereferences
    // that value.
    if (const Missing *missing = std::get_if<Missing>(&solution)) {
        if (*missing == Missing::Solution)
            explain(NoSolutionText(other, *tank.value(other), solving->separator().text()));
        else if (*missing == Missing::Frequency)
            explain(NoFrequencyText());
        else
            explain(other == Quantity::Capacitance ? tr("Enter C first") : tr("Enter L first"));
        return;
    }
    const UnitEntry &entry = std::get<UnitEntry>(solution);
    tank.setSolved(solving->quantity(), entry.value);
    // end() emits ended() before solved() is emitted from this same object, so a handler of
    // ended() must put off deleting the entry until control has returned from here.
    end(entry.text);
    emit solved();
}

QString FrequencyEntry::NoFrequencyText()
{
    return tr("Type a frequency such as 455k");
}

QString FrequencyEntry::echo(const QString &typed) const
{
    // Text that gives no echo gets the same hint that Return would give for a missing frequency.
    return TargetFrequencyEcho(typed, field()->separator()).value_or(NoFrequencyText());
}
