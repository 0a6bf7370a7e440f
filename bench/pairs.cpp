// The search for the best pair of E96 parts after a solve, and the lines that
// the window shows for it, against a plain key typed into a field of the real
// window: a digit at the end of a short entry, through the widget's own key
// handling and the paint it asks for. Prints the ratios at the end, where the
// goal is at most 1: the search may cost no more than one key.

#include "bench/benchmark_times.h"
#include "bench/throwaway_settings.h"
#include "calculator/frequency.h"
#include "calculator/standard_parts.h"
#include "main_window/mirvane.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

constexpr double Inductance = 100 * 1E-6;

// What solving the capacitance for 455 kHz gives, between two standard values.
const double Solved = 1 / ((TwoPi * 455E3) * (TwoPi * 455E3) * Inductance);

QLineEdit *TypedInto = nullptr;

void BM_BestStandardPairE96(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BestStandardPair(Quantity::Capacitance, Series::E96, Solved, u"."));
}
BENCHMARK(BM_BestStandardPairE96);

void BM_StandardPartLinesE96(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            StandardPartLines(Quantity::Capacitance, Series::E96, Solved, Inductance, u"."));
    }
}
BENCHMARK(BM_StandardPartLinesE96);

// Each key goes to the same text, set again between keys and not timed.
void BM_PlainKey(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TypedInto->setText(QStringLiteral("100"));
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        QTest::keyClick(TypedInto, Qt::Key_5);
        QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(BM_PlainKey);

void PrintRatio(const std::map<std::string, double> &times, const char *name)
{
    const auto search = times.find(name);
    const auto key = times.find("BM_PlainKey");
    if (search == times.end() || key == times.end())
        return;
    const double ratio = search->second / key->second;
    std::printf("%s / a plain key: %.2f   target <= 1.00: %s\n", name, ratio,
                ratio <= 1 ? "met" : "MISSED");
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir settings;
    UseThrowawaySettings(settings);
    QApplication application(argc, argv);
    Mirvane window;
    window.Load();
    TypedInto = window.findChild<QLineEdit *>(QStringLiteral("LT"));
    if (!QTest::qWaitForWindowExposed(&window) || !TypedInto) {
        std::fprintf(stderr, "the window was never shown, or lacks LT\n");
        return 1;
    }
    TypedInto->setFocus();

    const std::optional<std::map<std::string, double>> times = RunBenchmarks(argc, argv);
    if (!times)
        return 2;
    if (TypedInto->text() != u"1005") {
        std::fprintf(stderr, "the key was not typed: the field holds \"%s\"\n",
                     qUtf8Printable(TypedInto->text()));
        return 1;
    }
    std::printf("\n");
    PrintRatio(*times, "BM_BestStandardPairE96");
    PrintRatio(*times, "BM_StandardPartLinesE96");
    return 0;
}
