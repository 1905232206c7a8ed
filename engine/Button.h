/*
 * Passes Selectable's click hook on to an event with no arguments.
 */
#pragma once
#include "engine/Event.h"
#include "engine/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;

protected:
    void OnClick() override { onClick.Invoke(); }
};

}  // namespace engine
