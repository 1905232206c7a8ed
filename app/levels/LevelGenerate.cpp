#include "app/levels/LevelGenerate.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "board/HelpJson.h"
#include "board/LevelJson.h"
#include "board/LevelList.h"
#include "solver/Generator.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

Status WriteAll(const Generator::Output& output, const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir + "/" + LevelList::kPackFolder, ec);
    if (ec) return Status::Fail(dir + "/" + LevelList::kPackFolder + ": " + ec.message());
    const auto& levels = output.table.levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Status s = LevelJson::WriteFile(levels[i], LevelList::LevelFilePath(dir, static_cast<int>(i) + 1));
        if (!s) return s;
    }
    // Files beyond the new count would join the list, which is read up to the first gap.
    for (int n = static_cast<int>(levels.size()) + 1; std::filesystem::remove(LevelList::LevelFilePath(dir, n), ec); ++n) {
    }
    if (const Status s = LevelList::SavePacked(output.table, dir); !s) return s;
    return HelpJson::WriteFile(output.help, dir + "/" + HelpJson::kPath);
}

}  // namespace

int LevelGenerate::Run(const std::string& resourcesDir, std::uint64_t seed, int count, std::ostream& out) {
    const auto start = std::chrono::steady_clock::now();
    Generator::Options options;
    options.seed = seed;
    options.count = count;
    options.onLevel = [&](const Generator::Report& r) {
        const bool packEnd = (r.index + 1) % kLevelsPerPack == 0 || r.index + 1 == count;
        if (!packEnd) return;
        char line[96];
        std::snprintf(line, sizeof line, "pack %d done at level %d, %.1f s\n", r.plan.pack + 1, r.index + 1, Seconds(start));
        out << line << std::flush;
    };
    auto output = Generator::Generate(options);
    if (!output) {
        out << "generate: " << output.Error() << "\n";
        return 1;
    }
    if (const Status s = WriteAll(output.Value(), resourcesDir); !s) {
        out << "generate: " << s.Error() << "\n";
        return 2;
    }
    char line[160];
    std::snprintf(line, sizeof line, "wrote %d levels and %zu help texts to %s (seed %llu, %.1f s)\n", count,
                  output.Value().help.levelHelp.size(), resourcesDir.c_str(), static_cast<unsigned long long>(seed),
                  Seconds(start));
    out << line;
    return 0;
}
