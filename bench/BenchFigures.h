// What every benchmark program shares: the clock, the summary of repeated samples and
// the row format that bench/run-all gathers into its table.
#pragma once
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

struct Summary {
    double median = 0;
    double max = 0;
    size_t samples = 0;
};

// Median (the mean of the middle two for an even count) and maximum; empty gives zeros.
inline Summary Summarize(std::vector<double> samples) {
    Summary summary;
    summary.samples = samples.size();
    if (samples.empty()) return summary;
    std::sort(samples.begin(), samples.end());
    const size_t middle = samples.size() / 2;
    summary.median = samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
    summary.max = samples.back();
    return summary;
}

// One table row on standard output: label, median, max, unit, samples (tab-separated).
inline void PrintRow(const char* label, const Summary& summary, const char* unit) {
    std::printf("%s\t%.3f\t%.3f\t%s\t%zu\n", label, summary.median, summary.max, unit, summary.samples);
    std::fflush(stdout);
}

}  // namespace bench
