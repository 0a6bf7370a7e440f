#pragma once

#include <map>
#include <optional>
#include <string>

// Runs the registered benchmarks as Google Benchmark's own main does, with
// nine repetitions unless the command line says otherwise, and gives the CPU
// time per iteration of each, the median of its repetitions, by the name of
// its function. Nothing where the command line holds an option it does not
// know.
std::optional<std::map<std::string, double>> RunBenchmarks(int argc, char *argv[]);
