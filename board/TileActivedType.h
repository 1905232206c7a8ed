#pragma once
#include "rules/TileType.h"

// Index into the activated-block pictures: the block's kind minus one.
enum class TileActivedType : int {
    block_one = 0,
    block_two = 1,
    block_three = 2,
    block_four = 3,
    block_five = 4,
    block_stop = 5,
    block_fire = 6,
};

constexpr TileActivedType ActivedTypeOf(TileType block) {
    return static_cast<TileActivedType>(static_cast<int>(block) - 1);
}
