// What the map tool shows scripts and state dumps.
#include "editor/ToolMap.h"
#include "editor/Units.h"
#include "engine/App.h"

// Gives nullopt when GridAt finds no cell or there is no App, so callers have to handle a missing
// place.
std::optional<engine::CellPoint> ToolMap::LocateCell(int r, int c) const {
    const Grid* cell = GridAt(r, c);
    if (!cell || !GetApp()) return std::nullopt;
    const engine::Camera& camera = GetApp()->MainCamera();
    return engine::CellPoint{camera.WorldToScreen(cell->Position()), camera.PixelsPerUnit()};
}

// Keys come out in the order written below, since ordered_json keeps insertion order.
nlohmann::ordered_json ToolMap::DumpState() const {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const auto& line : grids) {
        nlohmann::ordered_json ids = nlohmann::ordered_json::array();
        for (const Grid* cell : line) ids.push_back(cell->id);
        cells.push_back(std::move(ids));
    }
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (const auto& slot : listItemHelp) {
        if (!slot.Alive()) {
            // A dead slot still takes a place, so positions in the array match those in
            // listItemHelp: with the second of three dead, the dump holds step, null, step.
            steps.push_back(nullptr);
            continue;
        }
        steps.push_back({{"row", slot->index.row}, {"column", slot->index.column}, {"dir", static_cast<int>(slot->Dir())}});
    }
    // The Units values are static: they show the selection shared across the editor, not something
    // this map owns.
    return {{"packs", packs},
            {"row", row},
            {"column", column},
            {"numberItem", numberItem},
            {"numberItemHelp", numberItemHelp},
            {"_level", _level},
            {"down", down},
            {"ID_ItemSelect", Units::ID_ItemSelect},
            {"Sprite_ItemSelect", Units::Sprite_ItemSelect},
            {"RemoveItem", Units::RemoveItem},
            {"Help", Units::Help},
            {"grids", std::move(cells)},
            {"listItemHelp", std::move(steps)}};
}
