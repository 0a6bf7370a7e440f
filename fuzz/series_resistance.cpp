// The series-resistance entry on any text: the first input byte picks what a
// comma is (odd: it separates the fraction), the rest is the text as UTF-8.
// Whatever the text, the entry gives a finite resistance that is not negative
// or a reason in words. What it takes is checked against a pattern of the
// grammar, written apart from the entry's own reading: after the leading
// number come only blanks, a prefix and a unit; and the value is that
// number times the prefix's factor.

#include "calculator/series_resistance.h"
#include "calculator/leading_number.h"
#include "fuzz/flagged_text.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s, for the text \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

double FactorOf(const QString &prefix)
{
    if (prefix == u"m")
        return 1E-3;
    if (prefix == u"k" || prefix == u"K")
        return 1E3;
    if (prefix == u"M")
        return 1E6;
    return 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<FlaggedText> input = ReadFlaggedText(data, size);
    if (!input)
        return 0;
    const Comma comma = input->flag ? Comma::SeparatesTheFraction : Comma::EndsTheNumber;
    const QString &text = input->text;

    const auto read = SeriesResistance(text, comma);
    static const QRegularExpression tail(QStringLiteral(
        "\\A *(?:([mkKM])(?:\u03A9|\u2126|[oO][hH][mM])?|(?:\u03A9|\u2126|[oO][hH][mM]))? *\\z"));
    const qsizetype length = LeadingNumberLength(text, comma);
    const QRegularExpressionMatch match = tail.match(QStringView(text).sliced(length));
    if (const Refusal *refusal = std::get_if<Refusal>(&read)) {
        if (refusal->reason.isEmpty())
            Fail("a refusal gives no reason", text);
        const double value = LeadingNumber(text, comma) * FactorOf(match.captured(1));
        if (length > 0 && match.hasMatch() && value >= 0 && std::isfinite(value))
            Fail("a resistance in the grammar was refused", text);
        return 0;
    }
    const double ohms = std::get<double>(read);
    if (!(ohms >= 0) || !std::isfinite(ohms) || std::signbit(ohms))
        Fail("a resistance is negative or not finite", text);
    if (length == 0 || !match.hasMatch())
        Fail("a text outside the grammar was taken", text);
    if (ohms != LeadingNumber(text, comma) * FactorOf(match.captured(1)))
        Fail("the resistance is not the number times its prefix", text);
    return 0;
}
