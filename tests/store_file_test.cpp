/*
 * Runs the key-value store against real files in a temporary folder. One set of tests holds the
 * memory store and the file store to the same behaviour through their shared interface. The rest
 * follow the file store's life on disk: a write moves the old file to .bak, an opening falls back
 * to that copy when the file is damaged or gone, and damaged files are renamed rather than lost.
 * Most scenarios plant or spoil files, open a store, then check its outcome, its values, the log
 * lines and what the folder holds.
 */
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/FileStore.h"
#include "engine/MemoryStore.h"
#include "engine/StoreFormat.h"
#include "store_temp_folder.h"

namespace fs = std::filesystem;
using engine::FileStore;
using testing::HasSubstr;

namespace {

// The suffix is part of the prefix match, so asking for prefs.json does not also count
// prefs.json.bak.damaged- files. The directory gives its entries in no fixed order, so callers
// must not rely on which copy comes first.
std::vector<fs::path> DamagedCopies(const fs::path& folder, const std::string& of) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(of + ".damaged-")) found.push_back(entry.path());
    return found;
}

struct LogLines {
    std::vector<std::string> lines;
    FileStore::LogSink Sink() {
        // The sink captures this object's address, so a LogLines must outlive the store that logs
        // into it and must not be moved meanwhile.
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

// Planted as the .bak file; ExpectGoodCopyValues checks these same three values, so the two change
// together.
const std::string goodCopy = R"({"int": {"level_current": 7, "coin_current": 3}, "string": {"sound": "ON"}})";

void ExpectGoodCopyValues(const engine::KeyValueStore& store) {
    EXPECT_EQ(store.GetInt("level_current", -1), 7);
    EXPECT_EQ(store.GetInt("coin_current", -1), 3);
    EXPECT_EQ(store.GetString("sound", ""), "ON");
}

}  // namespace

// The same promises from both stores.
class StoreSemantics : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "memory") store = std::make_unique<engine::MemoryStore>();
        else store = std::make_unique<FileStore>(folder / "prefs.json", logs.Sink());
    }
    // Members are destroyed in reverse order, so the store goes first, while the log it writes to
    // and the folder its file lives in still exist. Moving store above them would break that.
    TempFolder folder;
    LogLines logs;
    std::unique_ptr<engine::KeyValueStore> store;
};

TEST_P(StoreSemantics, MissingKeysReadAsTheCallersDefault) {
    EXPECT_EQ(store->GetInt("hint", 5), 5);
    EXPECT_EQ(store->GetString("sound", "OFF"), "OFF");
    EXPECT_FALSE(store->HasKey("hint"));
}

TEST_P(StoreSemantics, ValuesRoundTripAtTheirLimits) {
    // The default of 42 used when reading back is none of these values, so a lost key cannot pass
    // for a stored one.
    const std::vector<std::pair<std::string, int>> ints = {{"min", INT_MIN}, {"max", INT_MAX}, {"zero", 0}, {"neg", -1}};
    for (const auto& [key, value] : ints) store->SetInt(key, value);
    store->SetString("empty", "");
    // Quotes and a newline need escaping in JSON and the accented letters take several bytes each,
    // so this text shows whether the file store brings back exactly what it was given.
    store->SetString("texts", "Ünïcode \"quoted\"\n<size=25>");
    for (const auto& [key, value] : ints) EXPECT_EQ(store->GetInt(key, 42), value) << key;
    // An empty text is a stored value, not a missing key, so the caller's default must not replace
    // it.
    EXPECT_EQ(store->GetString("empty", "x"), "");
    EXPECT_EQ(store->GetString("texts", ""), "Ünïcode \"quoted\"\n<size=25>");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->Ints().size(), 4u);
    EXPECT_EQ(store->Strings().size(), 2u);
}

TEST_P(StoreSemantics, AKeyHoldsOneKindAtATime) {
    store->SetInt("k", 3);
    store->SetString("k", "three");
    // Setting the text removed the integer under the same key, so the integer read falls back to
    // the default. The opposite direction is checked next. A file holding a key as both kinds is
    // rejected as damaged, so a store that kept both would write a file it cannot load.
    EXPECT_EQ(store->GetInt("k", -1), -1);
    EXPECT_EQ(store->GetString("k", ""), "three");
    store->SetInt("k", 4);
    EXPECT_EQ(store->GetString("k", "none"), "none");
    EXPECT_EQ(store->Ints(), (std::map<std::string, int>{{"k", 4}}));
    EXPECT_TRUE(store->Strings().empty());
}

INSTANTIATE_TEST_SUITE_P(Store, StoreSemantics, testing::Values("memory", "file"));

TEST(FileStore, EveryWriteIsOnDiskAsReadableJsonWithThePreviousCopyKept) {
    TempFolder folder;
    LogLines logs;
    {
        FileStore store(folder / "prefs.json", logs.Sink());
        EXPECT_EQ(store.Outcome(), FileStore::OpenOutcome::Fresh);
        store.SetInt("level_current", 1);
        store.SetString("sound", "ON");
        store.SetInt("level_current", 2);
        // Not yet destroyed or flushed: the file must already hold the last write.
        auto now = nlohmann::json::parse(ReadAll(folder / "prefs.json"));
        EXPECT_EQ(now, nlohmann::json::parse(R"({"int": {"level_current": 2}, "string": {"sound": "ON"}})"));
        // The third write moved the file left by the second one to .bak, which is why the copy
        // still has level 1.
        auto before = nlohmann::json::parse(ReadAll(folder / "prefs.json.bak"));
        EXPECT_EQ(before["int"]["level_current"], 1);
        // An unchanged value writes nothing, so the previous copy stays one change behind.
        store.SetInt("level_current", 2);
        // Had the repeated value been written, the file with level 2 would have become the copy,
        // and the only older state would be gone.
        EXPECT_EQ(nlohmann::json::parse(ReadAll(folder / "prefs.json.bak"))["int"]["level_current"], 1);
    }
    FileStore reopened(folder / "prefs.json", logs.Sink());
    EXPECT_EQ(reopened.Outcome(), FileStore::OpenOutcome::Loaded);
    EXPECT_EQ(reopened.GetInt("level_current", 0), 2);
    EXPECT_EQ(reopened.GetString("sound", ""), "ON");
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
    EXPECT_TRUE(logs.lines.empty());
}

TEST(FileStore, TruncatedStoreLoadsThePreviousGoodValuesAndIsSetAside) {
    TempFolder folder;
    const fs::path file = folder / "prefs.json";
    {
        FileStore store(file);
        store.SetInt("level_current", 10);
        store.SetInt("coin_current", 4);
        // Three changes make three writes: {10}, {10, 4}, {11, 4}. The file ends with level 11 and
        // the copy with level 10 and 4 coins, which is what recovery must return.
        store.SetInt("level_current", 11);
    }
    const std::string whole = ReadAll(file);
    // Half of the text lacks the closing braces, so it cannot parse as JSON whatever the exact
    // layout of the file.
    const std::string cut = whole.substr(0, whole.size() / 2);
    WriteAll(file, cut);

    LogLines logs;
    FileStore store(file, logs.Sink());
    EXPECT_EQ(store.Outcome(), FileStore::OpenOutcome::RecoveredBackup);
    EXPECT_EQ(store.GetInt("level_current", 0), 10);
    EXPECT_EQ(store.GetInt("coin_current", 0), 4);
    auto damaged = DamagedCopies(folder.path, "prefs.json");
    ASSERT_EQ(damaged.size(), 1u);
    // The damaged file is kept byte for byte, so its contents can still be examined or rescued by
    // hand.
    EXPECT_EQ(ReadAll(damaged[0]), cut);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_THAT(logs.lines[0], HasSubstr(file.string() + " is damaged"));
    EXPECT_THAT(logs.lines[0], HasSubstr("parse error at line"));
    EXPECT_THAT(logs.lines[0], HasSubstr(damaged[0].string()));
    EXPECT_THAT(logs.lines[0], HasSubstr("loaded the last good copy " + file.string() + ".bak"));

    // The recovered values are the file again: the next open needs no recovery.
    FileStore again(file, logs.Sink());
    // The first recovering store is still open here, so the good values must have been written
    // back during its opening, not at its destruction.
    EXPECT_EQ(again.Outcome(), FileStore::OpenOutcome::Loaded);
    EXPECT_EQ(again.GetInt("level_current", 0), 10);
    EXPECT_EQ(logs.lines.size(), 1u);
}

struct DamagedCase {
    std::string name;
    std::string text;
    std::string fault;
    friend void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }
};

class DamagedStore : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedStore, IsSetAsideAndTheLastGoodCopyLoads) {
    TempFolder folder;
    const fs::path file = folder / "prefs.json";
    // Both files are in place before the opening, so the good copy is available and only the main
    // file's text decides the case.
    WriteAll(file, GetParam().text);
    WriteAll(folder / "prefs.json.bak", goodCopy);
    LogLines logs;
    FileStore store(file, logs.Sink());
    EXPECT_EQ(store.Outcome(), FileStore::OpenOutcome::RecoveredBackup);
    ExpectGoodCopyValues(store);
    auto damaged = DamagedCopies(folder.path, "prefs.json");
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(ReadAll(damaged[0]), GetParam().text);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_THAT(logs.lines[0], HasSubstr(file.string()));
    EXPECT_THAT(logs.lines[0], HasSubstr(GetParam().fault));
}

// Several of these are valid JSON and fail only on the rules of the format. 2147483648 and
// -2147483649 lie one past each end of a 32-bit int, and must be refused rather than wrapped to
// another number. A misspelt section name is refused as well, since skipping it would silently
// drop its values.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedStore,
    testing::Values(
        DamagedCase{"Empty", "", "the file is empty"},
        DamagedCase{"NotJson", "level_current=7", "syntax error"},
        DamagedCase{"TopLevelArray", "[1, 2]", "the top level is not an object"},
        DamagedCase{"TextWhereIntsGo", R"({"int": {"coin_current": "25"}})", "\"coin_current\" is not an integer"},
        DamagedCase{"FractionWhereIntsGo", R"({"int": {"hint": 1.5}})", "\"hint\" is not an integer"},
        DamagedCase{"BeyondInt32", R"({"int": {"hint": 2147483648}})", "out of the 32-bit range"},
        DamagedCase{"BelowInt32", R"({"int": {"hint": -2147483649}})", "out of the 32-bit range"},
        DamagedCase{"NumberWhereTextsGo", R"({"string": {"sound": 1}})", "\"sound\" is not a text"},
        DamagedCase{"SectionNotObject", R"({"int": [1]})", "\"int\" is not an object"},
        DamagedCase{"UnknownSection", R"({"int": {}, "strings": {}})", "unknown section \"strings\""},
        DamagedCase{"BothKinds", R"({"int": {"k": 1}, "string": {"k": "1"}})", "both as int and as string"}),
    [](const auto& info) { return info.param.name; });

TEST(FileStore, BothCopiesDamagedAreSetAsideAndTheStoreStartsEmpty) {
    TempFolder folder;
    const fs::path file = folder / "prefs.json";
    WriteAll(file, "{\"int\": {");
    // This copy parses as JSON but has a text where an integer belongs, so the copy must pass the
    // same checks as the file.
    WriteAll(folder / "prefs.json.bak", R"({"int": {"coin_current": "many"}})");
    LogLines logs;
    {
        FileStore store(file, logs.Sink());
        EXPECT_EQ(store.Outcome(), FileStore::OpenOutcome::StartedEmpty);
        EXPECT_TRUE(store.Ints().empty());
        // Both faults are told in a single log line, which the three checks below take apart.
        ASSERT_EQ(logs.lines.size(), 1u);
        EXPECT_THAT(logs.lines[0], HasSubstr(file.string() + " is damaged"));
        EXPECT_THAT(logs.lines[0], HasSubstr(file.string() + ".bak is damaged too"));
        EXPECT_THAT(logs.lines[0], HasSubstr("starting with an empty store"));
        EXPECT_EQ(DamagedCopies(folder.path, "prefs.json").size(), 1u);
        EXPECT_EQ(DamagedCopies(folder.path, "prefs.json.bak").size(), 1u);
        // A store that started empty must still save normally; the reopening below proves it.
        store.SetInt("hint", 5);
    }
    FileStore reopened(file, logs.Sink());
    EXPECT_EQ(reopened.GetInt("hint", 0), 5);
}

TEST(FileStore, DamagedStoreWithoutACopyStartsEmptyAndSaysSo) {
    TempFolder folder;
    WriteAll(folder / "prefs.json", "garbage");
    LogLines logs;
    FileStore store(folder / "prefs.json", logs.Sink());
    EXPECT_EQ(store.Outcome(), FileStore::OpenOutcome::StartedEmpty);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_THAT(logs.lines[0], HasSubstr("there is no previous copy"));
    EXPECT_EQ(DamagedCopies(folder.path, "prefs.json").size(), 1u);
}

TEST(FileStore, ALaterDamagedFileNeverReplacesAnEarlierOneSetAside) {
    TempFolder folder;
    // The two openings follow each other at once, so the second name must differ from the first
    // even with almost no time between them.
    for (const char* text : {"first", "second"}) {
        WriteAll(folder / "prefs.json", text);
        FileStore store(folder / "prefs.json", [](const std::string&) {});
    }
    auto damaged = DamagedCopies(folder.path, "prefs.json");
    ASSERT_EQ(damaged.size(), 2u);
    // Only inequality is checked because the order of the found files is not fixed. Equal contents
    // would mean one text was lost.
    EXPECT_NE(ReadAll(damaged[0]), ReadAll(damaged[1]));
}

TEST(FileStore, InterruptedWriteWithTheFileMissingLoadsThePreviousCopy) {
    TempFolder folder;
    WriteAll(folder / "prefs.json.bak", goodCopy);
    // The temporary file is cut short on purpose: it must neither be loaded nor left behind, and
    // the values have to come from .bak.
    WriteAll(folder / "prefs.json.tmp", "{\"int\": {\"level_cur");
    LogLines logs;
    FileStore store(folder / "prefs.json", logs.Sink());
    EXPECT_EQ(store.Outcome(), FileStore::OpenOutcome::RecoveredBackup);
    ExpectGoodCopyValues(store);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_THAT(logs.lines[0], HasSubstr("missing after an interrupted write"));
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
    // A missing file is not a damaged one, so nothing is set aside even though the outcome is a
    // recovery.
    EXPECT_TRUE(DamagedCopies(folder.path, "prefs.json").empty());
}

// The folder disappears under an open store (a removed disk, a full or read-only one fails alike).
TEST(FileStore, FailedWritesKeepTheValuesAndAreRetried) {
    TempFolder folder;
    const fs::path saves = folder / "saves";
    const fs::path file = saves / "prefs.json";
    LogLines logs;
    FileStore store(file, logs.Sink());
    store.SetInt("coin_current", 1);
    fs::rename(saves, folder / "elsewhere");
    // A plain file under the folder's name makes creating the temporary file fail even if the
    // store tries to make the folder again, and unlike removed permissions it also stops a test
    // run as root.
    WriteAll(saves, "a file where the folder was");

    store.SetInt("coin_current", 2);
    store.SetString("sound", "OFF");
    EXPECT_EQ(store.GetInt("coin_current", 0), 2);
    EXPECT_EQ(store.GetString("sound", ""), "OFF");
    EXPECT_TRUE(store.Unsaved());
    // Both sets above fail, but only the first is logged, so a disk that stays broken does not
    // fill the log with a line per write.
    ASSERT_EQ(logs.lines.size(), 1u) << "one line for a run of failures";
    EXPECT_THAT(logs.lines[0], HasSubstr("cannot create " + file.string() + ".tmp"));
    EXPECT_THAT(logs.lines[0], HasSubstr("the values stay in memory"));

    fs::remove(saves);
    // After the removal there is no saves folder at all, so this flush succeeds only if the store
    // creates it again. No value is set here: the flush itself retries what the earlier writes
    // could not save.
    store.Flush();
    EXPECT_FALSE(store.Unsaved());
    ASSERT_EQ(logs.lines.size(), 2u);
    EXPECT_THAT(logs.lines[1], HasSubstr("saved again"));
    FileStore reopened(file, logs.Sink());
    EXPECT_EQ(reopened.GetInt("coin_current", 0), 2);
    EXPECT_EQ(reopened.GetString("sound", ""), "OFF");
}

TEST(FileStore, DefaultFolderFollowsXdg) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The value is copied because the setenv calls below may invalidate the pointer from getenv.
    const std::string savedValue = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(FileStore::DefaultFolder(), fs::path("/data/home/frostline"));
    // The XDG rules require absolute paths, so a relative one counts as unset and the folder under
    // HOME is used.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // Gives HOME a value where the environment has none, since the expected path below is built
    // from it.
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(FileStore::DefaultFolder(), fs::path(std::getenv("HOME")) / ".local/share/frostline");
    // The environment belongs to the whole process, so later tests would see the changed value. An
    // unset variable is removed again, not left as an empty text.
    if (saved) setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}
