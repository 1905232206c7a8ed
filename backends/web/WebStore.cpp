#include "backends/web/WebStore.h"

#include <utility>

#include "engine/StoreFormat.h"

namespace backends {

namespace {
std::string Backup() { return std::string(WebStore::Key) + ".bak"; }
}  // namespace

bool TextShelf::Replace(const std::string& key, const std::string& backup, const std::string& text) {
    if (auto previous = Get(key))
        if (!Set(backup, *previous)) return false;
    return Set(key, text);
}

WebStore::WebStore(TextShelf& textShelf, LogSink logSink, std::function<std::string()> utcStamp)
    : shelf(textShelf), log(std::move(logSink)), stamp(std::move(utcStamp)) {
    const bool hasCurrent = shelf.Get(Key).has_value();
    const bool hasBackup = shelf.Get(Backup()).has_value();
    if (!hasCurrent && !hasBackup) return;
    std::string fault;
    if (hasCurrent && Load(Key, fault)) {
        outcome = OpenOutcome::Loaded;
        return;
    }
    std::string line = std::string("store: ") + Key;
    if (hasCurrent) {
        const std::string aside = SetAside(Key, *shelf.Get(Key));
        currentIsGood = false;  // the next save must not make it the good copy
        line += " is damaged (" + fault + "); " + (aside.empty() ? "could not set it aside" : "set aside as " + aside);
    } else {
        line += " is missing after an interrupted save";
    }
    if (!hasBackup) {
        outcome = OpenOutcome::StartedEmpty;
        log(line + "; there is no previous copy; starting with an empty store");
        return;
    }
    if (Load(Backup(), fault)) {
        outcome = OpenOutcome::RecoveredBackup;
        log(line + "; loaded the last good copy " + Backup());
        Save();  // the current value is good again
        return;
    }
    const std::string aside = SetAside(Backup(), *shelf.Get(Backup()));
    outcome = OpenOutcome::StartedEmpty;
    log(line + "; its last good copy " + Backup() + " is damaged too (" + fault + "); " +
        (aside.empty() ? "could not set it aside" : "set aside as " + aside) + "; starting with an empty store");
}

void WebStore::SetInt(const std::string& key, int value) {
    if (!values.Differs(key, value) && !failing) return;
    values.SetInt(key, value);
    pending = true;
}

void WebStore::SetString(const std::string& key, const std::string& value) {
    if (!values.Differs(key, value) && !failing) return;
    values.SetString(key, value);
    pending = true;
}

void WebStore::Commit() {
    if (pending) Save();
}

bool WebStore::Load(const std::string& key, std::string& fault) {
    engine::StoreDecodeResult decoded = engine::StoreFormat::Decode(shelf.Get(key).value_or(""));
    if (!decoded.Ok()) {
        fault = decoded.error;
        return false;
    }
    values = engine::MemoryStore(std::move(decoded.content.ints), std::move(decoded.content.strings));
    return true;
}

// Copies a damaged value out of the way, never over an earlier one; empty when it cannot be stored.
std::string WebStore::SetAside(const std::string& key, const std::string& text) {
    const std::string base = key + ".damaged-" + stamp();
    std::string aside = base;
    for (int n = 2; shelf.Get(aside); ++n) aside = base + "-" + std::to_string(n);
    return shelf.Set(aside, text) ? aside : std::string();
}

void WebStore::Save() {
    pending = false;
    const std::string text = engine::StoreFormat::Encode(values);
    if (currentIsGood ? shelf.Replace(Key, Backup(), text) : shelf.Set(Key, text)) {
        if (failing) log(std::string("store: ") + Key + " is saved again");
        failing = false;
        currentIsGood = true;
        return;
    }
    if (!failing) log(std::string("store: cannot save ") + Key + "; the values stay in memory and are saved at the next change");
    failing = true;
}

}  // namespace backends
