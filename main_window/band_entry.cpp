/*
 * Solves the coil with which the tank's tuning capacitor covers a typed frequency band. echo() and
 * take() read the text with the same ReadFrequencyBand call, so both give the same reason for a
 * refused band, but echo() changes nothing. take() stores the coil in the tank only after the
 * capacitor, the text and the coverage have each passed; it then ends the entry with the
 * inductance as text, shows the coverage and emits solved().
 */
#include "main_window/band_entry.h"

#include "calculator/frequency.h"
#include "calculator/quantity.h"
#include "calculator/standard_parts.h"
#include "calculator/tank.h"
#include "main_window/field.h"

#include <QToolTip>

#include <variant>

BandEntry::BandEntry(Field *field, Tank &inUse)
    : FieldEntry(field,
                 {tr("e.g. 530k-1700k"),
                  tr("A band for the tuning capacitor to cover, to solve the coil for: two "
                     "frequencies joined by a dash, each a number, then m for milli, k or K for "
                     "kilo, M for mega or G for giga, or none for hertz, as in 530k-1700k. Return "
                     "solves, Escape keeps the field as it was."),
                  tr("Band to cover, such as 530k-1700k: m milli, k or K kilo, M mega, G giga")})
    , tank(inUse)
{ }

QString BandEntry::wanted() const
{
    return tr("Band to cover with L; Return solves");
}

void BandEntry::take(const QString &typed)
{
    const std::optional<TuningCapacitor> &capacitor = tank.tuning();
    // Tested before the text is read, so that without a capacitor even a malformed band gets this
    // explanation.
    if (!capacitor) {
        explain(tr("Enter the tuning capacitor first: Ctrl+B in C"));
        return;
    }
    Field *solving = field();
    const QStringView point = solving->separator().text();
    const std::variant<FrequencyBand, Refusal> band =
        ReadFrequencyBand(typed, solving->separator().comma());
    if (const Refusal *refusal = std::get_if<Refusal>(&band)) {
        explain(refusal->reason);
        return;
    }
    const std::optional<Coverage> coverage = CoverBand(*capacitor, std::get<FrequencyBand>(band));
    if (!coverage) {
        explain(tr("No coil gives that band with this capacitor"));
        return;
    }
    QStringList told{CoverageText(*coverage, point)};
    // The capacitance that goes with the coil is the largest total: a maximum of 365p with 15p
    // stray counts as 380p, which tunes the bottom of the range.
    told.append(StandardPartLines(Quantity::Inductance, tank.series(), coverage->inductance,
                                  capacitor->maximum + capacitor->stray, point));
    const QString coverageText = told.join(u'\n');
    tank.setSolved(Quantity::Inductance, coverage->inductance);
    end(QuantityText(Quantity::Inductance, coverage->inductance, point));
    // Shown where the entry's hints were, until the pointer or a key moves on.
    QToolTip::showText(solving->mapToGlobal(QPoint(0, solving->height())), coverageText, solving);
    emit solved(coverageText);
}

// A refusal becomes the echo itself, where take() passes it to explain(). CoverBand is not asked
// here, so a band that is echoed as understood can still be turned down on Return.
QString BandEntry::echo(const QString &typed) const
{
    const std::variant<FrequencyBand, Refusal> band =
        ReadFrequencyBand(typed, field()->separator().comma());
    if (const Refusal *refusal = std::get_if<Refusal>(&band))
        return refusal->reason;
    const QStringView point = field()->separator().text();
    const FrequencyBand &read = std::get<FrequencyBand>(band);
    return tr("%1 to %2")
        .arg(FigureFrequencyText(read.bottom, point), FigureFrequencyText(read.top, point));
}
