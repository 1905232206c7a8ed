#pragma once
// Where a program finds its read-only data (the folder holding Resources/) when --data-dir is not
// given: beside the program first (a build folder), then the share folder of the install the program
// belongs to (<prefix>/share/frostline beside <prefix>/bin), found from the program's own place so
// an install or an unpacked package works wherever it lies.
#include <optional>
#include <string>
#include <vector>

namespace app {

// The folders tried, in order.
std::vector<std::string> DataDirCandidates(const std::string& programDir);
// The first candidate that holds Resources/, or nullopt.
std::optional<std::string> FindDataDir(const std::string& programDir);
// One line for when nothing was found: every folder tried, and the way out.
std::string NoDataDirMessage(const std::string& programDir);

}  // namespace app
