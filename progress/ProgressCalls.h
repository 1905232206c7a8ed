#pragma once
// The few app-wide services the home and level-select screens call: the hub (scene loading, notices,
// the banner), the launch doors and the sound controller. Each
// call does nothing when its service is absent (a screen built alone in a test).
#include <string>

class ProgressCalls {
public:
    ProgressCalls() = delete;

    static void PlayButton();
    static void PlayGamePlayMusic();
    static void LoadScene(const std::string& name);
    static void UnloadScene();
    static void Notify(const std::string& text);
    static void ShowBanner();
    static void HideBanner();
    // An interstitial or rewarded video covers the screen: the back key waits.
    static bool IsShowingFullScreenAd();
    // The first screen after launch opens the doors.
    static void OpenFirstScreen();
};
