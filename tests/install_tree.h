#pragma once
// Checks shared by the installed tree (cmake --install) and the unpacked Debian package: both are a
// root holding usr/bin and usr/share as a player's machine would.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "program_run.h"
#include "store_temp_folder.h"

namespace installtest {

namespace fs = std::filesystem;

inline std::string Quote(const fs::path& path) {
    std::string quoted = "'";
    return quoted.append(path.string()).append("'");
}

// The width and height a PNG file's header gives, or 0 x 0.
inline std::pair<int, int> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (!in || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return {0, 0};
    auto word = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    return {word(16), word(20)};
}

// The value of `key` in a desktop entry's main group, or empty.
inline std::string DesktopValue(const fs::path& file, const std::string& key) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return {};
}

// The mean difference of two pictures' RGBA channels (0 to 255), or -1 when either cannot be read
// or their sizes differ.
inline double MeanDifference(const fs::path& a, const fs::path& b) {
    SDL_Surface* loaded[2] = {IMG_Load(a.c_str()), IMG_Load(b.c_str())};
    SDL_Surface* rgba[2] = {};
    for (int i = 0; i < 2; ++i) {
        if (loaded[i]) rgba[i] = SDL_ConvertSurfaceFormat(loaded[i], SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded[i]);
    }
    double result = -1;
    if (rgba[0] && rgba[1] && rgba[0]->w == rgba[1]->w && rgba[0]->h == rgba[1]->h) {
        double sum = 0;
        for (int y = 0; y < rgba[0]->h; ++y) {
            const auto* p = static_cast<const Uint8*>(rgba[0]->pixels) + y * rgba[0]->pitch;
            const auto* q = static_cast<const Uint8*>(rgba[1]->pixels) + y * rgba[1]->pitch;
            for (int x = 0; x < rgba[0]->w * 4; ++x) sum += std::abs(p[x] - q[x]);
        }
        result = sum / (4.0 * rgba[0]->w * rgba[0]->h);
    }
    SDL_FreeSurface(rgba[0]);
    SDL_FreeSurface(rgba[1]);
    return result;
}

// Both menu entries pass the validator without a word, start a program the root holds, and show an
// icon it holds at every size.
inline void ExpectMenuEntries(const fs::path& root) {
    const fs::path share = root / "usr/share";
    for (const char* id : {"org.frostline.game", "org.frostline.game.maptool"}) {
        const fs::path entry = share / "applications" / (std::string(id) + ".desktop");
        const programtest::ProgramRun check = programtest::RunCommand("desktop-file-validate " + Quote(entry));
        EXPECT_EQ(check.status, 0) << check.output;
        EXPECT_EQ(check.output, "") << entry;
        const std::string exec = DesktopValue(entry, "Exec");
        EXPECT_TRUE(fs::is_regular_file(root / "usr/bin" / exec)) << entry << " starts " << exec;
        const std::string icon = DesktopValue(entry, "Icon");
        const fs::path hicolor = share / "icons/hicolor";
        EXPECT_GT(fs::file_size(hicolor / "scalable/apps" / (icon + ".svg")), 1000u) << icon;
        for (int side : {48, 128, 256}) {
            const std::string folder = std::to_string(side) + "x" + std::to_string(side);
            EXPECT_EQ(PngSize(hicolor / folder / "apps" / (icon + ".png")), std::make_pair(side, side)) << icon;
        }
    }
}

// The installed game, run headless from the root with a save folder of its own: it reaches the
// first level's board on a first run. Returns its state dump.
inline nlohmann::json RunInstalledGame(const fs::path& root, const fs::path& scratch) {
    const fs::path dump = scratch / "state.json";
    const programtest::ProgramRun run = programtest::RunCommand(
        Quote(root / "usr/bin/frostline") + " --headless --mute --frames 240 --save-dir " + Quote(scratch / "save") +
        " --screenshot " + Quote(scratch / "shot.png") + " --dump-state " + Quote(dump));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(PngSize(scratch / "shot.png"), std::make_pair(720, 1280));
    const nlohmann::json state = nlohmann::json::parse(ReadAll(dump), nullptr, false);
    EXPECT_EQ(state.value("scene", ""), "GamePlay") << state.dump();
    EXPECT_FALSE(state["gameplay"]["cells"].empty()) << state.dump();
    return state;
}

}  // namespace installtest
