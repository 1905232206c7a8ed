/*
 * Gives scripts the place of a cell on screen and a JSON snapshot of the board. Lend registers
 * both as callbacks in the app's script hooks; each call then reads the controller's state at that
 * moment, so nothing is cached here. Dump gathers the screen's fields, the keyboard cursor and
 * every cell of gridCell.
 */
#include "play/GamePlayAutomation.h"

#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "engine/App.h"
#include "moves/InputHandle.h"

namespace {

nlohmann::ordered_json DumpCell(const Cell& c) {
    nlohmann::ordered_json out;
    out["row"] = c.row;
    out["column"] = c.column;
    // Enums are written as their numbers, so reordering them changes the dump.
    out["typeCell"] = static_cast<int>(c.typeCell);
    out["typeTile"] = static_cast<int>(c.typeTile);
    out["step"] = c.step;
    out["stepFire"] = c.stepFire;
    out["listStepTemp"] = c.listStepTemp;
    out["isEmpty"] = c.Empty();
    out["isActived"] = c.isActived;
    out["iceDrop"] = c.iceDrop;
    return out;
}

// The keyboard's cursor, or null while it is hidden.
nlohmann::ordered_json DumpCursor() {
    const InputHandle* input = InputHandle::instance;
    const Cell* at = input ? input->CursorCell() : nullptr;
    if (!at) return nullptr;
    return {{"row", at->row}, {"column", at->column}, {"taken", input->KeyTaken()}};
}

}  // namespace

void GamePlayAutomation::Lend(GamePlayController& controller) {
    // The controller must already belong to an app, and the callbacks hold a reference to it, so
    // they must not be called after it is gone.
    engine::ScriptHooks& hooks = controller.GetApp()->Hooks();
    hooks.SetCellLocator(controller, [&controller](int r, int c) { return LocateCell(controller, r, c); });
    hooks.SetDumpSection(controller, kDumpKey, [&controller] { return Dump(controller); });
}

std::optional<engine::CellPoint> GamePlayAutomation::LocateCell(const GamePlayController& controller, int row,
                                                                int column) {
    const Cell* c = controller.GetCell(row, column);
    if (!c || !controller.GetApp()) return std::nullopt;
    const engine::Camera& camera = controller.GetApp()->MainCamera();
    // The size is in pixels: 100 pixels per unit at a scale of 0.8 gives 80.
    return engine::CellPoint{camera.WorldToScreen(c->Position()), camera.PixelsPerUnit() * c->LossyScale().x};
}

nlohmann::ordered_json GamePlayAutomation::Dump(const GamePlayController& controller) {
    nlohmann::ordered_json out;
    out["numberLevel"] = controller.numberLevel;
    out["step"] = controller.step;
    out["popupShow"] = static_cast<int>(controller.popupShow);
    out["row"] = controller.row;
    out["column"] = controller.column;
    out["isHint"] = controller.isHint;
    out["keyCursor"] = DumpCursor();
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    // Cells go out in gridCell's order, line by line.
    for (const auto& line : controller.gridCell)
        for (const Cell* c : line) cells.push_back(DumpCell(*c));
    out["cells"] = std::move(cells);
    return out;
}
