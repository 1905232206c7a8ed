#pragma once
// Base of the widgets that take clicks (Button, Toggle, TextInput): an Image that is clicked when the
// pointer goes down and up on it (a press on a child, e.g. its label, counts for it). A widget that
// is not interactable, hidden or waiting for destruction ignores clicks.
#include "engine/Image.h"

namespace engine {

class Selectable : public Image {
public:
    bool interactable = true;
    // What a click does; scripts call it to press a widget by name. Ignored when not clickable.
    void Click();
    bool IsClickable() const;

protected:
    virtual void OnClick() = 0;
};

}  // namespace engine
