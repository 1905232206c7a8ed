/*
 * Looks for the game's read-only data by trying a short, ordered list of folders worked out from
 * the program's own folder. The search and the failure message walk the same list, so the message
 * names just what was tried.
 */
#include "app/DataDir.h"

#include <filesystem>
#include <system_error>

namespace app {

std::vector<std::string> DataDirCandidates(const std::string& programDir) {
    namespace fs = std::filesystem;
    const fs::path beside(programDir);
    return {beside.string(), (beside / FL_DATA_FROM_BIN).lexically_normal().string()};
}

std::optional<std::string> FindDataDir(const std::string& programDir) {
    for (const std::string& dir : DataDirCandidates(programDir)) {
        std::error_code ec;
        // The error_code overload makes a folder that cannot be examined count as a miss instead
        // of throwing.
        if (std::filesystem::is_directory(std::filesystem::path(dir) / "Resources", ec)) return dir;
    }
    return std::nullopt;
}

std::string NoDataDirMessage(const std::string& programDir) {
    std::string tried;
    for (const std::string& dir : DataDirCandidates(programDir)) tried += (tried.empty() ? "" : ", ") + dir;
    return "no game data: none of " + tried + " holds Resources/; pass --data-dir DIR";
}

}  // namespace app
