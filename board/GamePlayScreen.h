#pragma once
// The screen around the game-play board, one part of its controller: the sound toggle, the level's
// help text, the video offer, the coin and hint counters, the undo and restart buttons' look, the
// rate, exit and completion popups with their click lock and the ways out of the level, and the
// back key. The layout (play/GamePlayLayout) fills in its widgets; its routines run on the
// controller's node. Defined where the screen lives:
//   play/GamePlayScreen.cpp   sound, help text, video offer, counters, back key, the buttons' look
//   play/GamePopups.cpp       the rate and exit popups
//   play/GameComplete.cpp     the completion popup and the way to the next or previous level
#include <string>
#include <vector>

#include "board/PopupShow.h"
#include "engine/Routine.h"

class GamePlayController;
class Hint;
namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class GamePlayScreen {
public:
    explicit GamePlayScreen(GamePlayController& board) : board(board) {}
    GamePlayScreen(const GamePlayScreen&) = delete;
    GamePlayScreen& operator=(const GamePlayScreen&) = delete;

    engine::Text* txtCoin = nullptr;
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
    engine::Image* imgRestart = nullptr;
    PopupShow popupShow = PopupShow::none;
    bool click = false;
    engine::Image* imgSound = nullptr;
    std::vector<std::string> spriteSound;
    engine::Node* objWatchVideoReward = nullptr;
    bool isSound = false;
    bool isTexHelp = false;

    // --- sound, help text, video offer, counters, back key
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
    // Undo and restart look dimmed while a press would do nothing.
    void EffectBtnUndo();

    // --- the completion popup and the ways out of the level
    void ShowPopupComplete();
    void NextLevel();
    void PreViewLevel();
    void Btn_BackLevel();
    // The pack progress the completion popup shows, without its markup.
    static std::string PercentComplete(int numberLevel, int levelCurrent);
    // The completion popup's title and line for the level played.
    std::string CompleteTitle() const;
    std::string CompleteLine() const;

    // --- rate and exit popups
    void ShowRate();
    void BtnYes();
    void BtnNo();
    void HideRate();
    void ShowExit();
    void Btn_Yes_Exit();
    void Btn_No_Exit();
    void HideExit();
    // The level is over: an exit popup still up gives way to the completion popup.
    void CloseExit();

private:
    GamePlayController& board;
};
