/*
 * Turns the collected samples into a percentile, maximum and mean, each worked out afresh on every
 * call and 0 without samples, and formats them as one table row.
 */
#include "bench/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

double FrameStats::Percentile(double q) const {
    if (samples.empty()) return 0;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    // For five samples and q = 0.5, ceil(2.5) gives rank 3, which is sorted[2]; the clamp keeps
    // the index inside the list.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

double FrameStats::Max() const { return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end()); }

double FrameStats::Mean() const {
    return samples.empty() ? 0 : std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

std::string FrameStats::Row(const std::string& name, const std::string& unit) const {
    char line[256];
    std::snprintf(line, sizeof line, "%-34s %7zu  p50 %9.4f  p99 %9.4f  max %9.4f  mean %9.4f %s", name.c_str(),
                  samples.size(), Percentile(0.5), Percentile(0.99), Max(), Mean(), unit.c_str());
    return line;
}
