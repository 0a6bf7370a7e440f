#include "calculator/quantity.h"

#include "calculator/leading_number.h"

#include <span>

namespace {

struct Unit
{
    char16_t letter;
    double factor;
    QStringView text;
};

// Upper-case letters name the same prefix as lower-case ones: "M" is milli.
constexpr Unit CapacitanceUnits[] = {
    {u'p', 1E-12, u" pF"}, {u'P', 1E-12, u" pF"}, {u'n', 1E-9, u" nF"}, {u'N', 1E-9, u" nF"},
    {u'u', 1E-6, u" uF"},  {u'U', 1E-6, u" uF"},  {u'm', 1E-3, u" mF"}, {u'M', 1E-3, u" mF"},
};
constexpr Unit InductanceUnits[] = {
    {u'u', 1E-6, u" uH"},
    {u'U', 1E-6, u" uH"},
    {u'm', 1E-3, u" mH"},
    {u'M', 1E-3, u" mH"},
};

std::span<const Unit> UnitsOf(Quantity quantity)
{
    if (quantity == Quantity::Inductance)
        return InductanceUnits;
    return CapacitanceUnits;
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
            return UnitEntry{LeadingNumber(text) * unit.factor, std::move(rewritten)};
        }
    }
    return std::nullopt;
}
