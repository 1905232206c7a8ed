/*
 * Builds the hub's overlays as its children and hands it the pointers it later shows and hides
 * them by. Each is left inactive once built. Their sorting orders put the loading overlay (60)
 * above the notice popup (40), and that above the tutorial (30).
 */
#include "shell/HubOverlays.h"

#include "engine/Canvas.h"
#include "engine/Layout.h"
#include "shell/HowToPlay.h"
#include "shell/NotifyPopup.h"
#include "shell/RotateObject.h"
#include "shell/Velk_Lib.h"

namespace layout = engine::layout;

namespace {

engine::Node* CreateLoading(engine::Node& parent) {
    auto* canvas = parent.CreateChild<engine::Canvas>("objLoading");
    canvas->SetSortingOrder(HubOverlays::kLoadingOrder);
    layout::AddCover(*canvas, "imgDim", "panel_dim");
    auto* spinner = canvas->CreateChild<RotateObject>("imgSpinner");
    spinner->SetSizeDelta({120, 120});
    // The spinner is only decoration, so it stays out of press detection.
    spinner->raycastTarget = false;
    spinner->SetPicture("loading_spinner");
    layout::AddText(*canvas, "txtLoadingScene", "Loading...", {.size = 40}, {0, -130}, {500, 70});
    canvas->SetActive(false);
    return canvas;
}

void CreateTutorial(Velk_Lib& hub) {
    auto* canvas = hub.CreateChild<engine::Canvas>("objTutorial");
    canvas->SetSortingOrder(HubOverlays::kTutorialOrder);
    layout::AddCover(*canvas, "imgDim", "panel_dim");
    // Parked at y 1280, above the visible area, so that the panel can be moved in when the
    // tutorial is shown.
    auto* panel = layout::AddPicture(*canvas, "rtTutorial", "tutorial_panel", {0, 1280}, {620, 900},
                                     layout::Presses::Take);
    hub.howToPlay = HowToPlay::Create(*panel);
    // Sits in the same bottom row as the page buttons that HowToPlay::Create places at x -215 and
    // 215.
    auto* close = layout::AddButton(*panel, "HideTutorial", "btn_bg_blue", {0, -385}, {200, 70},
                                    [&hub] { hub.HideTutorial(); });
    layout::AddCaption(*close, "txtHideTutorial", "OK", {.size = 40, .bold = true});
    canvas->SetActive(false);
    hub.objTutorial = canvas;
    hub.rtTutorial = panel;
}

}  // namespace

void HubOverlays::Create(Velk_Lib& hub) {
    hub.objLoading = CreateLoading(hub);
    CreateTutorial(hub);
    hub.notify = NotifyPopup::Create(hub);
}
