#pragma once
// One-time grants kept for saves that carry them; nothing in the game calls them. The writes are not
// flushed on their own: they reach the disk with the store's next flush.
#include "engine/Node.h"

class CoinManager1 : public engine::Node {
public:
    int coin = 50;

    void GetCoinFirstTime(int coin);
    void GetBoostFirstTime();
};
