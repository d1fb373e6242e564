#pragma once

// The smallest and largest repetition beside the median, so that a figure comes with its spread:
// BENCHMARK(BM_Something)->Apply(WithSpread).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

inline void WithSpread(benchmark::internal::Benchmark* benchmark) {
    benchmark->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}
