/*
 * Keeps the game's stored settings behind one replaceable key-value store. The getters and setters
 * look the store up through Store() on each call, so a switch by SetStore() takes effect at once,
 * but values already written to the old store are not copied across.
 */
#include "settings/Setting.h"

#include "engine/MemoryStore.h"
#include "settings/GameConfig.h"

namespace {

engine::KeyValueStore* store = nullptr;

// Built on first use, so it is ready even for a call made during static initialisation.
engine::MemoryStore& FallbackStore() {
    static engine::MemoryStore fallback;
    return fallback;
}

}  // namespace

std::string Setting::LINK_SHARE = GameConfig().linkShare;

void Setting::ResetRunTime() {
    LEVEL_SELECTED = 0;
    PACK_SELECTED = 0;
    TIME_COMPLETE = 0;
    IS_RATE = false;
}

void Setting::SetStore(engine::KeyValueStore* newStore) { store = newStore; }

engine::KeyValueStore& Setting::Store() { return store ? *store : FallbackStore(); }

void Setting::SetInPrefab(const std::string& key, int value) {
    Store().SetInt(key, value);
    // Flushed on each write, so a loop over many keys costs one flush per key.
    Store().Flush();
}

int Setting::GetInPrefab(const std::string& key, int value) { return Store().GetInt(key, value); }

void Setting::SetStringPrefab(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
    Store().Flush();
}

std::string Setting::GetStringPrefab(const std::string& key, const std::string& value) {
    return Store().GetString(key, value);
}

// Only the exact stored text "ON" turns it on.
bool Setting::ReducedMotion() { return GetStringPrefab(KEY_REDUCED_MOTION, VALUE_OFF) == VALUE_ON; }
