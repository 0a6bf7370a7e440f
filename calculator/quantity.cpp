#include "calculator/quantity.h"

#include "calculator/plural.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace {

struct Unit
{
    char16_t letter;
    int power; // of ten, that the factor is nearest to
    double factor;
    QStringView text;
    const char *one; // the words, to be translated in the context "Quantity"
    const char *many;
};

// The rows of a field, from the smallest up, each under its lower-case
// letter; Names() gives the upper-case one the same prefix: "M" is milli.
constexpr Unit CapacitanceUnits[] = {
    {u'p', -12, 1E-12, u" pF", QT_TRANSLATE_NOOP("Quantity", "picofarad"),
     QT_TRANSLATE_NOOP("Quantity", "picofarads")},
    {u'n', -9, 1E-9, u" nF", QT_TRANSLATE_NOOP("Quantity", "nanofarad"),
     QT_TRANSLATE_NOOP("Quantity", "nanofarads")},
    {u'u', -6, 1E-6, u" uF", QT_TRANSLATE_NOOP("Quantity", "microfarad"),
     QT_TRANSLATE_NOOP("Quantity", "microfarads")},
    {u'm', -3, 1E-3, u" mF", QT_TRANSLATE_NOOP("Quantity", "millifarad"),
     QT_TRANSLATE_NOOP("Quantity", "millifarads")},
};
constexpr Unit InductanceUnits[] = {
    {u'u', -6, 1E-6, u" uH", QT_TRANSLATE_NOOP("Quantity", "microhenry"),
     QT_TRANSLATE_NOOP("Quantity", "microhenries")},
    {u'm', -3, 1E-3, u" mH", QT_TRANSLATE_NOOP("Quantity", "millihenry"),
     QT_TRANSLATE_NOOP("Quantity", "millihenries")},
};

std::span<const Unit> UnitsOf(Quantity quantity)
{
    if (quantity == Quantity::Inductance)
        return InductanceUnits;
    return CapacitanceUnits;
}

// The letter in either case, and no other character: the rows' letters are
// ASCII, whose case Unicode maps no other character onto.
bool Names(const Unit &unit, QChar letter)
{
    return letter == unit.letter || letter == QChar(unit.letter).toUpper();
}

// The row whose number for a value of this leading power lies in [1, 1000),
// or else the nearest row.
const Unit &RowFor(Quantity quantity, int leadingPower)
{
    const std::span<const Unit> units = UnitsOf(quantity);
    const Unit *chosen = &units.front();
    for (const Unit &unit : units) {
        if (unit.power <= leadingPower)
            chosen = &unit;
    }
    return *chosen;
}

// The row of any value, zero and negative ones included.
const Unit &RowOf(Quantity quantity, double value)
{
    // log10 of zero is minus infinity, which has no int conversion, so zero takes the lowest power
    // and falls to the first row, pF or uH. The sign is dropped because log10 of a negative number
    // is NaN.
    return RowFor(quantity, value == 0 ? std::numeric_limits<int>::min()
                                       : int(std::floor(std::log10(std::fabs(value)))));
}

UnitEntry Entry(double number, const Unit &unit, QString text)
{
    return UnitEntry{number * unit.factor, std::move(text)};
}

} // namespace

std::optional<UnitEntry> ApplyUnitLetter(Quantity quantity, const QString &text,
                                         DecimalSeparator separator)
{
    if (text.isEmpty())
        return std::nullopt;
    const QChar last = text.back();
    for (const Unit &unit : UnitsOf(quantity)) {
        if (Names(unit, last)) {
            QString rewritten;
            rewritten.reserve(text.size() - 1 + unit.text.size());
            rewritten.append(QStringView(text).chopped(1)).append(unit.text);
            // A number's point is its decimal separator wherever the fields
            // read a comma as one too.
            const qsizetype point =
                QStringView(text).first(LeadingNumberLength(text, separator.comma())).indexOf(u'.');
            if (point >= 0)
                rewritten[point] = separator.text().front();
            return Entry(LeadingNumber(text, separator.comma()), unit, std::move(rewritten));
        }
    }
    return std::nullopt;
}

UnitEntry ShownEntry(Quantity quantity, Decimal decimal, QStringView decimalPoint)
{
    const Decimal shown = WithoutTrailingZeros(decimal);
    const Unit &row = RowFor(quantity, LeadingPower(shown));
    QString number = PointText(shown, row.power);
    const double read = LeadingNumber(number);
    return Entry(read, row, number.replace(u'.', decimalPoint.toString()).append(row.text));
}

QString QuantityText(Quantity quantity, double value, QStringView decimalPoint)
{
    return ShownEntry(quantity, Significant(value, 5), decimalPoint).text;
}

QString ValueText(Quantity quantity, double value, QStringView decimalPoint)
{
    const Unit &unit = RowOf(quantity, value);
    return DecimalText(value / unit.factor, decimalPoint).append(unit.text);
}

// As the field shows a value that it was given, whatever digits the value
// has, so that what is told of it matches what was shown.
QString ShownValueText(Quantity quantity, double value, QStringView decimalPoint)
{
    if (value == 0)
        return ValueText(quantity, 0.0, decimalPoint);
    return QuantityText(quantity, std::fabs(value), decimalPoint).prepend(value < 0 ? u"-" : u"");
}

QString SpokenQuantity(Quantity quantity, double value, QStringView decimalPoint)
{
    const Unit &unit = RowOf(quantity, value);
    QString spoken = DecimalText(value / unit.factor, decimalPoint);
    const bool one = PluralOf(spoken, TranslationLanguage()) == PluralForm::One;
    return spoken.append(u' ').append(
        QCoreApplication::translate("Quantity", one ? unit.one : unit.many));
}

QString InUseText(Quantity quantity, std::optional<double> value, QStringView decimalPoint)
{
    if (!value) {
        return quantity == Quantity::Inductance
                   ? QCoreApplication::translate("Quantity",
                                                 "Nothing in use yet: end the number with u or m")
                   : QCoreApplication::translate(
                       "Quantity", "Nothing in use yet: end the number with p, n, u or m");
    }
    return QCoreApplication::translate("Quantity", "In use: %1")
        .arg(ShownValueText(quantity, *value, decimalPoint));
}

QString ComputedFromText(double inductance, double capacitance, QStringView decimalPoint)
{
    return QCoreApplication::translate("Quantity", "Computed from %1 and %2")
        .arg(ShownValueText(Quantity::Inductance, inductance, decimalPoint),
             ShownValueText(Quantity::Capacitance, capacitance, decimalPoint));
}
