/*
 * Reads a tuning capacitor's range and a frequency band from typed text, and relates the two
 * through a coil. The readers return either a value or a Refusal that already holds its translated
 * reason. TuningLines starts from a known coil and finds the frequencies at both ends of the
 * capacitor. CoverBand goes the other way: it picks the coil from the band's bottom, then finds
 * how high that coil reaches, and CoverageText puts the outcome into words. Stray capacitance is
 * added to both ends, and the largest capacitance gives the lowest frequency.
 */
#include "calculator/tuning_range.h"

#include "calculator/figure_text.h"
#include "calculator/frequency.h"
#include "calculator/prefixed_number.h"
#include "calculator/quantity.h"
#include "calculator/target_frequency.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {

QString Translated(const char *text)
{
    // The context must be the one that callers name in QT_TRANSLATE_NOOP, or the lookup finds no
    // translation and the source text is shown.
    return QCoreApplication::translate("TuningRange", text);
}

Refusal Refused(const char *reason)
{
    return Refusal{Translated(reason)};
}

// A capacitance as typed: its number and the factor of its unit letter, none
// where it has no letter.
struct Typed
{
    double number;
    std::optional<double> factor;
};

// What a unit letter of the C field stands for, as the field reads it.
std::optional<double> CapacitanceFactor(QChar letter)
{
    // Applying the letter to the number 1 makes the resulting value the factor itself: "1p" gives
    // 1E-12. The letters accepted here are therefore those the field accepts.
    const std::optional<UnitEntry> one = ApplyUnitLetter(
        Quantity::Capacitance, QString(u'1').append(letter), DecimalSeparator(QLocale::c()));
    if (!one)
        return std::nullopt;
    return one->value;
}

// Reads a capacitance from the start of `text` and leaves in it what follows,
// blanks taken off.
std::optional<Typed> TakeCapacitance(QStringView &text, Comma comma)
{
    const qsizetype length = LeadingNumberLength(text, comma);
    if (length == 0)
        return std::nullopt;
    Typed typed{LeadingNumber(text, comma), std::nullopt};
    text = WithoutLeadingBlanks(text.sliced(length));
    if (!text.isEmpty()) {
        // A character that is no unit letter stays in `text` for the caller to judge. In "10-365p"
        // the first call stops before the dash with no factor.
        typed.factor = CapacitanceFactor(text.front());
        if (typed.factor) {
            text = text.sliced(1);
            // This F is optional, must be a capital and is taken only after a unit letter.
            if (text.startsWith(u'F'))
                text = text.sliced(1);
        }
    }
    text = WithoutLeadingBlanks(text);
    return typed;
}

bool StartsWithDash(QStringView text)
{
    // The en dash is the one that CapacitorRange writes.
    return text.startsWith(u'-') || text.startsWith(u'\u2013');
}

double Farads(const Typed &typed, double unitFactor)
{
    // A number's own letter wins over the shared unit: with a maximum in p, a bare 10 is 10 pF,
    // while the 900p of "900p-1n" stays 900 pF.
    return typed.number * typed.factor.value_or(unitFactor);
}

QString CapacitorRange(const TuningCapacitor &capacitor, QStringView decimalPoint)
{
    QString minimum = ValueText(Quantity::Capacitance, capacitor.minimum, decimalPoint);
    const QString maximum = ValueText(Quantity::Capacitance, capacitor.maximum, decimalPoint);
    // The unit is cut out with its blank, so " F" does not match the end of "10 pF". A unit common
    // to both ends is written once, "10–365 pF"; otherwise each end keeps its own. The view points
    // into `maximum`, which must stay unchanged while it is used.
    const QStringView unit = QStringView(maximum).sliced(maximum.lastIndexOf(u' '));
    if (minimum.endsWith(unit))
        minimum.chop(unit.size());
    return minimum.append(u'\u2013').append(maximum);
}

QString WithStray(const char *withStray, const char *without, const TuningCapacitor &capacitor,
                  QStringView decimalPoint)
{
    const QString range = CapacitorRange(capacitor, decimalPoint);
    // arg() fills the lowest-numbered markers left, so a %3 in either text survives for the
    // caller's own arg(), as TuningLines needs.
    if (capacitor.stray == 0)
        return Translated(without).arg(range);
    return Translated(withStray).arg(
        range, ValueText(Quantity::Capacitance, capacitor.stray, decimalPoint));
}

} // namespace

std::variant<std::optional<TuningCapacitor>, Refusal> ReadTuningCapacitor(QStringView text,
                                                                          Comma comma)
{
    QStringView rest = text;
    if (WithoutLeadingBlanks(rest).isEmpty())
        return Refused(QT_TRANSLATE_NOOP(
            "TuningRange", "Type the tuning capacitor's range, such as 10-365p, or 0 for none"));
    const std::optional<Typed> minimum = TakeCapacitance(rest, comma);
    if (!minimum)
        return Refused(
            QT_TRANSLATE_NOOP("TuningRange", "The range begins with the capacitor's minimum"));
    // Only a zero with nothing after it clears the capacitor, which is an empty optional and not a
    // Refusal. "0-365p" goes on and fails the check for values above 0.
    if (rest.isEmpty() && minimum->number == 0)
        return std::optional<TuningCapacitor>();
    if (!StartsWithDash(rest))
        return Refused(QT_TRANSLATE_NOOP("TuningRange",
                                         "Write the range as minimum-maximum, such as 10-365p"));
    rest = WithoutLeadingBlanks(rest.sliced(1));
    const std::optional<Typed> maximum = TakeCapacitance(rest, comma);
    if (!maximum)
        return Refused(
            QT_TRANSLATE_NOOP("TuningRange", "The capacitor's maximum follows the dash"));
    // The maximum's letter is required because it also serves a minimum or stray typed without
    // one. The minimum's letter does not carry over: "10p-365" is refused.
    if (!maximum->factor)
        return Refused(QT_TRANSLATE_NOOP("TuningRange", "End the maximum with p, n, u or m"));
    std::optional<Typed> stray;
    if (rest.startsWith(u'+')) {
        rest = WithoutLeadingBlanks(rest.sliced(1));
        stray = TakeCapacitance(rest, comma);
        if (!stray)
            return Refused(QT_TRANSLATE_NOOP("TuningRange", "The stray capacitance follows the +"));
    }
    if (!rest.isEmpty())
        return Refused(QT_TRANSLATE_NOOP("TuningRange",
                                         "Only + and the stray capacitance may follow the range"));
    // "10-365p+15" becomes 10 pF, 365 pF and 15 pF here.
    const double unit = *maximum->factor;
    const TuningCapacitor capacitor{Farads(*minimum, unit), Farads(*maximum, unit),
                                    stray ? Farads(*stray, unit) : 0.0};
    // No unit letter takes a double's largest value beyond what a double holds.
    if (capacitor.minimum <= 0 || capacitor.maximum <= 0 || (stray && capacitor.stray <= 0))
        return Refused(QT_TRANSLATE_NOOP("TuningRange", "Every capacitance must be above 0"));
    // Compared in farads, not as typed: "900p-1n" is in order although 900 is more than 1.
    if (capacitor.minimum >= capacitor.maximum)
        return Refused(QT_TRANSLATE_NOOP("TuningRange", "The minimum must be below the maximum"));
    return std::optional<TuningCapacitor>(capacitor);
}

QString TuningCapacitorText(const std::optional<TuningCapacitor> &capacitor,
                            QStringView decimalPoint)
{
    if (!capacitor)
        return Translated(QT_TRANSLATE_NOOP("TuningRange", "No tuning capacitor"));
    return WithStray(QT_TRANSLATE_NOOP("TuningRange", "Tuning capacitor %1 with %2 stray"),
                     QT_TRANSLATE_NOOP("TuningRange", "Tuning capacitor %1"), *capacitor,
                     decimalPoint);
}

QStringList TuningLines(const TuningCapacitor &capacitor, double inductance, Series series,
                        QStringView decimalPoint)
{
    const std::optional<double> bottom =
        ResonantFrequency(inductance, capacitor.maximum + capacitor.stray);
    const std::optional<double> top =
        ResonantFrequency(inductance, capacitor.minimum + capacitor.stray);
    // If either end has no resonance, no line is given rather than half a range.
    if (!bottom || !top)
        return {};
    const QString band = Translated(QT_TRANSLATE_NOOP("TuningRange", "%1 to %2"))
                             .arg(FigureFrequencyText(*bottom, decimalPoint),
                                  FigureFrequencyText(*top, decimalPoint));
    // Only the coil's tolerance counts here, the capacitor being taken as typed. Frequency goes as
    // 1/√L, hence the roots: with E12 coils the bottom is divided by √1.1 and the top by √0.9.
    const double tolerance = SeriesTolerance(series);
    return {
        WithStray(QT_TRANSLATE_NOOP("TuningRange", "Tuning %1 with %2 stray: %3"),
                  QT_TRANSLATE_NOOP("TuningRange", "Tuning %1: %3"), capacitor, decimalPoint)
            .arg(band),
        Translated(QT_TRANSLATE_NOOP("TuningRange", "With %1 coils (\u00B1%2 %): %3 to %4"))
            .arg(SeriesName(series).toString(), QString::number(std::lround(tolerance * 100)),
                 FigureFrequencyText(*bottom / std::sqrt(1 + tolerance), decimalPoint),
                 FigureFrequencyText(*top / std::sqrt(1 - tolerance), decimalPoint)),
    };
}

std::variant<FrequencyBand, Refusal> ReadFrequencyBand(QStringView text, Comma comma)
{
    const char *asked = QT_TRANSLATE_NOOP("TuningRange", "Type the band as bottom-top, such as "
                                                         "530k-1700k");
    // The search for the dash starts after the leading number, so a minus sign within that number
    // is not taken for it. In "530k-1700k" the number is 3 characters long, the k is passed over
    // and the dash is found at index 4.
    const qsizetype number = LeadingNumberLength(text, comma);
    qsizetype dash = number;
    while (dash < text.size() && !StartsWithDash(text.sliced(dash)))
        ++dash;
    if (number == 0 || dash == text.size())
        return Refused(asked);
    // Each side is read with its own prefix, unlike a capacitor's range: the bottom of "530-1700k"
    // is 530 Hz.
    const std::optional<double> bottom = TargetFrequency(text.first(dash), comma);
    const std::optional<double> top = TargetFrequency(text.sliced(dash + 1), comma);
    if (!bottom || !top)
        return Refused(asked);
    // Refusing equal ends as well keeps the ratio in CoverBand above 1, and with it the divisor
    // squared - 1 above 0.
    if (*bottom >= *top)
        return Refused(QT_TRANSLATE_NOOP("TuningRange", "The band's bottom must be below its top"));
    return FrequencyBand{*bottom, *top};
}

std::optional<Coverage> CoverBand(const TuningCapacitor &capacitor, const FrequencyBand &band)
{
    const double angular = TwoPi * band.bottom;
    const double atMaximum = capacitor.maximum + capacitor.stray;
    const FrequencyUnit unit = FrequencyUnitOf(band.bottom);
    // As a solve does, the coil is moved by the fewest steps of the double
    // that show the bottom in the unit it was typed in: 1 kHz, not 1000 Hz.
    double inductance = 1 / (angular * angular * atMaximum);
    std::optional<double> bottom;
    // `bottom` ends up as the frequency of the final coil, or empty when a step gives no
    // resonance, which is checked after the loop.
    while ((bottom = ResonantFrequency(inductance, atMaximum))) {
        const FrequencyUnit shown = FrequencyUnitOf(*bottom);
        if (shown == unit)
            break;
        // Less inductance means a higher frequency, so a bottom shown in too small a unit moves
        // the coil towards 0. The comparison relies on FrequencyUnit being ordered from small to
        // large.
        inductance = std::nextafter(inductance, shown < unit ? 0.0 : HUGE_VAL);
    }
    const std::optional<double> top =
        ResonantFrequency(inductance, capacitor.minimum + capacitor.stray);
    if (!bottom || !top)
        return std::nullopt;
    // Covering the band takes (maximum + stray) / (minimum + stray) of at least the squared
    // frequency ratio; solved for the stray, this gives the limit below, whatever the coil or the
    // present stray. For 10-365p and 530k-1700k the square is about 10.29 and the limit about 28.2
    // pF. It is negative where the capacitor's own ratio is too small: 10-50p gives about -5.7 pF.
    const double ratio = band.top / band.bottom;
    const double squared = ratio * ratio;
    return Coverage{inductance, *bottom, *top, band,
                    (capacitor.maximum - squared * capacitor.minimum) / (squared - 1)};
}

QString CoverageText(const Coverage &coverage, QStringView decimalPoint)
{
    const QString tunes =
        Translated(QT_TRANSLATE_NOOP("TuningRange", "%1 tunes %2 to %3"))
            .arg(FigureQuantityText(Quantity::Inductance, coverage.inductance, decimalPoint),
                 FigureFrequencyText(coverage.bottom, decimalPoint),
                 FigureFrequencyText(coverage.top, decimalPoint));
    const QString bandTop = FigureFrequencyText(coverage.band.top, decimalPoint);
    if (coverage.top >= coverage.band.top)
        return Translated(QT_TRANSLATE_NOOP("TuningRange", "%1: it covers %2 to %3"))
            .arg(tunes, FigureFrequencyText(coverage.band.bottom, decimalPoint), bandTop);
    // The top falls short here, so a positive limit means that the capacitor's own ratio would do
    // and the present stray is too large. 10-365p+40 over 530k-1700k reaches only about 1508 kHz
    // and is told the 28.2 pF limit.
    if (coverage.largestStray > 0)
        return Translated(QT_TRANSLATE_NOOP("TuningRange",
                                            "%1: the capacitor's ratio covers only up to %2: at "
                                            "most %3 stray would cover %4"))
            .arg(tunes, FigureFrequencyText(coverage.top, decimalPoint),
                 FigureQuantityText(Quantity::Capacitance, coverage.largestStray, decimalPoint),
                 bandTop);
    return Translated(QT_TRANSLATE_NOOP("TuningRange",
                                        "%1: the capacitor's ratio covers only up to %2: even "
                                        "without stray it would not reach %3"))
        .arg(tunes, FigureFrequencyText(coverage.top, decimalPoint), bandTop);
}
