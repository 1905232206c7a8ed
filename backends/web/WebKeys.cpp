#include "backends/web/WebKeys.h"

#include <array>
#include <optional>

namespace backends {

namespace {

using engine::Key;

struct Named {
    std::string_view name;
    Key key;
};
// Keys that keep their meaning whatever modifier is held; these repeat.
constexpr std::array kRepeating{Named{"Escape", Key::Back},         Named{"GoBack", Key::Back},
                                Named{"BrowserBack", Key::Back},    Named{"Enter", Key::Enter},
                                Named{"Backspace", Key::Backspace}, Named{"ArrowLeft", Key::Left},
                                Named{"ArrowUp", Key::Up},          Named{"ArrowRight", Key::Right},
                                Named{"ArrowDown", Key::Down}};

std::optional<Key> Plain(char c) {
    switch (c) {
        case ' ': return Key::Space;
        case 'u': case 'U': return Key::U;
        case 'r': case 'R': return Key::R;
        case 'h': case 'H': return Key::H;
        default: return std::nullopt;
    }
}

}  // namespace

bool FeedKey(const BrowserKey& k, engine::Input& input) {
    for (const Named& n : kRepeating) {
        if (n.name != k.key) continue;
        input.PressKey(n.key);
        return true;
    }
    if (k.key.size() != 1) return false;
    std::optional<Key> key;
    if (k.ctrl || k.meta)
        key = k.key == "z" || k.key == "Z" ? std::optional(Key::Undo) : std::nullopt;
    else if (!k.alt)
        key = Plain(k.key[0]);
    if (!key) return false;  // a browser shortcut (Ctrl+R, Alt+H ...) stays the browser's
    if (!k.repeat) input.PressKey(*key);
    return true;
}

}  // namespace backends
