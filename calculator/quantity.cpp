#include "calculator/quantity.h"

#include "calculator/leading_number.h"

#include <charconv>
#include <cmath>
#include <span>

namespace {

struct Unit
{
    char16_t letter;
    double factor;
    QStringView text;
    QStringView one;
    QStringView many;
};

// Upper-case letters name the same prefix as lower-case ones: "M" is milli.
// Each unit's lower-case row comes first, and the units rise.
constexpr Unit CapacitanceUnits[] = {
    {u'p', 1E-12, u" pF", u"picofarad", u"picofarads"},
    {u'P', 1E-12, u" pF", u"picofarad", u"picofarads"},
    {u'n', 1E-9, u" nF", u"nanofarad", u"nanofarads"},
    {u'N', 1E-9, u" nF", u"nanofarad", u"nanofarads"},
    {u'u', 1E-6, u" uF", u"microfarad", u"microfarads"},
    {u'U', 1E-6, u" uF", u"microfarad", u"microfarads"},
    {u'm', 1E-3, u" mF", u"millifarad", u"millifarads"},
    {u'M', 1E-3, u" mF", u"millifarad", u"millifarads"},
};
constexpr Unit InductanceUnits[] = {
    {u'u', 1E-6, u" uH", u"microhenry", u"microhenries"},
    {u'U', 1E-6, u" uH", u"microhenry", u"microhenries"},
    {u'm', 1E-3, u" mH", u"millihenry", u"millihenries"},
    {u'M', 1E-3, u" mH", u"millihenry", u"millihenries"},
};

std::span<const Unit> UnitsOf(Quantity quantity)
{
    if (quantity == Quantity::Inductance)
        return InductanceUnits;
    return CapacitanceUnits;
}

const Unit &UnitFor(Quantity quantity, double value)
{
    const std::span<const Unit> units = UnitsOf(quantity);
    const Unit *chosen = &units.front();
    for (const Unit &unit : units) {
        if (std::fabs(value) >= unit.factor)
            chosen = &unit;
    }
    return *chosen;
}

// At most 15 significant digits, so that 100 * 1E-6 reads back as 100.
QString Number(double number, QStringView decimalPoint)
{
    char digits[32];
    const char *end =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::general, 15).ptr;
    return QString::fromLatin1(digits, end - digits).replace(u'.', decimalPoint.toString());
}

} // namespace

std::optional<UnitEntry> ApplyUnitLetter(Quantity quantity, const QString &text, Comma comma)
{
    if (text.isEmpty())
        return std::nullopt;
    const QChar last = text.back();
    for (const Unit &unit : UnitsOf(quantity)) {
        if (last == unit.letter) {
            QString rewritten;
            rewritten.reserve(text.size() - 1 + unit.text.size());
            rewritten.append(QStringView(text).chopped(1)).append(unit.text);
            return UnitEntry{LeadingNumber(text, comma) * unit.factor, std::move(rewritten)};
        }
    }
    return std::nullopt;
}

QString QuantityText(Quantity quantity, double value, QStringView decimalPoint)
{
    const Unit &unit = UnitFor(quantity, value);
    return Number(value / unit.factor, decimalPoint).append(unit.text);
}

QString SpokenQuantity(Quantity quantity, double value, QStringView decimalPoint)
{
    const Unit &unit = UnitFor(quantity, value);
    QString spoken = Number(value / unit.factor, decimalPoint);
    const bool one = spoken == u"1" || spoken == u"-1";
    return spoken.append(u' ').append(one ? unit.one : unit.many);
}

QString InUseText(Quantity quantity, std::optional<double> value, QStringView decimalPoint)
{
    if (value)
        return QStringLiteral("In use: ") + QuantityText(quantity, *value, decimalPoint);
    return quantity == Quantity::Inductance
               ? QStringLiteral("Nothing in use yet: end the number with u or m")
               : QStringLiteral("Nothing in use yet: end the number with p, n, u or m");
}

QString ComputedFromText(double inductance, double capacitance, QStringView decimalPoint)
{
    return QStringLiteral("Computed from %1 and %2")
        .arg(QuantityText(Quantity::Inductance, inductance, decimalPoint),
             QuantityText(Quantity::Capacitance, capacitance, decimalPoint));
}
