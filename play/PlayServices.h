#pragma once
// What the game-play screen asks of the app hub, the ad controller, the analytics logger and the
// cells' effects, as one set of replaceable calls. Start-up code wires in the real services; an
// empty call falls back to the engine-level behaviour noted beside it, so the screen also runs in
// tests and tools where those services do not exist.
//   PlayServices::Get().requestInterstitial = [ads] { ads->ShowInterstitialAd(); };
#include <functional>
#include <string>

class Cell;
namespace engine {
class App;
class Node;
}  // namespace engine

struct PlayServices {
    // Where the hub has the call (LoadScene, UnloadScene, Rate, notify, interstitialAds,
    // services.ShowBanner), an empty one goes to the hub; without it, to the fallback noted.
    std::function<void(const std::string&)> loadScene;        // else the App's LoadSceneAsync
    std::function<void()> unloadScene;                        // else nothing (no loading overlay)
    std::function<void(const std::string&)> notify;           // else a log line
    std::function<void()> rate;                               // else stores "rate_app" 1
    std::function<void()> showBanner;                         // else nothing
    std::function<void()> requestInterstitial;                // else a log line
    std::function<bool()> isRewardVideoLoaded;                // else false: no offer is made
    // An interstitial or rewarded video covers the screen: board input and the back key wait.
    std::function<bool()> isShowingFullScreenAd;              // else the hub's ad controller
    // A notice is up (or closing) over the screen: the board waits.
    std::function<bool()> isNoticeShown;                      // else the hub's notice popup
    // The How to Play panel is up (or closing) over the screen: the board waits, the back key
    // closes it.
    std::function<bool()> isHelpShown;                        // else the hub's tutorial panel
    std::function<void()> hideHelp;                           // else the hub's HideTutorial
    std::function<void(const std::string&)> logLevelStart;    // "StartLevel"; else a log line
    std::function<void(const std::string&)> logLevelWin;      // "Complete"; else a log line
    std::function<void(Cell&, float)> completeCell;           // else the cell's own bounce
    std::function<std::string(int)> namePack;                 // a pack's display name; else "Pack N"
    // Makes the video offer as a child of parent (hidden, not yet live); else a plain picture.
    std::function<engine::Node*(engine::Node& parent)> makeVideoOffer;
    // Makes the hint video item as a child of parent (not yet live); else none.
    std::function<engine::Node*(engine::Node& parent)> makeVideoItem;
    // Makes the coin counter's "+" as a child of parent, bound to the ads; else (or none made)
    // one that only points to the quest board.
    std::function<engine::Node*(engine::Node& parent)> makeCoinButton;

    static PlayServices& Get();
    // Back to every fallback (tests).
    static void Reset();

    void LoadScene(engine::App& app, const std::string& name) const;
    void UnloadScene() const;
    void Notify(const std::string& text) const;
    void Rate() const;
    void ShowBanner() const;
    void RequestInterstitial() const;
    bool IsRewardVideoLoaded() const;
    bool IsShowingFullScreenAd() const;
    bool IsNoticeShown() const;
    bool IsHelpShown() const;
    void HideHelp() const;
    void LogLevelStart(int levelNumber) const;
    void LogLevelWin(int levelNumber) const;
    void CompleteCell(Cell& cell, float delay) const;
    std::string NamePack(int pack) const;
    engine::Node* MakeVideoOffer(engine::Node& parent) const;
    engine::Node* MakeVideoItem(engine::Node& parent) const;
    engine::Node* MakeCoinButton(engine::Node& parent) const;
};
