#pragma once
// What the open screens lend to scripts and state dumps: where a board's cells are (for tap and
// swipe) and extra top-level sections of a dump (the game-play screen's "gameplay"). Each hook
// belongs to a node (the screen's controller) and lapses when that node is destroyed, so a screen
// that closes without clearing its hooks leaves nothing dangling.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {

struct CellPoint {
    Vec2 screen;           // the cell's centre, screen px
    float cellPixels = 0;  // one cell's width on screen (a swipe moves this far)
};

class ScriptHooks {
public:
    using CellLocator = std::function<std::optional<CellPoint>(int row, int column)>;
    using DumpSection = std::function<nlohmann::ordered_json()>;

    void SetCellLocator(Node& owner, CellLocator locator) { cells = {Ref<Node>(&owner), std::move(locator)}; }
    void ClearCellLocator() { cells = {}; }
    // nullopt when no live screen lends one, or it has no such cell.
    std::optional<CellPoint> LocateCell(int row, int column) const {
        if (!cells.owner.Alive() || !cells.fn) return std::nullopt;
        return cells.fn(row, column);
    }

    void SetDumpSection(Node& owner, const std::string& key, DumpSection section) {
        sections[key] = {Ref<Node>(&owner), std::move(section)};
    }
    void ClearDumpSection(const std::string& key) { sections.erase(key); }
    // The sections whose owners are alive, by key.
    std::map<std::string, nlohmann::ordered_json> DumpSections() const;

private:
    template <class Fn>
    struct Owned {
        Ref<Node> owner;
        Fn fn;
    };
    Owned<CellLocator> cells;
    std::map<std::string, Owned<DumpSection>> sections;
};

}  // namespace engine
