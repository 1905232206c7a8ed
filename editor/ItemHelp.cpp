/*
 * Builds and runs one row of the step list. SetSlot names the widgets, SetInfo fills in the
 * picture and place, and Dir reads the toggles at the moment the row is saved or checked. gridHelp
 * links the row to its marked cell, so that removing the row can clear that cell's isHelp.
 */
#include "editor/ItemHelp.h"

#include "editor/EditorWidgets.h"

namespace {

const char* const kToggleNames[] = {"tgLeft", "tgTop", "tgRight", "tgBottom"};

}  // namespace

ItemHelp::ItemHelp() {
    SetColor(engine::Color::FromRgb(0x1d3550));
    raycastTarget = false;
    EditorWidgets::Place(*this, {0, 0, kWidth, kHeight - 3});
    imgIcon = CreateChild<engine::Image>("imgIcon");
    imgIcon->raycastTarget = false;
    EditorWidgets::Place(*imgIcon, {4, 3, 22, 22});
    txtIndes = EditorWidgets::Label(*this, "txtIndes", "", 13, {29, 3, 58, 22}, engine::HAlign::Left);
    btnRemove = EditorWidgets::Button(*this, "Remove", "x", engine::Color::FromRgb(0xb8483e), {90, 4, 20, 20},
                          [this] { Remove(); }, 13);
    const char* arrows[] = {"\u2190", "\u2191", "\u2192", "\u2193"};
    engine::Toggle** toggles[] = {&tgLeft, &tgTop, &tgRight, &tgBottom};
    // Toggles sit 27 apart and are 24 wide: x is 4, 31, 58 and 85, so the last ends at 109, inside
    // the row's 113.
    for (int d = 0; d < 4; ++d)
        *toggles[d] = EditorWidgets::Toggle(*this, kToggleNames[d], arrows[d], {4.0f + 27 * d, 28, 24, 20});
}

void ItemHelp::SetSlot(int slot) {
    std::string key = ":";
    key += std::to_string(slot);
    SetName("ItemHelp" + key);
    txtIndes->SetName("txtIndes" + key);
    btnRemove->SetName("Remove" + key);
    engine::Toggle* toggles[] = {tgLeft, tgTop, tgRight, tgBottom};
    for (int d = 0; d < 4; ++d) toggles[d]->SetName(kToggleNames[d] + key);
}

void ItemHelp::SetInfo(const std::string& sprite, Index ind) {
    index = ind;
    imgIcon->SetPicture(sprite);
    std::string text = "(";
    text += std::to_string(ind.row);
    text += ", ";
    text += std::to_string(ind.column);
    text += ")";
    txtIndes->SetText(std::move(text));
}

void ItemHelp::Remove() {
    // The cell may already be gone or on its way out, so it is checked before use.
    if (Grid* grid = gridHelp.Get(); grid && !grid->IsDestroying()) grid->isHelp = false;
    Destroy();
}

Direction ItemHelp::Dir() const {
    // Same order as kToggleNames; index d must also match kDirections.
    const engine::Toggle* toggles[] = {tgLeft, tgTop, tgRight, tgBottom};
    for (int d = 0; d < 4; ++d)
        if (toggles[d]->IsOn()) return kDirections[d];
    return Direction::left;
}
