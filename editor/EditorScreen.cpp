/*
 * Builds the editor scene and wires it to a ToolMap, which does the actual work. Build creates the
 * tool and gives it its settings, palette and templates, then lays out the header, the two columns
 * and the status box, storing the widgets the tool needs in its fields. Buttons call back into the
 * tool, and two app hooks let scripts find its cells and dump its state. Sizes are fixed numbers
 * in the 720 x 1280 layout, so moving one part means checking its neighbours.
 */
#include "editor/EditorScreen.h"

#include "editor/EditorWidgets.h"
#include "editor/ToolMap.h"
#include "engine/App.h"
#include "engine/Canvas.h"

using engine::Color;
using Box = EditorWidgets::Box;

namespace {

constexpr Color kHeader = Color::FromRgb(0x132a44);
constexpr Color kColumn = Color::FromRgb(0x0f2136);
constexpr Color kButton = Color::FromRgb(0x2f7fd0);
constexpr Color kCreate = Color::FromRgb(0x2e9e6a);
constexpr Color kMode = Color::FromRgb(0x6a5acd);
constexpr float kColumnsTop = 160;
// Column titles take 160 to 190 and the views 194 to 1272, which leaves 8 units free at the bottom
// of the layout.
constexpr float kViewTop = 194;
constexpr float kViewHeight = 1078;
constexpr float kStepScale = 1.9f;
constexpr float kStatusHeight = 200;  // room for a check's verdict, grade and replay

// The 720 x 1280 layout area, centred on the canvas whatever the window's shape.
engine::RectNode* LayoutArea(engine::Node& root) {
    auto* canvas = root.CreateChild<engine::Canvas>("Canvas");
    auto* area = canvas->CreateChild<engine::RectNode>("Layout");
    area->SetSizeDelta({engine::kLayoutWidth, engine::kLayoutHeight});
    return area;
}

// Fills the tool's input, button and picture fields while building the header. The click handlers
// hold the tool by reference, so it must live as long as the buttons can be clicked.
void BuildHeader(engine::RectNode& area, ToolMap& tool) {
    EditorWidgets::Panel(area, "Header", kHeader, {0, 0, 720, 150});
    EditorWidgets::Label(area, "lblLevel", "Level", 24, {10, 12, 72, 50});
    tool.txtLevel = EditorWidgets::Input(area, "txtLevel", {84, 12, 92, 50});
    EditorWidgets::Label(area, "lblRow", "Rows", 24, {184, 12, 66, 50});
    tool.txtRowInput = EditorWidgets::Input(area, "txtRowInput", {252, 12, 70, 50});
    EditorWidgets::Label(area, "lblColumn", "Columns", 24, {328, 12, 104, 50});
    tool.txtColumnInput = EditorWidgets::Input(area, "txtColumnInput", {434, 12, 70, 50});
    EditorWidgets::Button(area, "CreateMap", "Create map", kCreate, {518, 12, 190, 50}, [&tool] { tool.CreateMap(); });

    struct Action {
        const char* name;
        const char* caption;
        Color color;
        void (ToolMap::*handler)();
    };
    // The first two entries must stay in front, because the loop stores their buttons in
    // btnRemoveItem and btnHelp by position. The loop's bound of 6 has to follow the number of
    // entries.
    const Action actions[] = {
        {"Btn_RemoveItem", "Eraser", kMode, &ToolMap::Btn_RemoveItem},
        {"Btn_Help", "Steps", kMode, &ToolMap::Btn_Help},
        {"Save", "Save", kButton, &ToolMap::Save},
        {"CountLevel", "Next", kButton, &ToolMap::CountLevel},
        {"ConvertJsonToObject", "Rebuild", kButton, &ToolMap::ConvertJsonToObject},
        {"Btn_Check", "Check", kCreate, &ToolMap::Btn_Check},
    };
    for (int i = 0; i < 6; ++i) {
        const Action& a = actions[i];
        // Buttons are 96 wide with a gap of 8: the sixth starts at 10 + 104 * 5 = 530 and ends at
        // 626, short of the frame at 640. The handler is copied into the lambda because the
        // actions array is gone by the time of a click.
        engine::Button* button = EditorWidgets::Button(area, a.name, a.caption, a.color, {10.0f + 104 * i, 80, 96, 56},
                                                       [&tool, h = a.handler] { (tool.*h)(); }, 21);
        if (i == 0) tool.btnRemoveItem = button;
        if (i == 1) tool.btnHelp = button;
    }
    EditorWidgets::Panel(area, "SelectedFrame", kColumn, {640, 78, 70, 60});
    tool.itemSelected = EditorWidgets::Panel(area, "itemSelected", Color::White(), {648, 80, 56, 56});
}

// A clipped column with a title; its content (the first child of the view) starts at its top.
engine::RectNode* ScrollColumn(engine::RectNode& area, ToolMap& tool, const std::string& title, Box box,
                               const std::string& contentName, float contentX, float scale) {
    // The title's height on the screen comes from kColumnsTop, not from box, so the titles of both
    // columns line up; box describes the view alone.
    EditorWidgets::Label(area, "lbl" + contentName, title, 24, {box.x, kColumnsTop, box.w, 30});
    engine::Image* view = EditorWidgets::Panel(area, "view" + contentName, kColumn, box);
    view->SetClipChildren(true);
    // The order follows the calls in Build: the palette's view comes first, the step list's
    // second.
    tool.scrollViews.push_back(view);
    auto* content = view->CreateChild<engine::RectNode>(contentName);
    EditorWidgets::Place(*content, {contentX, 0, 0, 0});
    content->SetLocalScale(scale);
    return content;
}

void BuildTemplates(ToolMap& tool) {
    // A copy, so the grid template holds no reference to the tool. A later change of sGrid does
    // not reach grids made from this template.
    const std::string plain = tool.sGrid;
    tool.objGrid = engine::Template<Grid>([plain] {
        auto grid = std::make_unique<Grid>();
        grid->SetDefault(plain);
        return grid;
    });
    tool.objItem = engine::Template<Item>([] { return std::make_unique<Item>(); });
    tool.objItemHelp = engine::Template<ItemHelp>([] { return std::make_unique<ItemHelp>(); });
}

}  // namespace

void EditorScreen::Register(engine::App& app, Settings settings) {
    // The lambda keeps its own copy of the settings, so the scene can be built after the caller's
    // object is gone.
    app.RegisterScene(kSceneName, [settings](engine::App& a, engine::Node& root) { Build(a, root, settings); });
}

ToolMap& EditorScreen::Build(engine::App& app, engine::Node& root, const Settings& settings) {
    app.MainCamera().backgroundColor = Color::FromRgb(0x0b1d33);
    // Comes first because the later steps write into the tool's fields or capture the tool in
    // their handlers.
    auto* tool = root.CreateChild<ToolMap>("ToolMap");
    tool->dataDir = settings.dataDir;
    tool->packs = settings.config.packs;
    tool->numberLevel = settings.config.numberLevel;
    tool->listBlockId = BlockInfo::DefaultPalette();
    // Hangs under root rather than under the canvas, since the grid lives in world units and not
    // in layout units.
    tool->tfContainer = root.CreateChild<engine::Node>("tfContainer");
    BuildTemplates(*tool);

    engine::RectNode* area = LayoutArea(root);
    BuildHeader(*area, *tool);
    // The content's x of (90 - Item::kWidth) / 2 centres the items in the 90 wide column.
    tool->tfItem = ScrollColumn(*area, *tool, "Palette", {8, kViewTop, 90, kViewHeight}, "tfItem",
                                (90 - Item::kWidth) / 2, 1);
    // The content is drawn at kStepScale, so the view needs the scaled width; the extra 8 leaves a
    // margin of 4 on either side.
    const float stepWidth = ItemHelp::kWidth * kStepScale;
    tool->tfItemHelp = ScrollColumn(*area, *tool, "Steps", {488, kViewTop, stepWidth + 8, kViewHeight},
                                    "tfItemHelp", 4, kStepScale);
    const float statusTop = kViewTop + kViewHeight - kStatusHeight;
    // With statusTop at 194 + 1078 - 200 = 1072, the grid area runs from 166 for 898 units to
    // 1064, 8 above the status box. In width it spans 108 to 480, 8 short of the step list.
    tool->gridArea = {108, kColumnsTop + 6, 372, statusTop - kColumnsTop - 14};
    EditorWidgets::Panel(*area, "StatusFrame", kColumn, {108, statusTop, 372, kStatusHeight});
    tool->txtStatus = EditorWidgets::Label(*area, "txtStatus", "", 17, {116, statusTop + 6, 356, kStatusHeight - 12},
                                           engine::HAlign::Left);
    // Label switches wrapping off, so this must come after it; the status can run over several
    // lines.
    tool->txtStatus->SetWrap(true);
    tool->txtStatus->SetVAlign(engine::VAlign::Top);

    // The hooks are held by the app and may be called after the tool is gone. Ref lets them notice
    // that and answer with nullopt or an empty JSON value instead of touching a dead tool.
    engine::Ref<ToolMap> ref(tool);
    app.Hooks().SetCellLocator(*tool, [ref](int r, int c) -> std::optional<engine::CellPoint> {
        return ref.Alive() ? ref->LocateCell(r, c) : std::nullopt;
    });
    app.Hooks().SetDumpSection(*tool, "editor", [ref] { return ref.Alive() ? ref->DumpState() : nlohmann::ordered_json(); });
    return *tool;
}
