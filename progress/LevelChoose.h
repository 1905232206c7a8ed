#pragma once
// One level thumbnail on the level-select screen: the level's number within its pack over a
// miniature of its board, marked locked (grey, with a lock), open (the next to play) or completed.
// In the miniature a block is a round pip and any other tile a square, so they differ by shape as
// well as colour.
// Its node is named "LevelChoose:<global level index>".
#include <string>
#include <vector>

#include "rules/Index.h"
#include "rules/Level.h"
#include "engine/Button.h"
#include "engine/Template.h"
#include "engine/Text.h"

class AppServices;

class CellColor;

class LevelChoose : public engine::Button {
public:
    AppServices* services = nullptr;  // the level-select screen's
    // Layout units between the centres of two squares of the miniature.
    static constexpr float kSquare = 15;

    int level = 0;
    engine::Node* content = nullptr;
    engine::Template<CellColor> cellColor;
    std::vector<std::vector<CellColor*>> gridCell;
    int row = 0;
    int column = 0;
    engine::Color color1 = engine::Color::FromRgb(0xbfe3f7);
    engine::Color color2 = engine::Color::FromRgb(0x1f6fb8);
    engine::Color colorBG = engine::Color::FromRgb(0x6f8296);
    engine::Image* imgBg = this;
    engine::Text* txtNumberLevel = nullptr;
    engine::Node* complete = nullptr;
    engine::Node* objLock = nullptr;  // shown on a locked thumbnail
    std::string spriteBlock;          // the square's picture for a block; empty keeps the template's
    bool isLock = false;
    // Largest side, in layout units, the miniature may take; bigger boards are drawn smaller.
    float contentFit = 0;

    void SetLevel(const Level& _level, int lv, int numberLv);
    CellColor* GetCell();
    CellColor* GetCell(Index index) const;
    bool IsVisible(int r, int c) const;

protected:
    void OnClick() override;

private:
    void SetBG();
    void FitContent();
};
