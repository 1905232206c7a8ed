#pragma once
// The launch doors: two door halves closed over the start-up scene and a cycling "Loading" caption.
// The hub starts EffectTextLoading for the first screen; that screen, when created, calls
// UnLoading(), which opens the doors and destroys the overlay. It serves the launch only.
//   if (hub->loadFirst && Loading::loading) Loading::loading->UnLoading();   // see OpenFirstScreen
#include <array>
#include <string>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/Text.h"

class Loading : public engine::Canvas {
public:
    // Over every screen, the hub's overlays and the ads (whose canvas sorts at 900): the doors cover
    // the whole screen, banner included.
    static constexpr int kSortingOrder = 950;
    // Set when the overlay wakes; cleared when it is destroyed.
    static Loading* loading;

    engine::Text* txtLoading = nullptr;
    engine::Image* imgLeft = nullptr;
    engine::Image* imgRight = nullptr;
    float timeMoveDoor = 0.25f;
    // Each half fills its side of the canvas; open, it waits just beyond its edge (set again for
    // the canvas's width whenever the doors move).
    engine::Vec2 startLeft{-360, 0};
    engine::Vec2 startRight{360, 0};
    engine::Vec2 endLeft{0, 0};
    engine::Vec2 endRight{0, 0};
    float timeLoad = 0.25f;

    // Builds the overlay under parent with the doors closed and the caption hidden.
    static Loading* Create(engine::Node& parent);
    ~Loading() override;
    // For a screen's creation step: opens the doors if the launch is still waiting for them.
    static void OpenFirstScreen();

    void LoadingScene(const std::string& nameScene);
    engine::Routine ShowLoading(std::string nameScene);
    engine::Routine EffectTextLoading(std::string nameScene);
    void UnLoading();
    engine::Routine HideLoading();
    engine::Routine IsLoading();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Moves both halves from their `from` to their `to` positions over timeMoveDoor.
    engine::Routine MoveDoors(engine::Vec2 fromLeft, engine::Vec2 toLeft, engine::Vec2 fromRight,
                              engine::Vec2 toRight);
    void FitOpenPositions();
};
