#include "shell/HubOverlays.h"

#include "engine/Canvas.h"
#include "shell/HowToPlay.h"
#include "shell/NotifyPopup.h"
#include "shell/RotateObject.h"
#include "shell/ShellLayout.h"
#include "shell/Velk_Lib.h"

namespace {

engine::Node* CreateLoading(engine::Node& parent) {
    auto* canvas = parent.CreateChild<engine::Canvas>("objLoading");
    canvas->sortingOrder = HubOverlays::kLoadingOrder;
    shell_layout::AddDim(*canvas, "imgDim");
    auto* spinner = canvas->CreateChild<RotateObject>("imgSpinner");
    spinner->sizeDelta = {120, 120};
    spinner->raycastTarget = false;
    spinner->picture = "loading_spinner";
    shell_layout::AddText(*canvas, "txtLoadingScene", "Loading...", 40, {0, -130}, {500, 70});
    canvas->SetActive(false);
    return canvas;
}

void CreateTutorial(Velk_Lib& hub) {
    auto* canvas = hub.CreateChild<engine::Canvas>("objTutorial");
    canvas->sortingOrder = HubOverlays::kTutorialOrder;
    shell_layout::AddDim(*canvas, "imgDim");
    auto* panel = shell_layout::AddImage(*canvas, "rtTutorial", "tutorial_panel",
                                         {0, 1280}, {620, 900});
    hub.howToPlay = HowToPlay::Create(*panel);
    auto* close = shell_layout::AddButton(*panel, "HideTutorial", "OK", {0, -385}, {200, 70});
    close->onClick.AddListener([&hub] { hub.HideTutorial(); });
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
