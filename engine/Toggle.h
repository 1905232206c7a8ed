#pragma once
// A click flips isOn and reports the new value. graphic (optional) is shown exactly while isOn.
#include "engine/Event.h"
#include "engine/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    Node* graphic = nullptr;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);  // reports a change
    void SetIsOnWithoutNotify(bool on);

protected:
    void OnClick() override { SetIsOn(!isOn); }

private:
    bool isOn = false;
    void ShowGraphic();
};

}  // namespace engine
