// The tuning capacitor and the band to cover on any texts: the first input
// byte picks what a comma is (odd: the fraction's separator), the rest is
// the capacitor's text, a line break, and the band's, as UTF-8. Whatever the
// texts, each reading gives a refusal in words or values that the
// computations take, and every figure, sentence and table built from them
// stays finite and complete.

#include "calculator/tuning_range.h"
#include "calculator/value_table.h"
#include "fuzz/flagged_text.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void Fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s, for the text \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

bool Taken(double value)
{
    return value > 0 && std::isfinite(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<FlaggedText> input = ReadFlaggedText(data, size);
    if (!input)
        return 0;
    const Comma comma = input->flag ? Comma::SeparatesTheFraction : Comma::EndsTheNumber;
    const QString &text = input->text;
    const qsizetype lineBreak = text.indexOf(u'\n');
    const QStringView capacitorText =
        QStringView(text).first(lineBreak < 0 ? text.size() : lineBreak);
    const QStringView bandText =
        lineBreak < 0 ? QStringView() : QStringView(text).sliced(lineBreak + 1);

    const auto capacitor = ReadTuningCapacitor(capacitorText, comma);
    if (const Refusal *refusal = std::get_if<Refusal>(&capacitor)) {
        if (refusal->reason.isEmpty())
            Fail("a refusal without a reason", text);
        return 0;
    }
    const std::optional<TuningCapacitor> tuning =
        std::get<std::optional<TuningCapacitor>>(capacitor);
    if (!tuning)
        return 0;
    if (!Taken(tuning->minimum) || !(tuning->minimum < tuning->maximum) || !Taken(tuning->maximum)
        || !(tuning->stray >= 0) || !std::isfinite(tuning->stray))
        Fail("a capacitor that the computations do not take", text);
    const QString point =
        comma == Comma::SeparatesTheFraction ? QStringLiteral(",") : QStringLiteral(".");
    TuningCapacitorText(tuning, point);

    const auto band = ReadFrequencyBand(bandText, comma);
    if (std::holds_alternative<Refusal>(band))
        return 0;
    const FrequencyBand &frequencies = std::get<FrequencyBand>(band);
    if (!Taken(frequencies.bottom) || !(frequencies.bottom < frequencies.top)
        || !Taken(frequencies.top))
        Fail("a band that the computations do not take", text);
    const std::optional<Coverage> coverage = CoverBand(*tuning, frequencies);
    if (!coverage)
        return 0;
    if (!Taken(coverage->inductance) || !Taken(coverage->bottom) || !Taken(coverage->top))
        Fail("a coil or a band that is not positive and finite", text);
    if (CoverageText(*coverage, point).contains(u'%'))
        Fail("a coverage sentence with a place left empty", text);
    TuningLines(*tuning, coverage->inductance, Series::E96, point);
    const QString table = TuningTable(*tuning, coverage->inductance, point);
    if (!table.isEmpty() && table.count(u'\n') != 12)
        Fail("a tuning table without its header and 11 rows", text);
    return 0;
}
