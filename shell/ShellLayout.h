#pragma once
// Small helpers for the shell's screens: pictures painted by art/ when present, a flat colour when a
// picture is missing, so every overlay still reads.
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace shell_layout {

// Shows `picture` when the renderer knows it (tinted white), else a plain rectangle in `fallback`.
void SetPicture(engine::Image& image, const std::string& picture, engine::Color fallback);
engine::Image* AddImage(engine::Node& parent, const std::string& name, const std::string& picture,
                        engine::Color fallback, engine::Vec2 at, engine::Vec2 size);
// A picture over the whole parent that takes the presses meant for what lies under it.
engine::Image* AddDim(engine::Node& parent, const std::string& name);
engine::Text* AddText(engine::Node& parent, const std::string& name, const std::string& text, float size,
                      engine::Vec2 at, engine::Vec2 box);
engine::Button* AddButton(engine::Node& parent, const std::string& name, const std::string& label,
                          engine::Vec2 at, engine::Vec2 size);

}  // namespace shell_layout
