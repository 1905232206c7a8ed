#pragma once
// The app-wide factory of cells, pieces and the two short effects. It keeps a stock of 50 cells and
// 50 ice pieces, made when it first runs, handed out front first and never refilled; once a stock is
// empty each request makes a fresh object. Handed-out objects belong to whoever reparents them.
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Template.h"

class Cell;
class Fire;
class Ice;
class StopBlock;

class PoolingManager : public engine::Node {
public:
    static PoolingManager* Instane;

    static constexpr int kStock = 50;
    static constexpr float kRevertLife = 1.0f;
    static constexpr float kFireIceLife = 2.0f;

    engine::Template<Ice> objIce;
    engine::Template<StopBlock> objStop;
    engine::Template<Fire> objFire;
    engine::Template<engine::Node> objRevert;
    engine::Template<engine::Node> objEffectFireIce;
    engine::Template<Cell> objCell;
    std::vector<Ice*> listObjectIcePool;
    std::vector<Cell*> listCell;

    PoolingManager();
    ~PoolingManager() override;

    // Fresh objects are parked under the manager until the caller reparents them.
    Cell* GetCell();
    Ice* GetIce();
    Fire* GetFireBlock();
    StopBlock* GetStopBlock();
    void GetEffectRevert(engine::Vec3 position);
    void GetEffectFireIce(engine::Vec3 position);

protected:
    // The stocks are filled on waking, so a game-play screen that opens in the same frame finds them.
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowEffect(const engine::Template<engine::Node>& effect, engine::Vec3 position, float life,
                    void (*animate)(engine::Node&, float));
    engine::Routine Effect(engine::Node* instance, float life);
};
