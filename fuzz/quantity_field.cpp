// The change handling of a quantity field on any text: the first input byte
// picks the field (odd: capacitance, as in 'C'; even: inductance, as in
// 'L'), the rest is the field's text as UTF-8. Whenever the last character is
// one of the field's unit letters, the text must come back as the text less
// that letter followed by the letter's unit text, with the leading number
// times the unit's factor as the value; otherwise nothing may change. The
// change that the rewritten text sets off must change nothing again.

#include "calculator/leading_number.h"
#include "calculator/quantity.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

struct Unit
{
    char16_t letter;
    double factor;
    const char16_t *text;
};

constexpr Unit Capacitance[] = {
    {u'p', 1E-12, u" pF"}, {u'P', 1E-12, u" pF"}, {u'n', 1E-9, u" nF"}, {u'N', 1E-9, u" nF"},
    {u'u', 1E-6, u" uF"},  {u'U', 1E-6, u" uF"},  {u'm', 1E-3, u" mF"}, {u'M', 1E-3, u" mF"},
};
constexpr Unit Inductance[] = {
    {u'u', 1E-6, u" uH"},
    {u'U', 1E-6, u" uH"},
    {u'm', 1E-3, u" mH"},
    {u'M', 1E-3, u" mH"},
};

template <size_t N>
const Unit *UnitOf(const Unit (&units)[N], const QString &text)
{
    if (text.isEmpty())
        return nullptr;
    for (const Unit &unit : units) {
        if (text.back().unicode() == unit.letter)
            return &unit;
    }
    return nullptr;
}

[[noreturn]] void Fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s, for the text \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool capacitance = data[0] & 1;
    const Quantity quantity = capacitance ? Quantity::Capacitance : Quantity::Inductance;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const Unit *unit = capacitance ? UnitOf(Capacitance, text) : UnitOf(Inductance, text);
    const std::optional<UnitEntry> entry = ApplyUnitLetter(quantity, text);
    if (!unit) {
        if (entry)
            Fail("a text that ends in no unit letter was rewritten", text);
        return 0;
    }
    if (!entry)
        Fail("a text that ends in a unit letter was left as it is", text);
    if (entry->text != text.chopped(1) + QString::fromUtf16(unit->text))
        Fail("the rewritten text is not the text less its letter followed by the unit text", text);
    if (!std::isfinite(entry->value) || entry->value != LeadingNumber(text) * unit->factor)
        Fail("the value is not the leading number times the unit's factor", text);
    if (ApplyUnitLetter(quantity, entry->text))
        Fail("the rewritten text is rewritten once more", text);
    return 0;
}
