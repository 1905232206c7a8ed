#pragma once
// A game-play screen on the null backend, opened on a level drawn as text (rules_board_map.h),
// stepped in fixed 1/60 s frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "engine/App.h"
#include "engine/MemoryStore.h"
#include "engine/NullBackend.h"
#include "pieces/PoolingManager.h"
#include "play/GamePlayScene.h"
#include "settings/Setting.h"
#include "fake_services.h"
#include "rules_board_map.h"
#include "shell/SoundController.h"
#include "shell/Velk_Lib.h"

namespace boardtest {

constexpr float kFrame = 1.0f / 60.0f;

class BoardTest : public testing::Test {
protected:
    engine::NullRenderer renderer;
    engine::NullAudio audio;
    engine::NullPlatform platform;
    engine::MemoryStore store;
    std::unique_ptr<engine::App> app;
    GamePlayController* board = nullptr;
    // What the screen is handed as the app's services: the hub's, unless a test sets a call.
    servicesfake::FakeServices services;

    void SetUp() override {
        Setting::SetStore(&store);
        Setting::ResetRunTime();
        app = std::make_unique<engine::App>(engine::Backend{&renderer, &audio, &platform});
        app->SetScreenSize(720, 1280);
        (void)GamePlayScene::CreateHub(*app, "no-resources-here");
        services.hub = Velk_Lib::velk_Lib;
        GamePlayScene::Register(*app, services);
    }

    void TearDown() override {
        app.reset();
        // The App drops its tree without hooks; the singletons must not outlive it.
        SoundController::instance = nullptr;
        Velk_Lib::velk_Lib = nullptr;
        PoolingManager::Instane = nullptr;
        GamePlayController::gamePlayController = nullptr;
        Setting::SetStore(nullptr);
    }

    void Open(const Level& level, int index = 1) {
        Velk_Lib::velk_Lib->SetLevel(index, level);
        Setting::LEVEL_SELECTED = index;
        app->LoadSceneAsync(GamePlayScene::kSceneName);
        Frames(1);
        board = GamePlayController::gamePlayController;
        ASSERT_NE(board, nullptr);
        Opened();
    }
    // Called with each screen Open made, before any further frame.
    virtual void Opened() {}
    void OpenMap(const std::vector<std::string>& rows, int index = 1) { Open(testmap::LevelFromMap(rows), index); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(kFrame);
    }

    Cell* At(int r, int c) const { return board->GetCell(r, c); }

    // The board's kinds, drawn as its level was.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> rows(board->row, std::string(board->column, '#'));
        for (int r = 0; r < board->row; ++r)
            for (int c = 0; c < board->column; ++c)
                if (At(r, c)->typeCell == GridType::normal) rows[r][c] = testmap::CharOf(At(r, c)->typeTile);
        return rows;
    }

    // Sound effects played since the last call, by clip name.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> out;
        for (const std::string& call : audio.calls) {
            if (call.rfind("effect ", 0) != 0) continue;
            out.push_back(call.substr(7, call.rfind(' ') - 7));
        }
        audio.calls.clear();
        return out;
    }

    // Plays a swipe the way the input handler does once it has a direction.
    bool Swipe(int r, int c, Direction dir) {
        Cell* block = At(r, c);
        board->dirStart = board->dirMove = dir;
        if (!board->CheckDirectionMove(block)) return false;
        ++board->step;
        board->HandleActive(block);
        return true;
    }
};

}  // namespace boardtest
