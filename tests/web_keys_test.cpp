#include <gtest/gtest.h>

#include <optional>

#include "backends/web/WebKeys.h"

using backends::BrowserKey;
using engine::Key;

namespace {

struct Case {
    BrowserKey key;
    bool used;
    std::optional<Key> pressed;
};

// What one browser key does: whether the page keeps it from the browser, and the game key pressed.
TEST(WebKeys, MapsBrowserKeysWithTheDesktopsRepeatRules) {
    const Case cases[] = {
        {{"ArrowLeft"}, true, Key::Left},
        {{"ArrowDown", true}, true, Key::Down},  // arrows repeat while held
        {{"ArrowUp", false, true}, true, Key::Up},
        {{"Enter", true}, true, Key::Enter},
        {{"Backspace"}, true, Key::Backspace},
        {{"Escape"}, true, Key::Back},
        {{" "}, true, Key::Space},
        {{" ", true}, true, std::nullopt},  // a held Space still does not scroll the page
        {{"U"}, true, Key::U},              // with Shift
        {{"r"}, true, Key::R},
        {{"h", true}, true, std::nullopt},
        {{"z", false, true}, true, Key::Undo},
        {{"z", false, false, false, true}, true, Key::Undo},
        {{"Z", true, true}, true, std::nullopt},
        {{"z"}, false, std::nullopt},
        {{"r", false, true}, false, std::nullopt},  // Ctrl+R reloads the page
        {{"h", false, false, true}, false, std::nullopt},
        {{"x"}, false, std::nullopt},
        {{"Tab"}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        engine::Input input;
        EXPECT_EQ(backends::FeedKey(c.key, input), c.used) << c.key.key;
        input.BeginFrame();
        for (int k = 0; k < static_cast<int>(Key::Count); ++k)
            EXPECT_EQ(input.GetKeyDown(static_cast<Key>(k)), c.pressed && static_cast<int>(*c.pressed) == k)
                << c.key.key << " repeat " << c.key.repeat << " key " << k;
    }
}

}  // namespace
