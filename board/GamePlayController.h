#pragma once
// The game-play screen's controller: the face the other screens and the script hooks use. It owns
// the board of the level being played and the parts that do the work:
//   boardState (rules/BoardState.h)  the move history and undo on the cells' state, no engine
//   pieces (board/BoardPieces.h)     the pieces in flight: pools, their travel time, undo's return
//   screen (board/GamePlayScreen.h)  the screen around the board: buttons, counters, popups
// Declared once here and defined where each subsystem lives:
//   board/GamePlayController.cpp   making and unmaking, the level record, board layout and lookups,
//                                  and the operations its parts do, handed to them
//   play/GamePlayStart.cpp         the screen's creation and start steps, the back key
//   moves/MoveResolution.cpp       path tracing over the board
//   moves/Activation.cpp           applying a legal move, showing a refused one, the win test
//   moves/SwipeInput.cpp           presses, releases and swipes
//   play/Hints.cpp                 hint requests and the hint marker
//   play/DirectionMarker.cpp       the direction arrow after a swipe
//   play/Tutorial.cpp              the first level's demonstration
//   play/GameComplete.cpp          the end of a level: the bounce and the solve stored
//   play/Undo.cpp                  the undo and restart buttons
#include <functional>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "board/BoardPieces.h"
#include "board/CellStep.h"
#include "board/GamePlayScreen.h"
#include "rules/Direction.h"
#include "rules/IndexHelp.h"
#include "rules/Level.h"
#include "board/PopupShow.h"
#include "rules/TileType.h"
#include "engine/Node.h"
#include "engine/Routine.h"

class AppServices;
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

    // The parts; the fields below that name their state are theirs.
    BoardState<Cell> boardState;
    BoardPieces pieces;
    GamePlayScreen screen{*this};

    int numberLevel = 1;
    int row = 0;
    int column = 0;
    engine::Node* tfContainerMap = nullptr;
    std::vector<std::vector<Cell*>> gridCell;
    engine::Text*& txtCoin = screen.txtCoin;
    Direction dirMove = Direction::left;
    Direction dirStart = Direction::left;
    engine::Node* tfEffectDir = nullptr;
    engine::Node* tfEffectHint = nullptr;
    std::stack<CellStep>& stack = boardState.stack;
    std::vector<Cell*> listCellActive;
    Level level;
    engine::Node*& objPanelPopup = screen.objPanelPopup;
    engine::Node*& rtPopupComplete = screen.rtPopupComplete;
    engine::Node*& rtPopupRate = screen.rtPopupRate;
    engine::Node*& rtExit = screen.rtExit;
    Hint*& hint = screen.hint;
    engine::Text*& txtTitleComplete = screen.txtTitleComplete;
    engine::Text*& txtDiscription = screen.txtDiscription;
    engine::Node*& objHelp = screen.objHelp;
    engine::Text*& txtHelp = screen.txtHelp;
    engine::Image*& imgUndo = screen.imgUndo;
    engine::Image*& imgRestart = screen.imgRestart;
    PopupShow& popupShow = screen.popupShow;
    bool& click = screen.click;
    float& ratioScaleScreen = pieces.ratioScaleScreen;
    engine::Image*& imgSound = screen.imgSound;
    std::vector<std::string>& spriteSound = screen.spriteSound;
    engine::Node*& objWatchVideoReward = screen.objWatchVideoReward;
    bool& isSound = screen.isSound;
    bool& isTexHelp = screen.isTexHelp;
    float& timeCount = pieces.timeCount;
    bool isStartGame = false;
    Cell* cell = nullptr;
    engine::RoutineHandle IECo;
    std::vector<Cell*> listCellMove;
    int& step = boardState.step;
    float& timeHandle = pieces.timeHandle;
    float& timeMoveIce = pieces.timeMoveIce;
    float& timeMoveFire = pieces.timeMoveFire;
    float& timeMoveStop = pieces.timeMoveStop;
    int indexHelp = 0;
    IndexHelp indexCell;
    Cell* cellHelp = nullptr;
    Direction dirHelp = Direction::left;
    bool isHint = false;
    engine::Node* objHand = nullptr;
    // Set by the winning move: the solve is stored at once and the board takes nothing more.
    bool isComplete = false;
    // The app's services, handed over by the scene's builder before the controller wakes.
    AppServices* services = nullptr;
    // The completion bounce of one ice cell; empty, the cell's own (a test watches it instead).
    std::function<void(Cell&, float)> completeCell;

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

    // --- hints and the tutorial
    // Makes the hint marker, the direction arrow and the tutorial hand, all hidden.
    void SetupHintEffects();
    void Btn_Hint();
    void SetEffectHint(Cell* cell, Direction dir);
    engine::Routine SetEffectDir(Cell* cell, Direction dir, bool isHint);
    static bool CheckIndexCell(IndexHelp indexCell);
    void UpdateHintReward();
    void Tutorial();
    void EndTutorial();
    // The first-play demonstration is on this board: it belongs to level index 0 alone, so a
    // pending one neither shows nor holds any other level.
    bool TutorialPending() const;

    // --- the screen around the board
    void SetSound();
    void ButtonSound();
    void SetTextLevelHelp();
    // The help text's button: How to Play, on the page of this level's kind.
    void BtnHowToPlay();
    engine::Routine ShowWatchVideo();
    engine::Routine HandleTimeClick();
    void HandleBackPopup();
    void UpdateCoin(int value);
    void UpdateHint(int value);
    engine::Routine UpdateText(engine::Text* text, int valueOld, int valueNew);

    // --- completion and level advance
    engine::Routine ShowGameComplete();
    void ShowPopupComplete();
    void NextLevel();
    void PreViewLevel();
    void Btn_BackLevel();
    // The pack progress the completion popup shows, without its markup.
    static std::string PercentComplete(int numberLevel, int levelCurrent);

    // --- rate and exit popups
    void ShowRate();
    void BtnYes();
    void BtnNo();
    void HideRate();
    void ShowExit();
    void Btn_Yes_Exit();
    void Btn_No_Exit();
    void HideExit();

    // --- undo and restart
    void Btn_Undo();
    void Btn_Restart();
    void RevertCells(const std::vector<Cell*>& listCells, bool isFire);
    // Undo and restart look dimmed while a press would do nothing.
    void EffectBtnUndo();

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    // The solve counts from the winning move, whatever the player presses during the end wait.
    void StoreSolve();
    // Position in listHelp of the next step that is not blank, from indexHelp on.
    std::optional<size_t> NextHelpStep() const;
    void TutorialPress(Cell* taught);
    void TutorialDrag(Cell* taught);
    void HoldTutorialCells(bool held);
};
