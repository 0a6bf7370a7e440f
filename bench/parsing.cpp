// LeadingNumber and FrequencyText on the texts and frequencies that the
// window meets, with std::from_chars on the same texts as the yardstick for
// reading a number, and the rewriting of a settings text that repeats the
// key written, at two lengths. Prints the ratio of LeadingNumber to
// from_chars at the end, where the goal is at most 1.5, and the ratio of the
// rewriting of twice the lines to that of the shorter text, which stays near
// 2 for a rewriting in proportion to the text's length and nears 4 for one
// in proportion to its square; the goal is at most 2.5.

#include "bench/benchmark_times.h"
#include "calculator/frequency.h"
#include "calculator/leading_number.h"
#include "settings/settings_store.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>

#include <charconv>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What the guard reads at every pointer move over the hotspot (the fields as
// rewritten, an emptied field, a number typed without its unit), what the
// change handling reads on a unit letter, and what the settings hold.
constexpr const char *Texts[] = {
    "100 uH", "10 nF", "2.2 mH", "4.7 uF", "0.01 pF", "1000 mH", "-5 uH", "10 pF mF",
    "1,5 nF", "",      "5",      "100u",   "10n",     "1.5n",    ".5u",   "2E3u",
    "1e300m", " 1230", "-150",   " 0",     "-1",      " 97.5",   "abc",
};

// The worked examples and the range boundaries of the result line.
constexpr double Frequencies[] = {
    159154.943, 159.1549, 159154943.09, 1591549430.9, 0.15915, 0.0050329, 5032921210449.97,
    0.01,       1000,     999.996,      0.009996,     1e-6,    1e6,       1e9,
};

QList<QString> QtTexts()
{
    QList<QString> texts;
    for (const char *text : Texts)
        texts.append(QString::fromLatin1(text));
    return texts;
}

void BM_LeadingNumber(benchmark::State &state)
{
    const QList<QString> texts = QtTexts();
    for (auto _ : state) {
        for (const QString &text : texts)
            benchmark::DoNotOptimize(LeadingNumber(text));
    }
    state.SetItemsProcessed(state.iterations() * std::ssize(texts));
}
BENCHMARK(BM_LeadingNumber);

// from_chars neither skips blanks nor takes a plus sign; doing both here
// makes it read the same numbers as LeadingNumber.
double FromChars(std::string_view text)
{
    size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return 0;
    at += text[at] == '+';
    double value = 0;
    std::from_chars(text.data() + at, text.data() + text.size(), value);
    return value;
}

void BM_FromChars(benchmark::State &state)
{
    const std::vector<std::string> texts(std::begin(Texts), std::end(Texts));
    for (auto _ : state) {
        for (const std::string &text : texts)
            benchmark::DoNotOptimize(FromChars(text));
    }
    state.SetItemsProcessed(state.iterations() * std::ssize(texts));
}
BENCHMARK(BM_FromChars);

void BM_FrequencyText(benchmark::State &state)
{
    for (auto _ : state) {
        for (double frequency : Frequencies)
            benchmark::DoNotOptimize(FrequencyText(frequency, u"."));
    }
    state.SetItemsProcessed(state.iterations() * std::ssize(Frequencies));
}
BENCHMARK(BM_FrequencyText);

// A valid store whose section holds the key written `lines` times, as one
// that was put together by hand or by another program may.
void RewriteDuplicates(benchmark::State &state, int lines)
{
    QByteArray store = "[Setari]\n";
    for (int i = 0; i < lines; ++i)
        store += "Top=1\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(IniWithValue(store, u"Setari", u"Top", u" 1230"));
    state.SetBytesProcessed(state.iterations() * store.size());
}

constexpr int DuplicateLines = 20000;

void BM_RewriteDuplicates(benchmark::State &state)
{
    RewriteDuplicates(state, DuplicateLines);
}
BENCHMARK(BM_RewriteDuplicates);

void BM_RewriteTwiceTheDuplicates(benchmark::State &state)
{
    RewriteDuplicates(state, 2 * DuplicateLines);
}
BENCHMARK(BM_RewriteTwiceTheDuplicates);

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<std::map<std::string, double>> run = RunBenchmarks(argc, argv);
    if (!run)
        return 2;
    const std::map<std::string, double> &times = *run;
    const auto leading = times.find("BM_LeadingNumber");
    const auto reference = times.find("BM_FromChars");
    if (leading != times.end() && reference != times.end()) {
        const double ratio = leading->second / reference->second;
        std::printf("\nLeadingNumber / from_chars: %.2f   target <= 1.50: %s\n", ratio,
                    ratio <= 1.5 ? "met" : "MISSED");
    }
    const auto shorter = times.find("BM_RewriteDuplicates");
    const auto longer = times.find("BM_RewriteTwiceTheDuplicates");
    if (shorter != times.end() && longer != times.end()) {
        const double ratio = longer->second / shorter->second;
        std::printf("rewriting twice the lines / the lines: %.2f   target <= 2.50: %s\n", ratio,
                    ratio <= 2.5 ? "met" : "MISSED");
    }
    return 0;
}
