/*
 * Turns the picture with an endless tween that is killed on hiding, so repeated showings don't
 * pile up tweens.
 */
#include "shell/RotateObject.h"

#include "engine/Tween.h"

void RotateObject::OnEnable() {
    engine::TweenRotate(*this, LocalRotation() - 360.0f, time).SetEase(engine::Ease::Linear).SetLoops(-1);
}

void RotateObject::OnDisable() { engine::KillTweens(*this); }
