// Creation and start of the game-play screen, building the board, and finding its cells.
#include "board/GamePlayController.h"

#include "board/Cell.h"
#include "board/DataScriptTable.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "pieces/Fire.h"
#include "pieces/Ice.h"
#include "pieces/PoolingManager.h"
#include "pieces/StopBlock.h"
#include "play/GamePlayAutomation.h"
#include "play/PlayServices.h"
#include "progress/Setting.h"
#include "shell/SoundController.h"
#include "shell/Velk_Lib.h"

GamePlayController* GamePlayController::gamePlayController = nullptr;

namespace {

const Level kNoLevel;

// Without a pool (tools, tests), or with an empty template, the board makes its own objects.
template <class T, class FromPool>
T* Take(engine::Node& parent, FromPool fromPool) {
    if (PoolingManager::Instane) {
        if (T* made = (PoolingManager::Instane->*fromPool)()) return made;
    }
    return parent.AddChild(std::make_unique<T>());
}

}  // namespace

GamePlayController::GamePlayController() {
    SetName("GamePlayController");
    tfContainerMap = CreateChild<engine::Node>("tfContainerMap");
}

GamePlayController::~GamePlayController() {
    if (gamePlayController == this) gamePlayController = nullptr;
}

void GamePlayController::OnDestroy() {
    if (gamePlayController == this) gamePlayController = nullptr;
}

void GamePlayController::Awake() {
    gamePlayController = this;
    numberLevel = Setting::LEVEL_SELECTED;
    Setting::PACK_SELECTED = numberLevel / kLevelsPerPack;
    if (txtCoin) txtCoin->SetText(std::to_string(Setting::GetInPrefab(Setting::COIN_CURRENT, 0)));
    popupShow = PopupShow::none;
    click = false;
    PlayServices::Get().ShowBanner();
    SetSound();
    if (numberLevel <= kLastLevel) {
        BuildMap(GetLevel(numberLevel));
        SetupHintEffects();
        SetTextLevelHelp();
        PlayServices::Get().LogLevelStart(numberLevel + 1);
    }
    GamePlayAutomation::Lend(*this);
}

void GamePlayController::Start() {
    if (SoundController::instance) SoundController::instance->PlayMusic(TypeMusic::gameplay);
    PlayServices::Get().UnloadScene();
    if (!isTexHelp) StartRoutine(ShowWatchVideo());
    if (numberLevel > kLastLevel) {
        PlayServices::Get().Notify("Coming Soon...");
        return;
    }
    ScaleMap();
    const engine::Camera& camera = GetApp()->MainCamera();
    if (camera.ScreenWidth() > 0 &&
        static_cast<float>(camera.ScreenHeight()) / static_cast<float>(camera.ScreenWidth()) > kTallScreen) {
        MultiScene();
    }
    ratioScaleScreen = tfContainerMap->LocalScale().x;
    if (TutorialPending()) Tutorial();
}

void GamePlayController::Update(float dt) {
    if (timeCount > 0) timeCount -= dt;
    if (GetApp()->GetInput().BackPressed() && !PlayServices::Get().IsShowingFullScreenAd()) HandleBackPopup();
}

const Level& GamePlayController::GetLevel(int number) {
    const Velk_Lib* hub = Velk_Lib::velk_Lib;
    if (!hub || number < 0 || number >= static_cast<int>(hub->dataLevel.levels.size())) {
        engine::Log::Error("GamePlay: no level with index " + std::to_string(number) + " in the level list");
        level = kNoLevel;
        return level;
    }
    level = hub->dataLevel.levels[number];
    return level;
}

void GamePlayController::BuildMap(const Level& record) {
    // A record without a board (none in the list, or a broken one made in code) builds nothing.
    row = record.row > 0 && record.column > 0 ? record.row : 0;
    column = row > 0 ? record.column : 0;
    gridCell.assign(row, std::vector<Cell*>(column, nullptr));
    for (int i = 0; i < row; ++i) {
        for (int j = 0; j < column; ++j) {
            Cell* c = GetCell();
            c->SetParent(tfContainerMap, false);
            c->SetLocalScale(1.0f);
            c->SetLocalPosition({j - (column - 1) * 0.5f, (row - 1) * 0.5f - i, 0});
            c->SetPosition(i, j);
            gridCell[i][j] = c;
        }
    }
    static const SpriteManager kDefaultSprites;
    const SpriteManager& sprites = Velk_Lib::velk_Lib ? Velk_Lib::velk_Lib->spriteManager : kDefaultSprites;
    for (const ItemIfo& item : record.listItem) {
        Cell* c = item.id > 0 && item.id < kTileTypeCount ? GetCell(item.index) : nullptr;
        if (!c) continue;
        c->SetActive(true);
        c->SetActiveBg(true);
        c->id = item.id;
        const bool fillable = item.id == static_cast<int>(TileType::grid) || item.id == static_cast<int>(TileType::block_bonsai);
        c->SetProperty(item.index.row, item.index.column, GridType::normal, BoardKind(item.id), sprites.spriteGrid,
                       sprites.GetSpriteTile(item.id), fillable);
        // Ice the level places looks and melts like ice a move has laid.
        if (c->typeTile == TileType::tile_ice) c->SetTileRender("");
        c->ShowResting();
        GetCellActive(c);
    }
    for (const ItemIfo& item : record.listItem) {
        Cell* c = item.id > 0 && item.id < kTileTypeCount ? GetCell(item.index) : nullptr;
        if (!c) continue;
        const Cell* below = GetCell(item.index.row + 1, item.index.column);
        if (!below || below->typeCell == GridType::none) c->objWall->SetActive(true);
    }
    SetIceToCell();
}

void GamePlayController::GetCellActive(Cell* c) {
    if (IsBlock(c->typeTile)) listCellActive.push_back(c);
}

void GamePlayController::SetIceToCell() {
    for (Cell* c : listCellActive) SetIce(c);
}

void GamePlayController::SetIce(Cell* c) {
    const TileType kind = c->typeTile;
    if (IsNumberedBlock(kind)) {
        for (int k = 0; k < static_cast<int>(kind); ++k) c->AddBLockIce(Take<Ice>(*c->tfBlock, &PoolingManager::GetIce), k);
    } else if (kind == TileType::block_stop) {
        c->AddBLockStop(Take<StopBlock>(*c->tfBlock, &PoolingManager::GetStopBlock));
    } else if (kind == TileType::block_fire) {
        c->AddBLockFire(Take<Fire>(*c->tfBlock, &PoolingManager::GetFireBlock));
    }
}

void GamePlayController::ScaleMap() {
    const int size = row > column ? row : column;
    float scale;
    switch (size) {
        case 3:
        case 4: scale = 1.0f; break;
        case 5: scale = 0.95f; break;
        case 6: scale = 0.85f; break;
        case 7:
        case 8: scale = 0.8f; break;
        default: return;
    }
    tfContainerMap->SetLocalScale(scale);
}

void GamePlayController::MultiScene() {
    const engine::Camera& camera = GetApp()->MainCamera();
    const float factor = (static_cast<float>(camera.ScreenWidth()) / camera.ScreenHeight()) / 0.5625f;
    const engine::Vec3 s = tfContainerMap->LocalScale();
    tfContainerMap->SetLocalScale({s.x * factor, s.y * factor, s.z * factor});
}

bool GamePlayController::IsVisible(int r, int c) const { return r >= 0 && r < row && c >= 0 && c < column; }

Cell* GamePlayController::GetCell(int r, int c) const { return IsVisible(r, c) ? gridCell[r][c] : nullptr; }

Cell* GamePlayController::GetCell(Index index) const { return GetCell(index.row, index.column); }

Cell* GamePlayController::GetCell() { return Take<Cell>(*tfContainerMap, &PoolingManager::GetCell); }
