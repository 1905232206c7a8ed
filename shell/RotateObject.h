#pragma once
// A picture that turns endlessly while shown: one full turn clockwise every `time` seconds.
#include "engine/Image.h"

class RotateObject : public engine::Image {
public:
    float time = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
