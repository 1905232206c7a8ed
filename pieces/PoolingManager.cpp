/*
 * Creates game objects from templates and shows timed effects. Awake claims the static Instane and
 * stocks cells and ice; the Get methods then hand out stocked or new objects, while fire and stop
 * blocks are built on each request. Effects go through ShowEffect, which places the picture under
 * the app, animates it and starts a routine that destroys it when its life ends.
 */
#include "pieces/PoolingManager.h"

#include <string>

#include "board/Cell.h"
#include "engine/App.h"
#include "engine/Sprite.h"
#include "engine/Tween.h"
#include "pieces/Fire.h"
#include "pieces/Ice.h"
#include "pieces/StopBlock.h"

PoolingManager* PoolingManager::Instane = nullptr;

namespace {

std::unique_ptr<engine::Node> EffectPicture(const char* picture) {
    auto sprite = std::make_unique<engine::Sprite>(picture);
    sprite->SetPixelsPerUnit(128);
    sprite->SetSortingOrder(100);
    return sprite;
}

// The smoke billows through its four pictures, then thins away over the rest of its life.
void AnimateSmoke(engine::Node& effect, float life) {
    auto* sprite = dynamic_cast<engine::Sprite*>(&effect);
    if (!sprite) return;
    constexpr float kBillow = 0.6f;
    // The cast cuts off the fraction, so 1.9 still shows smoke_1 and smoke_3 appears only when the
    // tween reaches 3.
    engine::TweenValue(*sprite, 0, 3, kBillow, [sprite](float frame) {
        sprite->SetPicture("smoke_" + std::to_string(static_cast<int>(frame)));
    }).SetEase(engine::Ease::Linear);
    // With a life of 2.0 the fade waits 0.6 seconds and lasts 1.4; a life of 0.6 or less would
    // leave no time for it.
    engine::TweenFade(*sprite, 0, life - kBillow).SetDelay(kBillow);
}

// The undo flash swells and fades over its life.
void AnimateRevert(engine::Node& effect, float life) {
    effect.SetLocalScale(0.6f);
    engine::TweenScale(effect, 1.2f, life);
    if (dynamic_cast<engine::Sprite*>(&effect)) engine::TweenFade(effect, 0, life);
}

}  // namespace

PoolingManager::PoolingManager()
    : objIce([] { return std::make_unique<Ice>(); }),
      objStop([] { return std::make_unique<StopBlock>(); }),
      objFire([] { return std::make_unique<Fire>(); }),
      objRevert([] { return EffectPicture("undo_flash"); }),
      objEffectFireIce([] { return EffectPicture("smoke_0"); }),
      objCell([] { return std::make_unique<Cell>(); }) {
    SetName("PoolingManager");
}

PoolingManager::~PoolingManager() {
    // Clears the pointer only if it is still this manager, so a duplicate's end leaves the live
    // one in place.
    if (Instane == this) Instane = nullptr;
}

void PoolingManager::Awake() {
    // Only one manager may stay: a later one destroys itself before it stocks anything, unless the
    // present one is already being destroyed.
    if (Instane && Instane != this && !Instane->IsDestroying()) {
        Destroy();
        return;
    }
    Instane = this;
    KeepAcrossScenes();
    for (int i = 0; i < kStock; ++i) {
        Ice* ice = objIce.Instantiate(*this);
        if (!ice) break;
        // Stocked ice stays inactive until GetIce hands it out.
        ice->SetActive(false);
        listObjectIcePool.push_back(ice);
    }
    for (int i = 0; i < kStock; ++i) {
        Cell* cell = objCell.Instantiate(*this);
        if (!cell) break;
        listCell.push_back(cell);
    }
}

void PoolingManager::OnDestroy() {
    if (Instane == this) Instane = nullptr;
}

Cell* PoolingManager::GetCell() {
    if (listCell.empty()) return objCell.Instantiate(*this);
    Cell* cell = listCell.front();
    listCell.erase(listCell.begin());
    return cell;
}

Ice* PoolingManager::GetIce() {
    if (listObjectIcePool.empty()) return objIce.Instantiate(*this);
    Ice* ice = listObjectIcePool.front();
    ice->SetActive(true);
    listObjectIcePool.erase(listObjectIcePool.begin());
    return ice;
}

Fire* PoolingManager::GetFireBlock() { return objFire.Instantiate(*this); }

StopBlock* PoolingManager::GetStopBlock() { return objStop.Instantiate(*this); }

void PoolingManager::GetEffectRevert(engine::Vec3 position) {
    ShowEffect(objRevert, position, kRevertLife, AnimateRevert);
}

void PoolingManager::GetEffectFireIce(engine::Vec3 position) {
    ShowEffect(objEffectFireIce, position, kFireIceLife, AnimateSmoke);
}

void PoolingManager::ShowEffect(const engine::Template<engine::Node>& effect, engine::Vec3 position, float life,
                                void (*animate)(engine::Node&, float)) {
    if (!GetApp()) return;
    engine::Node* instance = effect.Instantiate(*GetApp(), position);
    if (!instance) return;
    animate(*instance, life);
    StartRoutine(Effect(instance, life));
}

engine::Routine PoolingManager::Effect(engine::Node* instance, float life) {
    // The Ref tells whether the node still exists after the wait; something else may have
    // destroyed it in the meantime.
    engine::Ref<engine::Node> effect(instance);
    co_await engine::Wait(life);
    if (effect.Alive()) effect->Destroy();
}
