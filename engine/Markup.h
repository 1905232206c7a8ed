#pragma once
// Text markup: <size=N>…</size>, <color=#rrggbb>, <color=#rrggbbaa> or <color=name>…</color>,
// <b>…</b>. Tags nest. An unknown colour name keeps the enclosing colour (the text's own colour at
// the top level); a tag that is not one of these, or is malformed, is kept as plain text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

// Runs with sizes in the caller's units (baseSize where no size tag applies).
std::vector<TextRun> ParseMarkup(std::string_view text, float baseSize, Color baseColor, bool baseBold = false);
// A colour by name ("red", "white", …) or "#rrggbb[aa]"; false when unknown.
bool ParseColor(std::string_view text, Color& out);

}  // namespace engine
