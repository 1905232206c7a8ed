/*
 * Runs the map editor frame by frame: it shows the current mode, fits the camera to the grid,
 * scrolls the lists and turns the pointer into painting, erasing or step marking. The mode buttons
 * and palette entries only write the mode and selection into Units, and Update acts on them.
 * CreateMap replaces the whole map and fills grids, whose cells are then painted, marked, saved
 * and checked.
 */
#include "editor/ToolMap.h"

#include <algorithm>

#include "rules/TileType.h"
#include "editor/EditorText.h"
#include "editor/EditorWidgets.h"
#include "editor/ToolMapReport.h"
#include "editor/Units.h"
#include "engine/App.h"
#include "engine/Log.h"

namespace {

constexpr float kMaxCellLayout = 90;  // layout units of one cell on small grids
constexpr float kScrollStep = 60;     // layout units per wheel notch
constexpr engine::Color kModeIdle = engine::Color::FromRgb(0x6a5acd);
constexpr engine::Color kModeOn = engine::Color::FromRgb(0xe0a030);
constexpr engine::Color kRemovedSlot = engine::Color::FromRgb(0x15283e);

}  // namespace

void ToolMap::Awake() { Units::Reset(); }

void ToolMap::Start() { LoadItem(); }

void ToolMap::LoadItem() {
    tfItem->SetSizeDelta({Item::kWidth, Item::kHeight * static_cast<float>(listBlockId.size())});
    for (size_t n = 0; n < listBlockId.size(); ++n) {
        Item* item = objItem.Instantiate(*tfItem);
        if (!item) return;
        item->SetLocalScale(1);
        item->SetActive(true);
        item->SetAnchoredPosition({0, -Item::kHeight * static_cast<float>(n)});
        item->SetInfo(listBlockId[n].id, listBlockId[n].sprite);
        item->SetLabel(listBlockId[n].name);
    }
}

void ToolMap::Btn_RemoveItem() {
    Units::RemoveItem = true;
    Units::Help = false;
    // HandlePointer starts a stroke only with a picture selected, so the eraser selects the empty
    // cell's own, which Stroke then puts back on erased cells.
    Units::Sprite_ItemSelect = sGrid;
}

// RemoveItem is left as it was; where both are set, Help wins.
void ToolMap::Btn_Help() { Units::Help = true; }

void ToolMap::Update(float) {
    ShowSelection();
    FitCamera();
    ScrollViews();
    HandlePointer();
}

void ToolMap::ShowSelection() {
    itemSelected->SetPicture(Units::Sprite_ItemSelect);
    itemSelected->SetActive(!Units::Sprite_ItemSelect.empty());
    // ID_ItemSelect keeps the last tile while erasing or recording, so both modes must be ruled
    // out before an entry is lit.
    const bool painting = !Units::RemoveItem && !Units::Help && !Units::Sprite_ItemSelect.empty();
    for (auto& child : tfItem->Children())
        if (auto* item = dynamic_cast<Item*>(child.get())) item->SetSelected(painting && item->ID == Units::ID_ItemSelect);
    if (btnRemoveItem) btnRemoveItem->SetColor(Units::RemoveItem && !Units::Help ? kModeOn : kModeIdle);
    if (btnHelp) btnHelp->SetColor(Units::Help ? kModeOn : kModeIdle);
}

void ToolMap::HandlePointer() {
    engine::Input& input = GetApp()->GetInput();
    // The press only arms down; strokes begin on a later held frame, one cell per frame, until
    // release. Marking happens on the release itself and does not look at down.
    if (input.GetPointerDown()) {
        if (!Units::Sprite_ItemSelect.empty()) down = true;
    } else if (input.GetPointerHeld() && down && !Units::Help) {
        if (Grid* cell = CellUnderPointer(input.PointerPosition())) Stroke(*cell);
    }
    if (input.GetPointerUp()) {
        down = false;
        if (Units::Help) Mark();
    }
}

// Changes one cell and keeps numberItem equal to the number of cells with a non-zero id, so only a
// crossing of zero counts: 5 over 0 adds one, 7 over 5 adds nothing, erasing the 7 takes one off.
// gridSelected is the last cell touched, which keeps a still pointer from repainting it every
// frame.
void ToolMap::Stroke(Grid& cell) {
    const int was = cell.id;
    if (Units::RemoveItem) {
        if (&cell == gridSelected && was == 0) return;
        gridSelected = &cell;
        cell.SetDefault(Units::Sprite_ItemSelect);
        if (was != 0) --numberItem;
        return;
    }
    if (&cell == gridSelected && was == Units::ID_ItemSelect) return;
    gridSelected = &cell;
    cell.SetId(Units::ID_ItemSelect);
    cell.SetRender(Units::Sprite_ItemSelect);
    if (was == 0 && cell.id != 0) ++numberItem;
    if (was != 0 && cell.id == 0) --numberItem;
}

void ToolMap::Mark() {
    Grid* cell = CellUnderPointer(GetApp()->GetInput().PointerUpPosition());
    if (!cell || cell->isHelp || !IsBlock(static_cast<TileType>(cell->id))) return;
    cell->isHelp = true;
    CreateItemHelp(*cell);
}

// A press on a widget belongs to the widget, never to a cell drawn under it.
Grid* ToolMap::CellUnderPointer(engine::Vec2 screen) const {
    engine::App& app = *GetApp();
    if (app.CanvasHitTest(screen)) return nullptr;
    const engine::Vec3 world = app.MainCamera().ScreenToWorld(screen);
    // The mask picks the grid layer, 1 << 8 by default, and the cast turns a hit on anything but a
    // Grid into null.
    return dynamic_cast<Grid*>(app.HitTest({world.x, world.y}, static_cast<uint32_t>(layer)));
}

void ToolMap::CreateItemHelp(Grid& grid) {
    // Counts slots made since the last ClearMap and does not drop when a row is removed, so slot
    // numbers stay unique. For slot 3 the height becomes 165 and top 110; the panel is placed at
    // 110 and the row at -110, as anchored y runs upwards.
    ++numberItemHelp;
    tfItemHelp->SetSizeDelta({ItemHelp::kWidth, ItemHelp::kHeight * static_cast<float>(numberItemHelp)});
    // Shows through once the row is removed: the slot stays, saved as a blank step.
    const float top = ItemHelp::kHeight * static_cast<float>(numberItemHelp - 1);
    EditorWidgets::Panel(*tfItemHelp, "slot:" + std::to_string(numberItemHelp), kRemovedSlot,
                         {0, top, ItemHelp::kWidth, ItemHelp::kHeight - 3});
    ItemHelp* help = objItemHelp.Instantiate(*tfItemHelp);
    if (!help) return;
    help->SetSlot(numberItemHelp);
    help->SetLocalScale(1);
    help->SetActive(true);
    help->SetAnchoredPosition({0, -top});
    // The id serves as an index here, so listBlockId must hold tile n at place n.
    const bool known = grid.id >= 0 && grid.id < static_cast<int>(listBlockId.size());
    help->SetInfo(known ? listBlockId[grid.id].sprite : "", Index(grid.row, grid.column));
    help->gridHelp = &grid;
    listItemHelp.emplace_back(help);
}

std::optional<int> ToolMap::ReadSizeInput(const engine::TextInput& input, const char* what) const {
    const std::string text = EditorText::Trim(input.GetText());
    std::optional<int> value = EditorText::WholeNumber(text);
    if (value && *value >= kMinBoardSide && *value <= kMaxBoardSide) return value;
    engine::Log::Warning(std::string(what) + " \"" + text + "\" is not a whole number from " +
                         std::to_string(kMinBoardSide) + " to " + std::to_string(kMaxBoardSide) +
                         ": the grid is not made");
    return std::nullopt;
}

void ToolMap::ClearMap() {
    for (auto& line : grids)
        for (Grid* cell : line) cell->Destroy();
    grids.clear();
    gridSelected = nullptr;
    numberItem = 0;
    numberItemHelp = 0;
    // Walks the children rather than listItemHelp, because the slot panels are not in that list.
    for (auto& child : tfItemHelp->Children()) child->Destroy();
    listItemHelp.clear();
    tfItemHelp->SetSizeDelta({ItemHelp::kWidth, 0});
}

void ToolMap::CreateMap() {
    ToolMapReport report(txtStatus, "Create map");
    // Both inputs are read before either is judged, so two bad sizes give two warnings, and the
    // old map is cleared only once both are good.
    std::optional<int> rows = ReadSizeInput(*txtRowInput, "row input");
    std::optional<int> columns = ReadSizeInput(*txtColumnInput, "column input");
    if (!rows || !columns) return;
    ClearMap();
    row = *rows;
    column = *columns;
    grids.assign(row, std::vector<Grid*>(column, nullptr));
    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < column; ++c) {
            Grid* cell = objGrid.Instantiate(*tfContainer);
            if (!cell) return;
            cell->SetLocalScale(1);
            // Centres the grid on the world origin with row 0 on top: with 2 rows and 3 columns, x
            // is -1, 0, 1 and y is 0.5, -0.5.
            cell->SetLocalPosition({c - (column - 1) * 0.5f, (row - 1) * 0.5f - r, 0});
            cell->SetLayer(kGridLayer);
            cell->SetPosition(r, c);
            grids[r][c] = cell;
        }
    }
    engine::Log::Info("grid " + std::to_string(row) + " x " + std::to_string(column) + " created");
}

Grid* ToolMap::GridAt(int r, int c) const {
    if (r < 0 || r >= static_cast<int>(grids.size()) || c < 0 || c >= static_cast<int>(grids[r].size())) return nullptr;
    return grids[r][c];
}

// Centres the grid in its area, cells as large as fit (up to kMaxCellLayout).
void ToolMap::FitCamera() {
    engine::App& app = *GetApp();
    engine::Camera& camera = app.MainCamera();
    const engine::CanvasFit fit = app.Fit();
    const engine::Vec2 topLeft = fit.LayoutToScreen({gridArea.x, gridArea.y});
    const engine::Vec2 bottomRight = fit.LayoutToScreen({gridArea.x + gridArea.w, gridArea.y + gridArea.h});
    const float rows = static_cast<float>(std::max(row, 1));
    const float columns = static_cast<float>(std::max(column, 1));
    // Pixels per world unit, hence per cell: an area of 900 x 600 pixels with 10 x 10 cells at
    // scale 1 gives min(90, 60, 90) = 60.
    const float ppu = std::min({(bottomRight.x - topLeft.x) / columns, (bottomRight.y - topLeft.y) / rows,
                                kMaxCellLayout * fit.Scale()});
    if (ppu <= 0) return;
    const engine::Vec2 centre = (topLeft + bottomRight) * 0.5f;
    camera.orthographicSize = camera.ScreenHeight() / (2 * ppu);
    // The camera moves the opposite way to the area: a centre 240 pixels right of mid-screen at 60
    // per unit puts it at x = -4. Screen y runs down, hence the reversed subtraction for y.
    camera.position.x = (camera.ScreenWidth() / 2.0f - centre.x) / ppu;
    camera.position.y = (centre.y - camera.ScreenHeight() / 2.0f) / ppu;
}

void ToolMap::ScrollViews() {
    engine::Input& input = GetApp()->GetInput();
    if (input.Scroll() == 0) return;
    for (engine::RectNode* view : scrollViews) {
        if (!view->ContainsScreenPoint(input.PointerPosition()) || view->ChildCount() == 0) continue;
        auto* content = dynamic_cast<engine::RectNode*>(view->Child(0));
        if (!content) continue;
        // How far the content overhangs the view, 0 when it fits. With room 200 and y at 180, a
        // notch of -1 asks for 240 and stops at 200.
        const float room = std::max(0.0f, content->Size().y * content->LocalScale().y - view->Size().y);
        content->SetAnchoredY(std::clamp(content->anchoredPosition.y - input.Scroll() * kScrollStep, 0.0f, room));
    }
}
