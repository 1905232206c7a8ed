#pragma once
// What a reward pays: coins or hints (stored values 0 and 1).
enum class TypeReward { Coin = 0, Hint = 1 };
