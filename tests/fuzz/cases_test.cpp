// Every input a fuzz target ever failed on (cases/<target>/) and every seed (seeds.txt) goes through
// that target's checks in the ordinary build.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fuzz/fuzz_check.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = FL_SOURCE_DIR;
std::vector<std::string>* failures = nullptr;

void Record(const std::string& what) { failures->push_back(what); }

// The inputs of one target: its kept cases and the seeds named in seeds.txt.
std::vector<fs::path> Inputs(const std::string& target) {
    std::vector<fs::path> places = {kRoot / "tests/fuzz/cases" / target};
    std::ifstream list(kRoot / "tests/fuzz/seeds.txt");
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::string name, place;
        if (words >> name >> place && name == target) places.push_back(kRoot / place);
    }
    std::vector<fs::path> inputs;
    for (const fs::path& place : places) {
        if (fs::is_regular_file(place)) inputs.push_back(place);
        if (!fs::is_directory(place)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(place))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    return inputs;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzCases : public testing::TestWithParam<fuzz::Target> {};

}  // namespace

namespace fuzz {
// Test listings name a target, not its bytes.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
}  // namespace fuzz

TEST_P(FuzzCases, EveryKeptCaseAndSeedPassesTheTargetsChecks) {
    const fuzz::Target& target = GetParam();
    const std::vector<fs::path> inputs = Inputs(target.name);
    ASSERT_FALSE(inputs.empty()) << "no seeds for " << target.name;
    std::vector<std::string> found;
    failures = &found;
    fuzz::SetFailureSink(Record);
    for (const fs::path& input : inputs) {
        found.clear();
        target.run(ReadAll(input));
        for (const std::string& what : found) ADD_FAILURE() << input.string() << ": " << what;
    }
    fuzz::SetFailureSink(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, FuzzCases, testing::ValuesIn(fuzz::kTargets),
                         [](const auto& info) { return std::string(info.param.name); });
