#pragma once
// The game-play screen's controller: it owns the board of the level being played and all move,
// undo and hint state. Declared once here and defined where each subsystem lives:
//   board/GamePlayController.cpp   creation, start, board construction and lookups
//   moves/MoveResolution.cpp       path tracing over the board
//   moves/Activation.cpp           applying a legal move, showing a refused one, the win test
//   moves/SwipeInput.cpp           presses, releases and swipes
//   play/Undo.cpp                  the undo and restart buttons
#include <stack>
#include <string>
#include <vector>

#include "board/Direction.h"
#include "board/IndexHelp.h"
#include "board/Level.h"
#include "board/TileType.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "moves/CellStep.h"
#include "play/PopupShow.h"

class Cell;
class Hint;
namespace engine {
class Text;
class Image;
class Sprite;
}  // namespace engine

class GamePlayController : public engine::Node {
public:
    static GamePlayController* gamePlayController;

    static constexpr int kLastLevel = 382;
    static constexpr float kTallScreen = 1.6f;

    int numberLevel = 1;
    int row = 0;
    int column = 0;
    engine::Node* tfContainerMap = nullptr;
    std::vector<std::vector<Cell*>> gridCell;
    engine::Text* txtCoin = nullptr;
    Direction dirMove = Direction::left;
    Direction dirStart = Direction::left;
    engine::Node* tfEffectDir = nullptr;
    engine::Node* tfEffectHint = nullptr;
    std::stack<CellStep> stack;
    std::vector<Cell*> listCellActive;
    Level level;
    engine::Node* objPanelPopup = nullptr;
    engine::Node* rtPopupComplete = nullptr;
    engine::Node* rtPopupRate = nullptr;
    engine::Node* rtExit = nullptr;
    Hint* hint = nullptr;
    engine::Text* txtTitleComplete = nullptr;
    engine::Text* txtDiscription = nullptr;
    engine::Node* objHelp = nullptr;
    engine::Text* txtHelp = nullptr;
    engine::Image* imgUndo = nullptr;
    PopupShow popupShow = PopupShow::none;
    bool click = false;
    float ratioScaleScreen = 1;
    engine::Image* imgSound = nullptr;
    std::vector<std::string> spriteSound;
    engine::Node* objWatchVideoReward = nullptr;
    bool isSound = false;
    bool isTexHelp = false;
    float timeCount = 0;
    bool isStartGame = false;
    Cell* cell = nullptr;
    engine::RoutineHandle IECo;
    std::vector<Cell*> listCellMove;
    int step = 0;
    float timeHandle = 0;
    float timeMoveIce = 0.25f;
    float timeMoveFire = 0.1f;
    float timeMoveStop = 0.25f;
    int indexHelp = 0;
    IndexHelp indexCell;
    Cell* cellHelp = nullptr;
    Direction dirHelp = Direction::left;
    bool isHint = false;
    engine::Node* objHand = nullptr;

    GamePlayController();
    ~GamePlayController() override;

    // --- board construction and lookups
    const Level& GetLevel(int numberLevel);
    void BuildMap(const Level& level);
    void GetCellActive(Cell* cell);
    void SetIceToCell();
    void SetIce(Cell* cell);
    void ScaleMap();
    void MultiScene();
    bool IsVisible(int r, int c) const;
    Cell* GetCell(int r, int c) const;
    Cell* GetCell(Index index) const;
    Cell* GetCell();

    // --- path tracing
    bool CheckDirectionMove(Cell* cell);
    bool HandleBlockNormal(Cell* cell);
    bool HandleStopBlock(Cell* cell);
    bool HandleFireBlock(Cell* cell);
    Cell* GetCellDirection(Cell* cell, Direction dir) const;
    bool SwitchDirection(TileType typeDir);
    void ClearVisited();
    static bool Invalid(const Cell* cell);
    static Direction DirectionTwoCell(const Cell* cellStart, const Cell* cellEnd);

    // --- applying moves
    void HandleActive(Cell* cell);
    void HandleInActive(Cell* cell);
    bool CheckGameComplete() const;

    // --- input
    void TapDown(Cell* cell);
    void TapUp(Cell* cell);
    void GetDirection(Cell* cell, float angle);
    static Direction DirectionOfAngle(float angle);
    bool HintBlocks(const Cell* cell) const;

    // --- undo and restart
    void Btn_Undo();
    void Btn_Restart();
    void RevertCells(const std::vector<Cell*>& listCells, bool isFire);
    void EffectBtnUndo();

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
};
