/*
 * Grants starting coins and boosts once per save, each guarded by its own string flag; a missing
 * flag reads "false" and lets the grant through.
 */
#include "progress/CoinManager1.h"

#include "settings/Setting.h"

void CoinManager1::GetCoinFirstTime(int coin) {
    engine::KeyValueStore& store = Setting::Store();
    if (store.GetString("GetCoinFirst", "false") != "false") return;
    // This replaces any count already stored under "Coin" instead of adding to it.
    store.SetInt("Coin", coin);
    store.SetString("GetCoinFirst", "true");
}

void CoinManager1::GetBoostFirstTime() {
    engine::KeyValueStore& store = Setting::Store();
    if (store.GetString("GetBoostFirst", "false") != "false") return;
    store.SetString("GetBoostFirst", "true");
    for (const char* key : {"ITEM_BREAK", "CROSS_BREAK", "BOMB_BREAK", "SPECIAL_BREAK"}) store.SetInt(key, 3);
    for (const char* key : {"THUNDER_BREAK", "COMBO_THREE_THUNDER", "COMBO_THUNDER_BOMB"}) store.SetInt(key, 1);
}
