// TargetFrequency on any text: the first input byte picks what a comma is
// (odd: the fraction's separator, as in a locale that writes one), the rest
// is the typed text as UTF-8. What comes back must be nothing or a positive
// finite frequency, and a frequency only for a text of the grammar, read
// from that text: its leading number times the factor of its prefix. The
// grammar after the number is matched here by a pattern of its own.

#include "calculator/target_frequency.h"
#include "calculator/leading_number.h"
#include "fuzz/flagged_text.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// Blanks (a space, U+00A0 or U+202F), an optional SI prefix, an optional
// "Hz" in any case, blanks.
const QRegularExpression &Unit()
{
    static const QRegularExpression unit(QRegularExpression::anchoredPattern(
        QStringLiteral("[ \u00A0\u202F]*([\u00B5\u03BCmkKMG]?)(?:[hH][zZ])?[ \u00A0\u202F]*")));
    return unit;
}

// The factor of each prefix letter, in the pattern's order.
double PrefixFactor(QStringView prefix)
{
    static constexpr double factors[] = {1E-6, 1E-6, 1E-3, 1E3, 1E3, 1E6, 1E9};
    return prefix.isEmpty() ? 1 : factors[QStringView(u"\u00B5\u03BCmkKMG").indexOf(prefix)];
}

[[noreturn]] void Fail(const char *what, const QString &text, std::optional<double> frequency)
{
    std::fprintf(stderr, "%s, for the text \"%s\" (%.17g)\n", what, text.toUtf8().constData(),
                 frequency.value_or(0));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<FlaggedText> input = ReadFlaggedText(data, size);
    if (!input)
        return 0;
    const Comma comma = input->flag ? Comma::SeparatesTheFraction : Comma::EndsTheNumber;
    const QString &text = input->text;

    const std::optional<double> frequency = TargetFrequency(text, comma);
    if (frequency && !(*frequency > 0 && std::isfinite(*frequency)))
        Fail("a frequency that is not positive and finite", text, frequency);

    const qsizetype length = LeadingNumberLength(text, comma);
    const QRegularExpressionMatch unit = Unit().match(QStringView(text).sliced(length));
    if (length == 0 || !unit.hasMatch()) {
        if (frequency)
            Fail("a frequency from a text outside the grammar", text, frequency);
        return 0;
    }
    // A number beyond a double reads as the largest one, which is not taken.
    const double number = LeadingNumber(text, comma);
    const double read = number * PrefixFactor(unit.capturedView(1));
    const bool expected =
        read > 0 && std::isfinite(read) && number < std::numeric_limits<double>::max();
    if (expected != bool(frequency))
        Fail(expected ? "no frequency from a text of the grammar"
                      : "a frequency where the text reads none",
             text, frequency);
    if (frequency && *frequency != read)
        Fail("a frequency other than the text's number times its prefix", text, frequency);
    return 0;
}
