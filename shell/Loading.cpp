/*
 * Runs the door overlay: doors close, a caption cycles for a fixed time, the scene loads, and the
 * doors open again. LoadingScene starts the closing half, which chains ShowLoading into
 * EffectTextLoading. UnLoading starts the opening half, which ends by destroying the overlay. The
 * static pointer and the hub's loadFirst flag together decide whether a new screen still has doors
 * to open.
 */
#include "shell/Loading.h"

#include "engine/App.h"
#include "engine/Layout.h"
#include "engine/Stopwatch.h"
#include "settings/Setting.h"
#include "shell/Velk_Lib.h"

Loading* Loading::loading = nullptr;

namespace {

// One caption per timeLoad step: 8 steps of 0.25 s hold the scene load back for about 2 s.
const std::array<std::string, 8> kCaption = {"Loading", "Loading.", "Loading..", "Loading...",
                                             "Loading", "Loading.", "Loading..", "Loading..."};
const std::array<std::string, 6> kSlowCaption = {"Loading.", "Loading..", "Loading...",
                                                 "Loading",  "Loading.",  "Loading.."};

// The anchors give each door exactly half of the parent's width and its full height, with a zero
// size delta adding nothing. A closed door takes presses, so the scene behind it can't be clicked.
engine::Image* AddDoor(engine::Node& parent, const std::string& name, const std::string& picture, bool left) {
    auto* door = engine::layout::AddPicture(parent, name, picture, {}, {}, engine::layout::Presses::Take);
    door->SetAnchorMin({left ? 0.0f : 0.5f, 0});
    door->SetAnchorMax({left ? 0.5f : 1.0f, 1});
    door->SetSizeDelta({0, 0});
    return door;
}

engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

Loading* Loading::Create(engine::Node& parent) {
    auto* overlay = parent.CreateChild<Loading>("Loading");
    overlay->SetSortingOrder(kSortingOrder);
    overlay->imgLeft = AddDoor(*overlay, "imgLeft", "door_left", true);
    overlay->imgRight = AddDoor(*overlay, "imgRight", "door_right", false);
    overlay->imgLeft->SetAnchoredPosition(overlay->endLeft);
    overlay->imgRight->SetAnchoredPosition(overlay->endRight);
    overlay->txtLoading =
        engine::layout::AddText(*overlay, "txtLoading", kCaption[0], {.size = 56, .bold = true}, {0, -420}, {600, 90});
    overlay->txtLoading->SetActive(false);
    // It steps from the first frames, before the page may have been idle.
    for (const std::string& caption : kCaption) overlay->txtLoading->Foresee(caption, true);
    return overlay;
}

// Does its work once per launch: UnLoading clears loadFirst, so later screens that call this
// change nothing.
void Loading::OpenFirstScreen() {
    if (Velk_Lib::velk_Lib && Velk_Lib::velk_Lib->loadFirst && loading) loading->UnLoading();
}

Loading::~Loading() {
    // Clears the pointer only if it is still this overlay's, so a late destruction can't wipe out
    // a newer one.
    if (loading == this) loading = nullptr;
}

void Loading::Awake() {
    loading = this;
    KeepAcrossScenes();
}

void Loading::OnDestroy() {
    if (loading == this) loading = nullptr;
}

void Loading::LoadingScene(const std::string& nameScene) {
    if (Velk_Lib::velk_Lib) Velk_Lib::velk_Lib->HideBanner();
    StartRoutine(ShowLoading(nameScene));
}

engine::Routine Loading::MoveDoors(engine::Vec2 fromLeft, engine::Vec2 toLeft, engine::Vec2 fromRight,
                                   engine::Vec2 toRight) {
    engine::Stopwatch t;
    while (!t.Reached(timeMoveDoor)) {
        // Time is added before the doors are placed, so the step that reaches timeMoveDoor still
        // moves them. Added afterwards, the doors would stop one frame short.
        t.Add(GetApp()->DeltaTime());
        const float k = t.Progress(timeMoveDoor);
        imgLeft->SetAnchoredPosition(Lerp(fromLeft, toLeft, k));
        imgRight->SetAnchoredPosition(Lerp(fromRight, toRight, k));
        co_await engine::NextFrame();
    }
}

// A door is half the canvas wide, so shifting it by that half puts it just outside. A canvas 720
// wide gives -360 and 360, one 900 wide gives -450 and 450.
void Loading::FitOpenPositions() {
    const float half = Fit().CanvasSize().x / 2;
    startLeft.x = -half;
    startRight.x = half;
}

// The scene name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Routine Loading::ShowLoading(std::string nameScene) {
    FitOpenPositions();
    imgLeft->SetActive(true);
    imgRight->SetActive(true);
    co_await MoveDoors(startLeft, endLeft, startRight, endRight);
    StartRoutine(EffectTextLoading(std::move(nameScene)));
}

// The hub hosts this loop at launch, so the overlay may be gone before it ends (its doors opened
// early): the caption then stops, the pace and the load do not.
engine::Routine Loading::EffectTextLoading(std::string nameScene) {
    // The app and the pace are copied before the first wait, since members can't be read once the
    // overlay is gone. After each wait, self tells whether they still can.
    const engine::Ref<Loading> self(this);
    engine::App* app = GetApp();
    const float pace = timeLoad;
    txtLoading->SetActive(true);
    for (const std::string& text : kCaption) {
        if (self.Alive()) txtLoading->SetText(text);
        co_await engine::Wait(self.Alive() ? timeLoad : pace);
    }
    app->LoadSceneAsync(nameScene);
}

void Loading::UnLoading() {
    // Cleared before the doors start to move, so a second OpenFirstScreen during the opening
    // doesn't start another.
    if (Velk_Lib::velk_Lib) Velk_Lib::velk_Lib->loadFirst = false;
    StartRoutine(HideLoading());
}

engine::Routine Loading::HideLoading() {
    txtLoading->SetActive(false);
    // Fitted again here because the canvas may have changed width since the doors last moved.
    FitOpenPositions();
    co_await MoveDoors(endLeft, startLeft, endRight, startRight);
    imgLeft->SetActive(false);
    imgRight->SetActive(false);
    Destroy();
}

// A slower variant that goes to the home scene: 6 steps of 0.5 s, about 3 s in all. It overwrites
// timeLoad, so a caption loop run later on this overlay takes the slower pace too.
engine::Routine Loading::IsLoading() {
    timeLoad = 0.5f;
    for (const std::string& text : kSlowCaption) {
        txtLoading->SetText(text);
        co_await engine::Wait(timeLoad);
    }
    txtLoading->SetText("Loading...");
    GetApp()->LoadSceneAsync(Setting::SCENE_HOME);
}
