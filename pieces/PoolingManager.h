#pragma once
// The app-wide factory of cells, pieces and the two short effects. It keeps a stock of 50 cells and
// 50 ice pieces, made when it first runs, handed out front first and never refilled; once a stock is
// empty each request makes a fresh object. Handed-out objects belong to whoever reparents them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Routine.h"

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

    std::function<std::unique_ptr<Ice>()> objIce;
    std::function<std::unique_ptr<StopBlock>()> objStop;
    std::function<std::unique_ptr<Fire>()> objFire;
    std::function<std::unique_ptr<engine::Node>()> objRevert;
    std::function<std::unique_ptr<engine::Node>()> objEffectFireIce;
    std::function<std::unique_ptr<Cell>()> objCell;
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
    template <class T>
    T* Park(std::unique_ptr<T> made) {
        return AddChild(std::move(made));
    }
    void ShowEffect(const std::function<std::unique_ptr<engine::Node>()>& make, engine::Vec3 position, float life);
    engine::Routine Effect(engine::Node* instance, float life);
};
