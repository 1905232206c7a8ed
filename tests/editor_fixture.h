/*
 * Drives a real editor screen inside a test process and gives tests short verbs for what a user
 * does. SetUp makes the pack folder, starts listening to the log, registers and loads the scene,
 * and runs two frames before it looks up the tool that the cell helpers rely on. Buttons are
 * clicked directly on the widget found by name, while taps and drags send pointer positions
 * through the app's input. Every such action runs at least one frame, so its effect is in place
 * when the next line of the test looks.
 */
#pragma once
// The editor screen in a live App without a window, over a fresh data folder, with the log
// captured. Presses go through the engine's input as a mouse's would.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/EditorScreen.h"
#include "editor/ToolMap.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Selectable.h"
#include "engine/TextInput.h"

namespace editortest {

namespace fs = std::filesystem;

// Owns one temporary folder from construction to destruction. It cannot be copied, since two
// owners would both delete the same folder.
class TempData {
public:
    TempData() {
        // mkdtemp overwrites the six X characters in place with a unique ending, so the text must
        // be writable; path stays empty if the call fails.
        std::string pattern = (fs::path(testing::TempDir()) / "frostline-editor-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
        EXPECT_FALSE(path.empty()) << "cannot make a temporary folder";
    }
    ~TempData() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    TempData(const TempData&) = delete;
    TempData& operator=(const TempData&) = delete;
    fs::path path;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Every regular file under a folder, relative to it.
inline std::vector<std::string> FilesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), root).string());
    // Folder iteration has no fixed order, so the names are sorted to be comparable with a written
    // list.
    std::sort(files.begin(), files.end());
    return files;
}

class EditorTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Declared before app on purpose of order: members are destroyed in reverse, so the app is
    // gone before its data folder is removed.
    TempData data;
    engine::App app;
    ToolMap* tool = nullptr;
    std::vector<std::string> log;
    int listener = -1;

    fs::path Pack1() const { return data.path / "Resources/Files/Pack1"; }

    void SetUp() override {
        fs::create_directories(Pack1());
        engine::Log::SetStderr(false);
        // The listener writes into this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        listener = engine::Log::AddListener([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        EditorScreen::Settings settings;
        settings.dataDir = data.path.string();
        EditorScreen::Register(app, settings);
        app.LoadSceneAsync(EditorScreen::kSceneName);
        Frames(2);
        tool = app.FindNodeAs<ToolMap>("ToolMap");
        ASSERT_NE(tool, nullptr);
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener);
        engine::Log::SetStderr(true);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(kFrame);
    }
    // A missing field ends only this helper, not the calling test, which records the failure and
    // carries on. The same holds for Press.
    void Type(const std::string& input, const std::string& text) {
        auto* field = app.FindNodeAs<engine::TextInput>(input, true);
        ASSERT_NE(field, nullptr) << input;
        field->SetText(text);
    }
    void Press(const std::string& widget) {
        auto* w = app.FindNodeAs<engine::Selectable>(widget, true);
        ASSERT_NE(w, nullptr) << widget;
        w->Click();
        Frames(1);
    }
    // Types both sizes before pressing, as the button works from what the fields hold at that
    // moment.
    void MakeGrid(int rows, int columns) {
        Type("txtRowInput", std::to_string(rows));
        Type("txtColumnInput", std::to_string(columns));
        Press("CreateMap");
    }
    void Select(int id) { Press("Item:" + std::to_string(id)); }
    // An absent cell records a failure and gives the zero position, so the caller still runs on.
    engine::Vec2 CellScreen(int r, int c) {
        auto cell = tool->LocateCell(r, c);
        EXPECT_TRUE(cell) << "no cell " << r << ", " << c;
        return cell ? cell->screen : engine::Vec2{};
    }
    // Press on the first cell, move over the others one frame each, release on the last.
    void Drag(const std::vector<std::pair<int, int>>& cells) {
        // The list must not be empty. The loop visits the first cell again after the press, so a
        // drag over 3 cells takes 1 + 3 + 1 = 5 frames.
        engine::Input& input = app.GetInput();
        input.PressPointer(CellScreen(cells[0].first, cells[0].second));
        Frames(1);
        for (const auto& [r, c] : cells) {
            input.MovePointer(CellScreen(r, c));
            Frames(1);
        }
        input.ReleasePointer(CellScreen(cells.back().first, cells.back().second));
        Frames(1);
    }
    void Tap(int r, int c) { Drag({{r, c}}); }
    void Paint(int id, const std::vector<std::pair<int, int>>& cells) {
        Select(id);
        for (const auto& [r, c] : cells) Tap(r, c);
    }
    // The cell must exist, since the result of GridAt is used unchecked.
    int IdAt(int r, int c) const { return tool->GridAt(r, c)->id; }
    // Matches a whole log line; LoggedPart accepts a piece of one.
    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    bool LoggedPart(const std::string& part) const {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    void SaveAs(const std::string& level) {
        Type("txtLevel", level);
        Press("Save");
    }
};

}  // namespace editortest
