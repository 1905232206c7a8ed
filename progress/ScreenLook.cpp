/*
 * Sets the camera's background colour and puts the background picture on a new canvas before the
 * caller adds anything else.
 */
#include "progress/ScreenLook.h"

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/Layout.h"

engine::Canvas* ScreenLook::AddScreen(engine::App& app, engine::Node& root) {
    app.MainCamera().backgroundColor = kBackdrop;
    auto* canvas = root.CreateChild<engine::Canvas>("Canvas");
    engine::layout::AddCover(*canvas, "imgBackground", "screen_bg", engine::layout::Presses::Pass);
    return canvas;
}
