#pragma once
// One square of the board: its pictures and child objects, and the state the move engine reads and
// writes. A fresh cell is hidden, a hole (typeCell none) until the board shows it.
#include <string>
#include <vector>

#include "rules/GridType.h"
#include "rules/TileType.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

class Ice;
class Fire;
class StopBlock;

// How far the piece of one move has come on a cell it changed.
enum class Arrival {
    onItsWay,
    arrived,  // a fire has reached the cell; ice is dropping in
    settled,  // the piece rests here (its picture shown)
};

// What one move changed on a cell: the cell's state before it, so that undo gives back exactly
// that, and how far the move's piece has come, so that the cell's pictures follow the pieces that
// have arrived whatever order they arrive in. The kind the move made is the next change's
// typeTile, or the cell's own for the newest.
struct CellChange {
    int step = 0;  // the move
    TileType typeTile = TileType::none;
    int stepBefore = 0;
    int stepFireBefore = 0;
    size_t stampsBefore = 0;  // the length of listStepTemp
    bool isEmpty = false;
    Arrival arrival = Arrival::onItsWay;
    engine::RoutineHandle drop;  // the landing of this move's piece here
};

class Cell : public engine::Node {
public:
    // The layer the cells' hit boxes are on; the input handler's mask selects it.
    static constexpr int kLayer = 8;

    int id = 0;
    int row = 0, column = 0;
    GridType typeCell = GridType::none;
    TileType typeTile = TileType::none;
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

private:
    bool isEmpty = false;

public:
    std::vector<int> listStepTemp;
    int step = 0;
    int stepFire = 0;
    bool isActived = false;
    bool visited = false;
    // Ice has landed here and is shown (or has grown the bonsai's tree).
    bool iceDrop = false;
    // The moves that changed this cell, oldest first.
    std::vector<CellChange> listChange;
    engine::Sprite* objMiss = nullptr;
    engine::RoutineHandle IECoMiss;

    Cell();

    bool Empty() const { return isEmpty; }
    void Empty(bool value) { isEmpty = value; }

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
    // Shows what rests here by the changes whose pieces have arrived: ice, tree, stop, fire or
    // nothing, the claim marker while a piece bound for the cell is on its way, and iceDrop.
    void ShowResting();

    // The cell's own effects (pieces/CellEffects.cpp): keeping the state before each move that
    // changes it (the block rules call Remember first thing, once per move) and giving back the
    // state before the newest, the completion bounce of its ice, the miss flash of a refused move,
    // the bonsai's tree.
    void Remember(int step);
    bool ChangedBy(int step) const { return !listChange.empty() && listChange.back().step == step; }
    void RevertCell();
    void Complete(float delay);
    engine::Routine EffectComplete(float delay);
    void ShowMiss(float delay);
    engine::Routine Miss(float delay);
    void ActivedTree(bool isActive);

    static constexpr float kMissTime = 0.75f;
    static constexpr float kBounceHeight = 0.35f;

private:
    engine::Routine DropPicture(engine::Sprite& picture);
    CellChange* ChangeOf(int step);
    // The kind that change `index` of listChange made.
    TileType MadeBy(size_t index) const;
    // Burnt ice whose burn has been seen: the ice and the fire that melted it have both arrived.
    int BurnsSeen() const;
    // Moves the piece of `step` on to `arrival`; a burn this completes shows its smoke.
    void Arrive(int step, Arrival arrival);
    void ShowSmoke();
};
