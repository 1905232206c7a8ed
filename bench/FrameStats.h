#pragma once
// Per-frame samples of one benchmark case and the figures taken from them.
#include <cstddef>
#include <string>
#include <vector>

class FrameStats {
public:
    void Add(double value) { samples.push_back(value); }
    std::size_t Count() const { return samples.size(); }
    // The nearest-rank q-quantile (q in (0, 1]); 0 without samples.
    double Percentile(double q) const;
    double Max() const;
    double Mean() const;
    // "name  n  p50  p99  max  mean" in the given unit.
    std::string Row(const std::string& name, const std::string& unit) const;

private:
    std::vector<double> samples;
};
