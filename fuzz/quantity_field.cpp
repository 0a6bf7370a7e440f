// The change handling of a quantity field on any text: the first input byte
// picks the field (odd: capacitance, as in 'C'; even: inductance, as in
// 'L'), the rest is the field's text as UTF-8. The handling's own table of
// units is not repeated here; what every rewrite must be is checked instead.
// A text is rewritten only when its last character is a letter that names
// an SI prefix, in either case alike; it becomes the text less that letter
// followed by a blank, the prefix and the field's symbol, and the value is
// the leading number in the units that the new text names. The change that
// the rewritten text sets off must change nothing again. The text is read
// and written as under the C locale, whose point every text keeps.

#include "calculator/leading_number.h"
#include "calculator/quantity.h"
#include "fuzz/flagged_text.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// What the SI prefixes of a field's units mean.
std::optional<double> PrefixFactor(QChar prefix)
{
    switch (prefix.unicode()) {
    case u'p':
        return 1E-12;
    case u'n':
        return 1E-9;
    case u'u':
        return 1E-6;
    case u'm':
        return 1E-3;
    default:
        return std::nullopt;
    }
}

// The text with its last character in the other case, where it is an ASCII
// letter.
std::optional<QString> OtherCase(const QString &text)
{
    if (text.isEmpty() || text.back().unicode() > 0x7F || !text.back().isLetter())
        return std::nullopt;
    const QChar last = text.back();
    return text.chopped(1) + (last.isUpper() ? last.toLower() : last.toUpper());
}

[[noreturn]] void Fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s, for the text \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<FlaggedText> input = ReadFlaggedText(data, size);
    if (!input)
        return 0;
    const bool capacitance = input->flag;
    const Quantity quantity = capacitance ? Quantity::Capacitance : Quantity::Inductance;
    const DecimalSeparator point(QLocale::c());
    const QString &text = input->text;

    const std::optional<UnitEntry> entry = ApplyUnitLetter(quantity, text, point);
    const std::optional<QString> otherCase = OtherCase(text);
    if (!otherCase) {
        if (entry)
            Fail("a text that ends in no ASCII letter was rewritten", text);
        return 0;
    }
    const std::optional<UnitEntry> otherEntry = ApplyUnitLetter(quantity, *otherCase, point);
    if (bool(otherEntry) != bool(entry)
        || (entry && (otherEntry->text != entry->text || otherEntry->value != entry->value)))
        Fail("the letter's case changes what the text becomes", text);
    if (!entry)
        return 0;

    const QChar prefix = text.back().toLower();
    const std::optional<double> factor = PrefixFactor(prefix);
    if (!factor)
        Fail("a text that ends in no SI prefix was rewritten", text);
    const QString unitText = QStringLiteral(" ") + prefix + QChar(capacitance ? u'F' : u'H');
    if (entry->text != text.chopped(1) + unitText)
        Fail("the rewritten text is not the text less its letter followed by its unit", text);
    if (!std::isfinite(entry->value) || entry->value != LeadingNumber(text) * *factor)
        Fail("the value is not the leading number in the unit that the text names", text);
    if (ApplyUnitLetter(quantity, entry->text, point))
        Fail("the rewritten text is rewritten once more", text);
    return 0;
}
