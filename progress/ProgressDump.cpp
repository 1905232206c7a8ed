/*
 * Reads the state of the home and level-select screens into JSON and registers each reader with
 * the app's dump hooks. The Lend overloads store a callback, so the values are gathered when a
 * dump is taken, not when the screen opens. Packs are found by walking the app's nodes, thumbnails
 * by going through the grid's children.
 */
#include "progress/ProgressDump.h"

#include "engine/App.h"
#include "progress/HomeController.h"
#include "progress/LevelChoose.h"
#include "progress/LevelController.h"
#include "progress/Packs.h"
#include "settings/Setting.h"

nlohmann::ordered_json ProgressDump::Home(const HomeController& home) {
    nlohmann::ordered_json packs = nlohmann::ordered_json::array();
    // A controller that belongs to no app gives an empty pack list instead of failing.
    if (const engine::App* app = home.GetApp()) {
        app->ForEachNode([&packs](engine::Node& node) {
            if (auto* p = dynamic_cast<Packs*>(&node)) packs.push_back({{"pack", p->pack}, {"locked", p->locked}});
            return true;
        });
    }
    return {{"index", home.index},
            {"menu", static_cast<int>(home.menu)},
            {"isSound", home.isSound},
            {"isMusic", home.isMusic},
            {"packs", packs}};
}

nlohmann::ordered_json ProgressDump::Level(const LevelController& level) {
    nlohmann::ordered_json thumbnails = nlohmann::ordered_json::array();
    if (level.contents) {
        for (auto& child : level.contents->Children()) {
            auto* t = dynamic_cast<const LevelChoose*>(child.get());
            if (!t) continue;
            thumbnails.push_back({{"level", t->level},
                                  {"isLock", t->isLock},
                                  {"complete", t->complete && t->complete->ActiveSelf()}});
        }
    }
    return {{"pack", Setting::PACK_SELECTED}, {"thumbnails", thumbnails}};
}

void ProgressDump::Lend(HomeController& home) {
    // The callback holds a reference to the controller, so it must not run after the controller is
    // gone; passing home as well ties the section to it.
    home.GetApp()->Hooks().SetDumpSection(home, "home", [&home] { return Home(home); });
}

void ProgressDump::Lend(LevelController& level) {
    level.GetApp()->Hooks().SetDumpSection(level, "level", [&level] { return Level(level); });
}
