/*
 * Checks how WebStore loads, commits and recovers its saved values, using an in-memory map as the
 * shelf. Opening a store reads the shelf and settles its outcome; after that, Set calls change
 * only the store's own values until Commit writes them out. The map outlives each store, so a test
 * plays a page reload by opening a second store on the same shelf. Tests damage the shelf by
 * writing to the map directly, then compare the keys, the outcome and the logged lines.
 */
#include <gtest/gtest.h>

#include <map>

#include "backends/web/WebStore.h"

using backends::WebStore;

namespace {

struct MapShelf : backends::TextShelf {
    std::map<std::string, std::string> values;
    bool full = false;  // every Set fails, as local storage over its quota
    std::optional<std::string> Get(const std::string& key) const override {
        auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool Set(const std::string& key, const std::string& text) override {
        if (full) return false;
        values[key] = text;
        return true;
    }
};

// Opening happens in the constructor and may already log, so lines must stay declared before
// store: members are initialised in declaration order. The logging lambda captures this, so a
// copied or moved Opened would still log into the first one. The fixed time stamp makes the
// set-aside key names predictable.
struct Opened {
    MapShelf& shelf;
    std::vector<std::string> lines;
    WebStore store;
    explicit Opened(MapShelf& s)
        : shelf(s), store(s, [this](const std::string& l) { lines.push_back(l); }, [] { return "20261224T203100Z"; }) {}
};

const std::string kGood = R"({"int": {"level_current": 7}, "string": {"sound": "ON"}})";
// Level 6 rather than 7, so a recovered level shows which text it was read from.
const std::string kOlder = R"({"int": {"level_current": 6}, "string": {}})";
const std::string kDamaged = R"({"int": {"level_current": 7)";

}  // namespace

TEST(WebStore, SavesOncePerCommitKeepingThePreviousValueAsTheGoodCopy) {
    MapShelf shelf;
    Opened a(shelf);
    EXPECT_EQ(a.store.Outcome(), WebStore::OpenOutcome::Fresh);
    a.store.SetInt("level_current", 1);
    a.store.SetString("sound", "ON");
    EXPECT_TRUE(shelf.values.empty()) << "writes wait for the frame's commit";
    a.store.Commit();
    const std::string first = shelf.values.at(WebStore::Key);
    // The first commit had no earlier value to keep, so no backup key appears until the second.
    EXPECT_FALSE(shelf.Get(std::string(WebStore::Key) + ".bak"));
    a.store.SetInt("level_current", 2);
    a.store.Commit();
    EXPECT_EQ(shelf.values.at(std::string(WebStore::Key) + ".bak"), first);

    Opened b(shelf);
    EXPECT_EQ(b.store.Outcome(), WebStore::OpenOutcome::Loaded);
    EXPECT_EQ(b.store.GetInt("level_current", 0), 2);
    EXPECT_EQ(b.store.GetString("sound", ""), "ON");
    EXPECT_TRUE(b.lines.empty());
}

TEST(WebStore, DamagedValueIsSetAsideAndTheLastGoodCopyUsed) {
    struct Case {
        std::optional<std::string> current, backup;
        WebStore::OpenOutcome outcome;
        int level;
        std::vector<std::string> setAside;
    };
    const std::string key = WebStore::Key, bak = key + ".bak", aside = ".damaged-20261224T203100Z";
    // The last case is valid JSON but an array, not an object, and counts as damaged too. Level 0
    // is just the default passed to GetInt.
    const Case cases[] = {
        {kDamaged, kGood, WebStore::OpenOutcome::RecoveredBackup, 7, {key + aside}},
        {std::nullopt, kGood, WebStore::OpenOutcome::RecoveredBackup, 7, {}},
        {kDamaged, std::nullopt, WebStore::OpenOutcome::StartedEmpty, 0, {key + aside}},
        {kDamaged, kDamaged, WebStore::OpenOutcome::StartedEmpty, 0, {key + aside, bak + aside}},
        {"[1, 2]", kOlder, WebStore::OpenOutcome::RecoveredBackup, 6, {key + aside}},
    };
    for (const Case& c : cases) {
        MapShelf shelf;
        if (c.current) shelf.values[key] = *c.current;
        if (c.backup) shelf.values[bak] = *c.backup;
        Opened o(shelf);
        SCOPED_TRACE(c.current.value_or("(none)"));
        EXPECT_EQ(o.store.Outcome(), c.outcome);
        EXPECT_EQ(o.store.GetInt("level_current", 0), c.level);
        ASSERT_EQ(o.lines.size(), 1u);
        EXPECT_NE(o.lines[0].find(key), std::string::npos) << o.lines[0];
        for (const std::string& k : c.setAside) {
            // A set-aside key begins with the key it came from, so the .bak prefix tells which of
            // the two texts it must hold.
            EXPECT_EQ(shelf.Get(k), k.starts_with(bak) ? c.backup : c.current) << k;
            EXPECT_NE(o.lines[0].find(k), std::string::npos) << o.lines[0];
        }
        if (c.outcome == WebStore::OpenOutcome::RecoveredBackup) {
            EXPECT_EQ(shelf.values.at(bak), *c.backup) << "the damaged value never becomes the good copy";
            // Loaded here means recovery wrote the good text back under the main key without
            // waiting for a commit.
            Opened again(shelf);
            EXPECT_EQ(again.store.Outcome(), WebStore::OpenOutcome::Loaded) << "the value is good again at once";
            EXPECT_EQ(again.store.GetInt("level_current", 0), c.level);
        }
    }
}

TEST(WebStore, SecondDamageNeverOverwritesTheFirstSetAside) {
    MapShelf shelf;
    shelf.values[WebStore::Key] = kDamaged;
    shelf.values[std::string(WebStore::Key) + ".damaged-20261224T203100Z"] = "earlier";
    Opened o(shelf);
    EXPECT_EQ(shelf.values.at(std::string(WebStore::Key) + ".damaged-20261224T203100Z"), "earlier");
    // The stamp is the same, so the name is taken and the new copy gets the suffix -2.
    EXPECT_EQ(shelf.values.at(std::string(WebStore::Key) + ".damaged-20261224T203100Z-2"), kDamaged);
}

TEST(WebStore, FailedSaveKeepsValuesSaysSoOnceAndSavesAtTheNextChange) {
    MapShelf shelf;
    shelf.values[WebStore::Key] = kGood;
    Opened o(shelf);
    // Set only after opening, so the one line counted below comes from the two failed commits.
    shelf.full = true;
    o.store.SetInt("level_current", 8);
    o.store.Commit();
    o.store.SetInt("coin_current", 3);
    o.store.Commit();
    EXPECT_EQ(o.lines.size(), 1u);
    EXPECT_EQ(o.store.GetInt("level_current", 0), 8);
    EXPECT_EQ(shelf.values.at(WebStore::Key), kGood) << "the stored value is the last good one";
    shelf.full = false;
    o.store.SetInt("coin_current", 3);  // unchanged value, but the store still owes a save
    o.store.Commit();
    ASSERT_EQ(o.lines.size(), 2u);
    EXPECT_NE(o.lines[1].find("saved again"), std::string::npos);
    Opened back(shelf);
    EXPECT_EQ(back.store.GetInt("level_current", 0), 8);
    EXPECT_EQ(back.store.GetInt("coin_current", 0), 3);
}
