/*
 * Defines the editor's shared selection state and puts it back to defaults.
 */
#include "editor/Units.h"

int Units::ID_ItemSelect = 0;
std::string Units::Sprite_ItemSelect;
bool Units::RemoveItem = false;
bool Units::Help = false;

void Units::Reset() {
    ID_ItemSelect = 0;
    Sprite_ItemSelect.clear();
    RemoveItem = false;
    Help = false;
}
