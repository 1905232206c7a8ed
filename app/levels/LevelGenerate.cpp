/*
 * Builds a set of levels from a seed and writes them out as the game's data. Run turns the request
 * into generator options, loading the present files first when only some levels are to be rebuilt.
 * The generator works in memory and reports progress through a callback, and WriteAll starts only
 * after it has succeeded, so a failed generation leaves the files untouched. Writing stops at the
 * first error, and files written before it stay in place.
 */
#include "app/levels/LevelGenerate.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "rules/HelpJson.h"
#include "rules/LevelJson.h"
#include "rules/LevelList.h"
#include "solver/Generator.h"

namespace {

// The steady clock is not moved by changes to the system time.
double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Writes the level files, removes left-over ones, then writes the packed list and the help texts.
// The removal ends at the first number that has no file: after writing 10 levels with 11, 12 and
// 14 left over, it deletes 11 and 12 and stops at 13.
Status WriteAll(const Generator::Output& output, const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir + "/" + LevelList::kPackFolder, ec);
    // A folder that already exists is not an error here.
    if (ec) return Status::Fail(dir + "/" + LevelList::kPackFolder + ": " + ec.message());
    const auto& levels = output.table.levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Files are numbered from 1, so levels[0] goes to number 1.
        const Status s = LevelJson::WriteFile(levels[i], LevelList::LevelFilePath(dir, static_cast<int>(i) + 1));
        if (!s) return s;
    }
    // Files beyond the new count would join the list, which is read up to the first gap.
    for (int n = static_cast<int>(levels.size()) + 1; std::filesystem::remove(LevelList::LevelFilePath(dir, n), ec); ++n) {
    }
    if (const Status s = LevelList::SavePacked(output.table, dir); !s) return s;
    return HelpJson::WriteFile(output.help, dir + "/" + HelpJson::kPath);
}

// Level numbers from 1 to count, as ranges "a-b" or single numbers, comma-separated.
Result<std::vector<bool>> ParseOnly(const std::string& text, int count) {
    std::vector<bool> marked(static_cast<std::size_t>(count), false);
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        int lo = 0, hi = 0;
        char dash = 0, extra = 0;
        // The count of values read tells the forms apart: "7" reads 1 and "2-48" reads 3. "2-"
        // reads 2 and "2-48x" reads 4 because `extra` catches the x, so both are refused, as is
        // the empty part in "2,,5".
        const int read = std::sscanf(part.c_str(), "%d%c%d%c", &lo, &dash, &hi, &extra);
        if (read == 1) hi = lo;
        // The bounds also protect the loop below, which uses n - 1 as an index into `marked`.
        if (!(read == 1 || (read == 3 && dash == '-')) || lo < 1 || hi > count || lo > hi) {
            return Result<std::vector<bool>>::Fail("--only: \"" + part + "\" is not a level number or range within 1.." +
                                                   std::to_string(count));
        }
        // Overlapping ranges do no harm, since a level is just marked again.
        for (int n = lo; n <= hi; ++n) marked[static_cast<std::size_t>(n - 1)] = true;
    }
    return marked;
}

// Called for each reported level. A kept level prints no line of its own but can still complete a
// pack, so pack lines appear for packs that were not rebuilt.
void Progress(std::ostream& out, const Generator::Report& r, bool rebuilt, int count,
              std::chrono::steady_clock::time_point start) {
    char line[200];
    if (rebuilt) {
        std::snprintf(line, sizeof line, "level %d: random win %.3f%%, %d/%d first moves lose, %llu solutions, %d candidates\n",
                      r.index + 1, r.grade.randomSuccessExact * 100, r.grade.DeadEndMovesAtStart(), r.grade.movesAtStart,
                      static_cast<unsigned long long>(r.distinct), r.candidates);
        out << line;
    }
    // The last level also closes its pack when that pack is not full.
    const bool packEnd = (r.index + 1) % kLevelsPerPack == 0 || r.index + 1 == count;
    if (packEnd) {
        std::snprintf(line, sizeof line, "pack %d done at level %d, %.1f s\n", r.plan.pack + 1, r.index + 1, Seconds(start));
        out << line;
    }
    // Flushed after each report so that progress shows during a long run.
    out << std::flush;
}

}  // namespace

int LevelGenerate::Run(const std::string& resourcesDir, const Request& request, std::ostream& out) {
    const auto start = std::chrono::steady_clock::now();
    Generator::Options options;
    options.seed = request.seed;
    options.count = request.count;
    options.threads = request.threads;
    // Declared outside the block below because options.keep points to it while the generator runs.
    DataScriptTable kept;
    if (!request.only.empty()) {
        auto marked = ParseOnly(request.only, request.count);
        // The list is checked before any file is read, so a malformed one gives status 1 whatever
        // the folder holds.
        if (!marked) {
            out << "generate: " << marked.Error() << "\n";
            return 1;
        }
        auto files = LevelList::LoadFiles(resourcesDir, request.count);
        if (!files) {
            out << "generate: " << files.Error() << "\n";
            return 2;
        }
        kept = std::move(files).Value();
        options.keep = &kept;
        options.rebuild = std::move(marked).Value();
    }
    // The callback refers to this function's locals and asks `options` at the time of the call, so
    // it must not be kept after Run returns.
    options.onLevel = [&](const Generator::Report& r) { Progress(out, r, options.Rebuilds(r.index), request.count, start); };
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
    std::snprintf(line, sizeof line, "wrote %d levels and %zu help texts to %s (seed %llu, %.1f s)\n", request.count,
                  output.Value().help.levelHelp.size(), resourcesDir.c_str(), static_cast<unsigned long long>(request.seed),
                  Seconds(start));
    out << line;
    return 0;
}
