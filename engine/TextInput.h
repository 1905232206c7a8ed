#pragma once
// A one-line text field. A click focuses it; while focused, typed text is appended (up to
// characterLimit characters when > 0), Backspace removes the last character, Enter or a press
// elsewhere ends the edit. onValueChanged reports every change, onEndEdit the text when editing ends.
// Its label is a child Text (textComponent) showing the text, or the placeholder while empty.
#include <string>

#include "engine/Event.h"
#include "engine/Selectable.h"
#include "engine/Text.h"

namespace engine {

class TextInput : public Selectable {
public:
    TextInput();
    Text* textComponent = nullptr;
    std::string placeholder;
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    void SetText(std::string t);  // reports a change
    bool IsFocused() const { return focused; }
    void Focus();
    void EndEdit();
    // Applies this frame's typing (called by the App for the focused input).
    void HandleTyping(const std::string& typed, bool backspace, bool enter);

protected:
    void OnClick() override { Focus(); }
    void OnEnable() override { Refresh(); }

private:
    std::string text;
    bool focused = false;
    void Refresh();
};

}  // namespace engine
