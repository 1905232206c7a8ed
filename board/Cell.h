#pragma once
// One square of the board: its pictures and child objects, and the state the move engine reads and
// writes. A fresh cell is hidden, a hole (typeCell none) until the board shows it.
#include <string>
#include <vector>

#include "board/GridType.h"
#include "board/TileType.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

class Ice;
class Fire;
class StopBlock;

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
    bool actionFire = false;
    bool iceDrop = false;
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

    // The block's pieces: attaching them, putting them back on undo, and a piece's arrival in this
    // cell with its own picture dropping in (pieces/CellPieces.cpp).
    void AddBLockIce(Ice* iceBlock, int number);
    void AddBLockFire(Fire* fireBlock);
    void AddBLockStop(StopBlock* stopBlock);
    void UndoIce();
    void UndoFire();
    void UndoStopBlock();
    void DropIce();
    engine::Routine Drop();
    void DropFireBlock();
    engine::Routine IEDropFireBlock();
    void DropStopBlock();
    engine::Routine IEDropStopBlock();
    // Landed ice melts in smoke.
    void BurnIce();

    // The cell's own effects (pieces/CellEffects.cpp): undoing what the move that stamped it did,
    // the completion bounce of its ice, the miss flash of a refused move, the bonsai's tree.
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
    void SettleIce();
    void RestoreIce();
    void PopStep();
};
