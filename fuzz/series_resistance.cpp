// The series-resistance entry on any text: the first input byte picks what a
// comma is (odd: it separates the fraction), the rest is the text as UTF-8.
// Whatever the text, the entry gives a finite resistance that is not negative
// or a reason in words. What it takes is checked against patterns of the
// grammar, written apart from the entry's own reading: a resistor code, or
// after the leading number only blanks, a prefix and a unit; and the value
// is the code's number or that number times the prefix's factor, one that a
// double holds as written.

#include "calculator/series_resistance.h"
#include "calculator/leading_number.h"
#include "fuzz/flagged_text.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

[[noreturn]] void Fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s, for the text \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

double FactorOf(const QString &prefix)
{
    if (prefix == u"\u00B5" || prefix == u"\u03BC")
        return 1E-6;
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
        "\\A[ \u00A0\u202F]*(?:([\u00B5\u03BCmkKM])(?:\u03A9|\u2126|[oO][hH][mM][sS]?)?|"
        "(?:\u03A9|\u2126|[oO][hH][mM][sS]?))?[ \u00A0\u202F]*\\z"));
    static const QRegularExpression code(
        QStringLiteral("\\A[ \u00A0\u202F]*([0-9]*)(?:R|([mkKM]))([0-9]{0,2})[ \u00A0\u202F]*"
                       "(?(2)(?:\u03A9|\u2126|[oO][hH][mM][sS]?)?[ \u00A0\u202F]*)\\z"));
    static const QRegularExpression nonzeroMantissa(QStringLiteral("\\A[^eE]*[1-9]"));
    const qsizetype length = LeadingNumberLength(text, comma);
    const QRegularExpressionMatch match = tail.match(QStringView(text).sliced(length));
    const QRegularExpressionMatch coded = code.match(text);
    const bool isCode = coded.hasMatch() && coded.capturedLength(1) + coded.capturedLength(3) > 0;
    const double number = isCode ? LeadingNumber(coded.captured(1) + u'.' + coded.captured(3))
                                 : LeadingNumber(text, comma);
    const double value = number * FactorOf(isCode ? coded.captured(2) : match.captured(1));
    const bool lostToZero =
        number == 0 && nonzeroMantissa.match(QStringView(text).first(length)).hasMatch();
    const bool expected = (isCode || (length > 0 && match.hasMatch())) && value >= 0
                          && std::isfinite(value) && number < std::numeric_limits<double>::max()
                          && !lostToZero && (value == 0 || std::isnormal(value));
    if (const Refusal *refusal = std::get_if<Refusal>(&read)) {
        if (refusal->reason.isEmpty())
            Fail("a refusal gives no reason", text);
        if (expected)
            Fail("a resistance in the grammar was refused", text);
        return 0;
    }
    const double ohms = std::get<double>(read);
    if (!(ohms >= 0) || !std::isfinite(ohms) || std::signbit(ohms))
        Fail("a resistance is negative or not finite", text);
    if (!expected)
        Fail("a text outside the grammar was taken", text);
    if (ohms != value)
        Fail("the resistance is not the number times its prefix", text);
    return 0;
}
