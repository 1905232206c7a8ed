#pragma once
// Whole-text number reading that builds on every toolchain: some standard libraries (the browser
// build's) have std::from_chars for integers only.
#include <string_view>

namespace engine {

// True when all of text is one decimal number (as std::from_chars reads it: no leading '+' or
// space); out is then set.
bool ParseFloat(std::string_view text, float& out);
// The same through strtof, used where from_chars cannot read floats.
bool ParseFloatWithStrtof(std::string_view text, float& out);

}  // namespace engine
