#pragma once
// The browser's keys as the game's keys, with the desktop's rules: the letters, Space and the undo
// shortcut act once per press; arrows, Enter, Backspace and Escape repeat while held.
#include <string_view>

#include "engine/Input.h"

namespace backends {

struct BrowserKey {
    std::string_view key;  // KeyboardEvent.key
    bool repeat = false;   // a held key's repeat
    bool ctrl = false, alt = false, meta = false;
};

// Whether the game uses the key (the page then keeps it from scrolling or other browser duties),
// pressing it in `input` unless it is a repeat the game ignores.
bool FeedKey(const BrowserKey& key, engine::Input& input);

}  // namespace backends
