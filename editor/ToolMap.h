#pragma once
// The map tool's controller: sets a grid size and makes the grid, paints and erases cells from the
// palette by pressing and dragging, records solution steps, saves the level file
// (Resources/Files/<packs>/Level_<level text>.json, never over an existing one), steps the level
// number and rebuilds the packed level list. Every message goes to the log; what creating, saving,
// checking and rebuilding said is shown on the screen too, in txtStatus.
//
// Open points settled here: CreateMap takes sizes that are whole numbers from 1 to kMaxBoardSide
// (blanks around them ignored) and otherwise logs and keeps the current grid; a save whose level,
// row or column text passes IsNumber but is not a whole number fitting 32 bits ("2.5",
// "99999999999"), or whose size differs from the grid made, logs the fault and "Data level error!"
// and writes nothing; a rebuild with a missing or unreadable level file logs it and keeps the old list.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "rules/DataScriptTable.h"
#include "editor/BlockInfo.h"
#include "editor/Grid.h"
#include "editor/Item.h"
#include "editor/ItemHelp.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectNode.h"
#include "engine/ScriptHooks.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/TextInput.h"

class ToolMap : public engine::Node {
public:
    static constexpr int kGridLayer = 8;

    std::string packs;
    engine::Template<Grid> objGrid;
    engine::Node* tfContainer = nullptr;
    engine::Template<Item> objItem;
    engine::RectNode* tfItem = nullptr;
    std::vector<BlockInfo> listBlockId;
    engine::Template<ItemHelp> objItemHelp;
    engine::RectNode* tfItemHelp = nullptr;
    std::vector<engine::Ref<ItemHelp>> listItemHelp;  // an expired or dying entry is a removed row
    engine::TextInput* txtLevel = nullptr;
    engine::TextInput* txtRowInput = nullptr;
    engine::TextInput* txtColumnInput = nullptr;
    engine::Image* itemSelected = nullptr;
    std::vector<std::vector<Grid*>> grids;
    int layer = 1 << kGridLayer;
    std::string sGrid = BlockInfo::kPlainCell;
    int numberLevel = kLevelCount;
    DataScriptTable dataLevels;

    std::string dataDir;  // the folder holding Resources/
    // Where the grid is drawn, in layout units from the top-left (the camera is fitted to it).
    struct Area {
        float x = 0, y = 0, w = 0, h = 0;
    } gridArea;
    engine::Image* btnRemoveItem = nullptr;  // the mode buttons, lit while their mode is on
    engine::Image* btnHelp = nullptr;
    engine::Text* txtStatus = nullptr;  // what the last action said
    std::vector<engine::RectNode*> scrollViews;  // take the mouse wheel, content is their first child

    // --- buttons
    void CreateMap();
    void Btn_RemoveItem();
    void Btn_Help();
    void Save();
    void CountLevel();
    void ConvertJsonToObject();
    // Solves the grid as it stands, grades it, and replays the recorded steps.
    void Btn_Check();

    // --- files
    // False (logged) when the file could not be written, or when it exists already.
    bool WriteDataToFile(const std::string& name, const std::string& jsonString);
    std::optional<std::string> GetJsonLevel(int level) const;
    bool CheckFileExits(int map) const;

    // --- state, for tests, scripts and dumps
    int Row() const { return row; }
    int Column() const { return column; }
    int NumberItem() const { return numberItem; }
    int NumberItemHelp() const { return numberItemHelp; }
    int LastLevel() const { return _level; }
    bool Down() const { return down; }
    Grid* GridAt(int r, int c) const;
    // The record the grid and the step rows make, with the given number and size.
    Level GridLevel(int level, int rows, int columns) const;
    // The level file's path for a level text (which must already have been checked).
    std::string LevelFilePath(const std::string& name) const;
    std::string ResourcesDir() const { return dataDir + "/Resources"; }
    // Where cell (r, c) is on screen, for scripts' `tap`; nullopt off the grid.
    std::optional<engine::CellPoint> LocateCell(int r, int c) const;
    // The "editor" section of a state dump.
    nlohmann::ordered_json DumpState() const;

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

private:
    bool down = false;
    Grid* gridSelected = nullptr;
    int row = 0, column = 0;
    int numberItem = 0;
    int numberItemHelp = 0;
    int _level = 0;

    void LoadItem();
    void HandlePointer();
    void Stroke(Grid& cell);
    void Mark();
    Grid* CellUnderPointer(engine::Vec2 screen) const;
    void CreateItemHelp(Grid& grid);
    void ClearMap();
    std::string AddLevel();
    std::optional<int> ReadSizeInput(const engine::TextInput& input, const char* what) const;
    void FitCamera();
    void ShowSelection();
    void ScrollViews();
};
