#pragma once
// One palette entry (node "Item:ID"): its picture over its id and its name. A click selects it for
// painting.
#include <string>

#include "engine/Image.h"
#include "engine/Selectable.h"
#include "engine/Text.h"

class Item : public engine::Selectable {
public:
    static constexpr float kWidth = 75;
    static constexpr float kHeight = 125;

    int ID = 0;
    engine::Image* imgItem = nullptr;
    engine::Text* txtID = nullptr;
    engine::Text* txtName = nullptr;
    std::string sprite;

    Item();
    void SetInfo(int id, const std::string& picture);
    void SetLabel(const std::string& label);
    // Lights the entry up while it is the one painting.
    void SetSelected(bool selected);
    // Leaves the eraser and step recording and selects this entry.
    void OnClick() override;
};
