/*
 * Each program that includes this registers the frame copy as a benchmark of its own, so it is
 * timed beside the others unless a filter drops it. While benchmarks run, the reporter passes
 * their results to the console table and files the times in seconds by name. Once all are done, it
 * divides each median by that of the copy and prints a second table.
 */
#pragma once

// The frame-copy yardstick shared by the benchmark programs: a memcpy of one 1920x1080 frame,
// and a reporter that prints every median as a number of such copies measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// Must equal the name the function below is registered under, or Finalize() finds no copy to
// divide by.
inline constexpr const char* FRAME_COPY = "BM_FrameCopy";

inline void BM_FrameCopy(benchmark::State& state) {
    // Both buffers are written here, which keeps first-touch page faults out of the timed loop.
    std::vector<uint32_t> source(size_t(1920) * 1080, 0x12345678u), target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * 4);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameCopy);

// Prints the usual table, then each median (or single run) as a number of frame copies.
class FrameCopyRatioReporter : public benchmark::ConsoleReporter {
public:
    struct Target {
        const char* prefix;
        double frameCopies;
    };

    FrameCopyRatioReporter(std::vector<Target> targets, std::vector<std::string> untargeted = {})
        : targets(std::move(targets)), untargeted(std::move(untargeted)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Mean, deviation, min and max would otherwise be filed as if they were samples.
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = run.run_name.str();
            // The map sorts by name; this list keeps the order of first appearance for printing.
            if (!results.count(name)) order.push_back(name);
            // Times come in the run's own unit: 5 ms is 5 / 1e3 = 0.005 s.
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Result& result = results[name];
            if (median) result.median = seconds;
            else result.samples.push_back(seconds);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto frameCopy = results.find(FRAME_COPY);
        if (frameCopy == results.end()) return;
        const double copy = Median(frameCopy->second);
        std::printf("\n%-40s %12s %14s %8s\n", "benchmark", "median ms", "frame copies", "target");
        for (const std::string& name : order) {
            const double seconds = Median(results[name]);
            const bool variant = std::any_of(untargeted.begin(), untargeted.end(),
                                             [&](const std::string& v) { return name.find(v) != std::string::npos; });
            // The first matching prefix wins, so a more specific one must be listed earlier.
            const auto target = std::find_if(targets.begin(), targets.end(),
                                             [&](const Target& t) { return name.rfind(t.prefix, 0) == 0; });
            char limit[16] = "";
            if (!variant && target != targets.end()) std::snprintf(limit, sizeof limit, "<= %g", target->frameCopies);
            std::printf("%-40s %12.3f %14.2f %8s\n", name.c_str(), seconds * 1e3, seconds / copy, limit);
        }
    }

private:
    struct Result {
        // Negative until the library reports a median, as it does for repeated runs.
        double median = -1;
        std::vector<double> samples;
    };
    std::vector<Target> targets;
    // Variants measured for information only, never held to a target.
    std::vector<std::string> untargeted;

    // Takes a copy because it sorts. An even count gives the upper middle: index 2 of 4 samples.
    static double Median(Result result) {
        if (result.median >= 0) return result.median;
        std::sort(result.samples.begin(), result.samples.end());
        return result.samples[result.samples.size() / 2];
    }

    std::map<std::string, Result> results;
    std::vector<std::string> order;
};

