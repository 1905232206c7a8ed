/*
 * Edits one line of UTF-8 text shown by a child Text. Typing is applied to a copy and handed to
 * SetText, which redraws and notifies listeners; Focus and EndEdit keep the focused flag in step
 * with the App's focused input.
 */
#include "engine/TextInput.h"

#include "engine/App.h"

namespace engine {

namespace {

// Characters, not bytes: UTF-8 continuation bytes do not count.
size_t CountChars(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Drops bytes from the end up to and including a lead byte: for C3 A9 it removes A9, goes on,
// removes C3 and stops.
void PopChar(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

TextInput::TextInput() {
    textComponent = CreateChild<Text>("Text");
    textComponent->Stretch();
    // Typed markup is shown as plain characters.
    textComponent->SetRichText(false);
    textComponent->SetHAlign(HAlign::Left);
    textComponent->SetWrap(false);
}

void TextInput::SetText(std::string t) {
    if (t == text) return;
    text = std::move(t);
    Refresh();
    onValueChanged.Invoke(text);
}

void TextInput::Focus() {
    if (focused || !GetApp()) return;
    focused = true;
    GetApp()->SetFocusedInput(this);
}

void TextInput::EndEdit() {
    if (!focused) return;
    // Cleared before the calls below, so a nested EndEdit returns at once.
    focused = false;
    if (GetApp() && GetApp()->FocusedInput() == this) GetApp()->SetFocusedInput(nullptr);
    onEndEdit.Invoke(text);
}

void TextInput::HandleTyping(const std::string& typed, bool backspace, bool enter) {
    std::string next = text;
    // Backspace comes first, which makes room under the limit for what was typed.
    if (backspace) PopChar(next);
    for (size_t i = 0; i < typed.size();) {
        size_t len = 1;
        unsigned char c = static_cast<unsigned char>(typed[i]);
        // The lead byte gives the character's length, so C3 takes two bytes and the character goes
        // in whole.
        if (c >= 0xF0) len = 4; else if (c >= 0xE0) len = 3; else if (c >= 0xC0) len = 2;
        // A limit of zero or less means none; once it is reached, the rest of the typed text is
        // dropped.
        if (characterLimit > 0 && CountChars(next) >= size_t(characterLimit)) break;
        if (c >= 0x20 || c >= 0x80) next.append(typed, i, len);
        i += len;
    }
    SetText(std::move(next));
    // Last, so onEndEdit gets the text with this input applied.
    if (enter) EndEdit();
}

void TextInput::Refresh() {
    if (!textComponent) return;
    textComponent->SetText(text.empty() ? placeholder : text);
}

}  // namespace engine
