#pragma once
// The app-wide hub, kept across scenes: the level list, the help texts and the picture table.
#include <map>
#include <string>

#include "board/DataHelpGame.h"
#include "board/DataScriptTable.h"
#include "board/Level.h"
#include "board/Result.h"
#include "board/SpriteManager.h"
#include "engine/Node.h"

class InterstitialAds;
class NotifyPopup;

class Velk_Lib : public engine::Node {
public:
    static Velk_Lib* velk_Lib;

    DataScriptTable dataLevel;
    SpriteManager spriteManager;
    std::map<int, std::string> dataHelp;  // level index -> help text
    NotifyPopup* notify = nullptr;
    // The ad controller as far as the game-play screen asks it; none until ads are wired in.
    InterstitialAds* interstitialAds = nullptr;

    Velk_Lib();
    ~Velk_Lib() override;

    // Reads the level list and the help texts from resourcesDir. A missing or bad file leaves that
    // part empty and is named in the returned error.
    Status LoadData(const std::string& resourcesDir);
    void SetHelp(const DataHelpGame& help);
    // Plays `record` as level index `numberLevel` (an author's file), growing the list if need be.
    void SetLevel(int numberLevel, Level record);
    // The help text of a level, or nullptr.
    const std::string* FindHelp(int numberLevel) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
