/*
 * Lets a click through to OnClick only while the widget can take one.
 */
#include "engine/Selectable.h"

namespace engine {

bool Selectable::IsClickable() const { return interactable && ActiveInHierarchy() && !IsDestroying(); }

void Selectable::Click() {
    if (IsClickable()) OnClick();
}

}  // namespace engine
