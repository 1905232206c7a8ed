#pragma once
// One square of the board: its pictures and child objects over the state the move engine reads and
// writes (rules/CellState.h). A fresh cell is hidden, a hole (typeCell none) until the board shows it.
#include <string>
#include <vector>

#include "rules/CellState.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

class Ice;
class Fire;
class StopBlock;

class Cell : public engine::Node, public CellState {
public:
    // The layer the cells' hit boxes are on; the input handler's mask selects it.
    static constexpr int kLayer = 8;

    engine::Sprite* bgCell = nullptr;
    engine::Sprite* mainRender = nullptr;
    engine::Sprite* tileRender = nullptr;
    engine::Sprite* tileFill = nullptr;
    engine::Node* tfBlock = nullptr;
    std::vector<Ice*> listBlockIce;
    Fire* blockFire = nullptr;
    StopBlock* blockStop = nullptr;
    engine::Sprite* objWall = nullptr;
    engine::Sprite* objTree = nullptr;
    engine::Sprite* objStopBlock = nullptr;
    engine::Sprite* objFireBlock = nullptr;
    engine::Sprite* objIce = nullptr;
    float timedrop = 0.125f;
    float timeUp = 0.15f;
    engine::Vec2 pointStartDrop{0, 0.5f};
    engine::Vec2 pointEndDrop{0, 0};
    engine::Sprite* objMiss = nullptr;
    engine::RoutineHandle IECoMiss;

    Cell();

    void SetProperty(int row, int column, GridType typeCell, TileType typeTile, const std::string& spriteMainRender,
                     const std::string& spriteTileRender, bool isEmpty);
    void SetPosition(int row, int column);
    void SetTypeCell(GridType type) { typeCell = type; }
    void SetTypeTile(TileType type) { typeTile = type; }
    void SetActiveBg(bool enable);
    void SetMainRender(const std::string& sprite);
    void SetTileRender(const std::string& sprite);
    void SetTileFillEnable(bool enable);

    // The block's pieces pop up while it is pressed and shrink back when it is let go.
    void TapDown();
    void TapUp();
    // A played block keeps its holder open at full size, whatever tween was running on it.
    void HoldBlockOpen();

    // The block's pieces: attaching them, putting them back on undo, and the arrival here of the
    // piece of move `step`, with its own picture dropping in (pieces/CellPieces.cpp).
    void AddBLockIce(Ice* iceBlock, int number);
    void AddBLockFire(Fire* fireBlock);
    void AddBLockStop(StopBlock* stopBlock);
    void UndoIce();
    void UndoFire();
    void UndoStopBlock();
    void DropIce(int step);
    engine::Routine Drop(int step);
    // The fire of move `step` reaches this cell and burns the ice it melted here.
    void FireArrives(int step);
    void DropFireBlock(int step);
    engine::Routine IEDropFireBlock();
    void DropStopBlock(int step);
    engine::Routine IEDropStopBlock();
    // Shows what rests here by the changes whose pieces have arrived (CellState::Look): ice, tree,
    // stop, fire or nothing, the claim marker while a piece bound for the cell is on its way, and
    // sets iceDrop.
    void ShowResting();

    // The cell's own effects (pieces/CellEffects.cpp): giving back the state before the newest
    // change with its pictures, the completion bounce of its ice, the miss flash of a refused move,
    // the bonsai's tree.
    void RevertCell();
    // Undo has given back the state before move `step`: its piece's landing here stops and the
    // pictures follow the state.
    void ShowUndone(int step);
    void Complete(float delay);
    engine::Routine EffectComplete(float delay);
    void ShowMiss(float delay);
    engine::Routine Miss(float delay);
    void ActivedTree(bool isActive);

    static constexpr float kMissTime = 0.75f;
    static constexpr float kBounceHeight = 0.35f;

private:
    // The landing of one move's piece here, stopped when undo takes that move back.
    struct Landing {
        int step = 0;
        engine::RoutineHandle drop;
    };
    static constexpr size_t kLandings = 2;
    std::vector<Landing> listLanding;

    engine::Routine DropPicture(engine::Sprite& picture);
    void KeepLanding(int step, engine::RoutineHandle drop);
    // Moves the piece of `step` on to `arrival` and shows what this changes; a burn it completes
    // smokes.
    void ShowArrival(int step, Arrival arrival);
    void ShowSmoke();
};
