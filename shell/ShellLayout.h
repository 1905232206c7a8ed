#pragma once
// Small helpers for the shell's screens, whose pictures art/ paints into Resources/Sprites.
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace shell_layout {

engine::Image* AddImage(engine::Node& parent, const std::string& name, const std::string& picture,
                        engine::Vec2 at, engine::Vec2 size);
// A picture over the whole parent that takes the presses meant for what lies under it.
engine::Image* AddDim(engine::Node& parent, const std::string& name);
engine::Text* AddText(engine::Node& parent, const std::string& name, const std::string& text, float size,
                      engine::Vec2 at, engine::Vec2 box);
engine::Button* AddButton(engine::Node& parent, const std::string& name, const std::string& label,
                          engine::Vec2 at, engine::Vec2 size);

}  // namespace shell_layout
