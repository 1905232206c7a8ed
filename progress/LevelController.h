#pragma once
// The level-select screen's controller: the thumbnails of the selected pack (PACK_SELECTED) and the
// way back home. Built once when the screen opens.
#include "rules/DataScriptTable.h"
#include "engine/Node.h"
#include "engine/Template.h"
#include "engine/Text.h"

class AppServices;

class LevelChoose;

class LevelController : public engine::Node {
public:
    // The app's services, handed over by the scene's builder before the controller wakes.
    AppServices* services = nullptr;
    static constexpr int kLastLevel = kLevelCount - 1;

    const DataScriptTable* dataLevel = nullptr;  // the hub's level list
    engine::Template<LevelChoose> objLevelChoose;
    engine::Node* contents = nullptr;
    engine::Text* txtNamePack = nullptr;

    void CreateLevelPack();
    void BtnBack();

protected:
    void Awake() override;
    void Update(float dt) override;
};
