/*
 * Builds a palette entry from an image and two labels, fills it with a tile's id, picture and
 * name, and on a click copies the id and picture into Units, where the map tool reads them.
 */
#include "editor/Item.h"

#include "editor/EditorWidgets.h"
#include "editor/Units.h"

namespace {

constexpr engine::Color kIdle = engine::Color::FromRgb(0x1d3550);
constexpr engine::Color kSelected = engine::Color::FromRgb(0x3f86c9);

}  // namespace

Item::Item() {
    SetColor(kIdle);
    EditorWidgets::Place(*this, {0, 0, kWidth, kHeight});
    imgItem = CreateChild<engine::Image>("imgItem");
    // The picture takes no hits, so a click on it reaches the entry.
    imgItem->raycastTarget = false;
    EditorWidgets::Place(*imgItem, {9, 6, 57, 57});
    txtID = EditorWidgets::Label(*this, "txtID", "", 24, {0, 64, kWidth, 28});
    txtName = EditorWidgets::Label(*this, "txtName", "", 15, {0, 92, kWidth, 26});
}

void Item::SetInfo(int id, const std::string& picture) {
    ID = id;
    sprite = picture;
    SetName("Item:" + std::to_string(id));
    txtID->SetName("txtID:" + std::to_string(id));
    txtID->SetText(std::to_string(id));
    imgItem->SetPicture(picture);
}

// Needs SetInfo first, since the node name uses ID.
void Item::SetLabel(const std::string& label) {
    txtName->SetName("txtName:" + std::to_string(ID));
    txtName->SetText(label);
}

void Item::SetSelected(bool selected) { SetColor(selected ? kSelected : kIdle); }

void Item::OnClick() {
    Units::RemoveItem = false;
    Units::Help = false;
    Units::ID_ItemSelect = ID;
    Units::Sprite_ItemSelect = sprite;
}
