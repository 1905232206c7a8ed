/*
 * Fills one level thumbnail and handles a press on it. SetLevel first lays out a full grid of
 * squares, then turns on and colours those that hold an item, shrinks the result if it is too
 * large and finally marks the thumbnail from the player's saved progress. The lock flag set in
 * that last step decides what a press does.
 */
#include "progress/LevelChoose.h"

#include <algorithm>
#include <string>

#include "rules/TileType.h"
#include "engine/Layout.h"
#include "progress/CellColor.h"
#include "settings/Setting.h"
#include "services/AppServices.h"
#include "shell/SoundController.h"

void LevelChoose::SetLevel(const Level& _level, int lv, int numberLv) {
    level = lv;
    SetName("LevelChoose:" + std::to_string(lv));
    if (txtNumberLevel) {
        txtNumberLevel->SetName("txtNumberLevel:" + std::to_string(lv));
        txtNumberLevel->SetText(std::to_string(numberLv));
    }
    row = _level.row;
    column = _level.column;
    // Null marks a cell whose square could not be created; the item loop below skips such cells.
    gridCell.assign(row, std::vector<CellColor*>(column, nullptr));
    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < column; ++c) {
            CellColor* square = GetCell();
            if (!square) continue;
            square->SetLocalScale(1);
            square->SetAnchoredPosition({engine::layout::Spread(c, column, kSquare), -engine::layout::Spread(r, row, kSquare)});
            gridCell[r][c] = square;
        }
    }
    for (const ItemIfo& item : _level.listItem) {
        // Id 0 is an empty cell, whose square stays inactive as the template made it.
        if (item.id == 0) continue;
        CellColor* square = GetCell(item.index);
        if (!square) continue;
        square->SetActive(true);
        const bool block = IsBlock(static_cast<TileType>(item.id));
        square->SetColor(block ? color2 : color1);
        if (block && !spriteBlock.empty()) square->SetPicture(spriteBlock);
    }
    FitContent();
    SetBG();
}

// Shrinks the miniature only when its longer side is over contentFit at the present scale. With
// the level screen's scale of 0.6 and limit of 84, a side of 9 cells takes 135 × 0.6 = 81 and is
// left alone, while 10 cells take 90 and are refitted. A limit of 0 turns fitting off.
void LevelChoose::FitContent() {
    const int side = std::max(row, column);
    if (!content || contentFit <= 0 || side <= 0) return;
    const float full = side * kSquare;
    if (full * content->LocalScale().x > contentFit)
        content->SetLocalScale(engine::layout::FitScale({full, full}, {contentFit, contentFit}));
}

// Compares this level with the saved current one. If that is 5, level 6 is locked, level 5 stays
// open with no mark and level 4 is shown as completed.
void LevelChoose::SetBG() {
    const int current = Setting::GetInPrefab(Setting::LEVEL_CURRENT, 0);
    if (current < level) {
        imgBg->SetColor(colorBG);
        isLock = true;
        if (objLock) objLock->SetActive(true);
    } else if (level < current && complete) {
        complete->SetActive(true);
    }
}

CellColor* LevelChoose::GetCell() { return content ? cellColor.Instantiate(*content) : nullptr; }

// Returns null for an index outside the board, so a stray item is skipped instead of reading past
// the grid.
CellColor* LevelChoose::GetCell(Index index) const {
    if (!IsVisible(index.row, index.column)) return nullptr;
    return gridCell[index.row][index.column];
}

bool LevelChoose::IsVisible(int r, int c) const { return r >= 0 && r < row && c >= 0 && c < column; }

void LevelChoose::OnClick() {
    services->PlaySound(TypeSound::button);
    if (isLock) {
        services->Notify("Complete level previwer.");
        return;
    }
    // The index over all packs, not the number printed on the thumbnail.
    Setting::LEVEL_SELECTED = level;
    services->LoadScene(Setting::SCENE_GAMEPLAY);
}
