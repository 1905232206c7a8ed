#pragma once
// One solution-step row (node "ItemHelp:K", K its slot number from 1): the block's picture, its
// place as "(row, column)", the four direction toggles "tgLeft:K" … "tgBottom:K" and the remove
// button "Remove:K". Laid out in kWidth × kHeight units.
#include <string>

#include "rules/Direction.h"
#include "rules/Index.h"
#include "editor/Grid.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

class ItemHelp : public engine::Image {
public:
    static constexpr float kWidth = 113;
    static constexpr float kHeight = 55;

    engine::Image* imgIcon = nullptr;
    engine::Text* txtIndes = nullptr;
    engine::Toggle* tgLeft = nullptr;
    engine::Toggle* tgTop = nullptr;
    engine::Toggle* tgRight = nullptr;
    engine::Toggle* tgBottom = nullptr;
    engine::Ref<Grid> gridHelp;
    Index index;

    ItemHelp();
    // Names the row and its widgets after its slot.
    void SetSlot(int slot);
    void SetInfo(const std::string& sprite, Index ind);
    // Frees the cell to be marked again and destroys the row; its slot stays, empty.
    void Remove();
    // The first toggle that is on, in the order left, top, right, bottom; left when none is.
    Direction Dir() const;

private:
    engine::Node* btnRemove = nullptr;
};
