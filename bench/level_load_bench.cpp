// Loading the whole level list, packed and from the files, on 383 boards of the largest usual size
// (8 x 8, every cell listed, a twelve-step solution), so real levels can only be lighter.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "rules/LevelJson.h"
#include "rules/LevelList.h"
#include "rules/TextFile.h"

namespace {

Level HeavyLevel(int n) {
    Level level;
    level.level = n;
    level.row = level.column = 8;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) level.listItem.push_back({(r * 8 + c + n) % 18, Index(r, c)});
    }
    for (int k = 0; k < 12; ++k) level.listHelp.emplace_back(Index(k % 8, (k * 3) % 8), Direction(k % 4));
    return level;
}

const std::string& Fixture() {
    static const std::string dir = [] {
        const auto root = std::filesystem::temp_directory_path() / "fl_bench_levels";
        std::filesystem::create_directories(root / LevelList::kPackFolder);
        DataScriptTable table;
        for (int n = 1; n <= kLevelCount; ++n) {
            table.levels.push_back(HeavyLevel(n));
            LevelJson::WriteFile(table.levels.back(), LevelList::LevelFilePath(root.string(), n));
        }
        LevelList::SavePacked(table, root.string());
        return root.string();
    }();
    return dir;
}

// The floor: only reading the packed file's bytes.
void BM_ReadPackedBytes(benchmark::State& state) {
    const std::string path = Fixture() + "/" + LevelList::kPackedPath;
    for (auto _ : state) benchmark::DoNotOptimize(TextFile::Read(path));
}
BENCHMARK(BM_ReadPackedBytes)->Unit(benchmark::kMillisecond);

void BM_LoadPacked383(benchmark::State& state) {
    for (auto _ : state) {
        auto table = LevelList::LoadPacked(Fixture());
        if (!table || table.Value().levels.size() != kLevelCount) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_LoadPacked383)->Unit(benchmark::kMillisecond);

void BM_LoadFiles383(benchmark::State& state) {
    for (auto _ : state) {
        auto table = LevelList::LoadFiles(Fixture(), kLevelCount);
        if (!table) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_LoadFiles383)->Unit(benchmark::kMillisecond);

}  // namespace
