#pragma once
// The hub's own screens, built hidden under it: the loading overlay (objLoading), the tutorial panel
// (objTutorial / rtTutorial, waiting above the screen) and the notice popup (notify).
class Velk_Lib;

class HubOverlays {
public:
    static constexpr int kLoadingOrder = 60;
    static constexpr int kTutorialOrder = 30;

    static void Create(Velk_Lib& hub);
};
