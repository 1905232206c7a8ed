#pragma once
// The home screen's controller: a strip of four pages (settings, packs, home, quests) sliding under
// the menu bar, the sound and music options, Play, and the coin and hint counters that quest rewards
// feed. Quest rows reach it through Instance.
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "progress/Menu.h"
#include "progress/Pack.h"

class AppServices;
class ButtonMenu;
class QuestController;

class HomeController : public engine::Node {
public:
    static HomeController* Instance;
    static constexpr float kPageWidth = 720;

    Menu menu = Menu::Home;
    engine::RectNode* rtContent = nullptr;
    int index = 2;
    float timeMove = 1;
    ButtonMenu* btnSetting = nullptr;
    ButtonMenu* btnPack = nullptr;
    ButtonMenu* btnHome = nullptr;
    ButtonMenu* btnQuest = nullptr;
    ButtonMenu* btnSelected = nullptr;
    engine::Text* txtNamePack = nullptr;
    engine::Text* txtCoin = nullptr;
    engine::Text* txtHint = nullptr;
    QuestController* questController = nullptr;
    bool IsClaim = false;
    engine::Image* imgSound = nullptr;
    std::vector<std::string> spriteSound;  // 0 off, 1 on
    engine::Text* txtSound = nullptr;
    engine::Image* imgMusic = nullptr;
    std::vector<std::string> spriteMusic;  // 0 off, 1 on
    engine::Text* txtMusic = nullptr;
    engine::Image* imgMotion = nullptr;
    engine::Text* txtMotion = nullptr;
    bool isSound = false;
    bool isMusic = false;
    // The app's services, handed over by the scene's builder before the controller wakes.
    AppServices* services = nullptr;

    ~HomeController() override;

    static std::string NamePack(Pack typePack);
    // Menu buttons pass 2 settings, 1 packs, 0 home, -1 quests.
    void BtnMenu(int typeMenu);
    void Move(int value);
    void ButtonSound();
    void ButtonMusic();
    void ButtonMotion();
    void BtnTutorial();
    void BtnRate();
    void BtnExitGame();
    void BtnPlay();
    // The "+" of the coin and hint counters: the rewarded video for that reward when one is
    // loaded, otherwise the quest page, where rewards are earned.
    void BtnMoreCoin();
    void BtnMoreHint();
    void UpdateCoin(int value);
    void UpdateHint(int value);
    engine::Routine UpdateText(engine::Text* text, int valueOld, int valueNew);
    void SetSound();

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    engine::TweenHandle slide;

    void ShowSound();
    void ShowMusic();
    void ShowMotion();
    // Places the menu bar's buttons side by side, centred, as their widths are now.
    void ArrangeMenuBar();
    ButtonMenu* MenuButton(int typeMenu, Menu& page) const;
    void AddToCounter(const std::string& key, engine::Text* text, int value);
    void OfferVideo(bool hint);
    void VideoCoin();
    void VideoHint();
};
