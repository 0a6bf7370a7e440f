#include "calculator/quantity.h"

#include "calculator/leading_number.h"

#include <span>
#include <utility>

namespace {

struct Unit
{
    char16_t letter;
    int power; // of ten, that the factor is nearest to
    double factor;
    QStringView text;
};

// Upper-case letters name the same prefix as lower-case ones: "M" is milli.
// The rows of a field are its lower-case letters, from the smallest up.
constexpr Unit CapacitanceUnits[] = {
    {u'p', -12, 1E-12, u" pF"}, {u'P', -12, 1E-12, u" pF"}, {u'n', -9, 1E-9, u" nF"},
    {u'N', -9, 1E-9, u" nF"},   {u'u', -6, 1E-6, u" uF"},   {u'U', -6, 1E-6, u" uF"},
    {u'm', -3, 1E-3, u" mF"},   {u'M', -3, 1E-3, u" mF"},
};
constexpr Unit InductanceUnits[] = {
    {u'u', -6, 1E-6, u" uH"},
    {u'U', -6, 1E-6, u" uH"},
    {u'm', -3, 1E-3, u" mH"},
    {u'M', -3, 1E-3, u" mH"},
};

std::span<const Unit> UnitsOf(Quantity quantity)
{
    if (quantity == Quantity::Inductance)
        return InductanceUnits;
    return CapacitanceUnits;
}

// The row whose number for a value of this leading power lies in [1, 1000),
// or else the nearest row.
const Unit &RowFor(Quantity quantity, int leadingPower)
{
    const std::span<const Unit> units = UnitsOf(quantity);
    const Unit *chosen = &units.front();
    for (const Unit &unit : units) {
        if (QChar(unit.letter).isLower() && unit.power <= leadingPower)
            chosen = &unit;
    }
    return *chosen;
}

UnitEntry Entry(double number, const Unit &unit, QString text)
{
    return UnitEntry{number * unit.factor, std::move(text)};
}

} // namespace

std::optional<UnitEntry> ApplyUnitLetter(Quantity quantity, const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QChar last = text.back();
    for (const Unit &unit : UnitsOf(quantity)) {
        if (last == unit.letter) {
            QString rewritten;
            rewritten.reserve(text.size() - 1 + unit.text.size());
            rewritten.append(QStringView(text).chopped(1)).append(unit.text);
            return Entry(LeadingNumber(text), unit, std::move(rewritten));
        }
    }
    return std::nullopt;
}

UnitEntry ShownEntry(Quantity quantity, Decimal decimal)
{
    const Decimal shown = WithoutTrailingZeros(decimal);
    const Unit &row = RowFor(quantity, LeadingPower(shown));
    QString number = PointText(shown, row.power);
    const double read = LeadingNumber(number);
    return Entry(read, row, number.append(row.text));
}

QString QuantityText(Quantity quantity, double value)
{
    return ShownEntry(quantity, Significant(value, 5)).text;
}
