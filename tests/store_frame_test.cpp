// The store deferred to the end of the frame: one synced write per frame however many keys the frame
// wrote, nothing lost at a dump, at exit or when the store goes away.
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "backends/headless/HeadlessBackend.h"
#include "engine/App.h"
#include "engine/FileStore.h"
#include "store_temp_folder.h"

namespace fs = std::filesystem;
using engine::FileStore;

namespace {

// Handed to each store whose messages a test does not look at; the failed-commit test passes a
// recording callback instead.
void SilentLog(const std::string&) {}

// What a reopened store finds on disk.
int OnDisk(const fs::path& file, const std::string& key) { return FileStore(file, SilentLog).GetInt(key, -1); }

// The end of a level: the progress and the quest counter, each followed by a flush as Setting does.
void WriteLevelEnd(FileStore& store, int level) {
    // The values depend on the level, so a call with a new level changes all three keys. Level 2,
    // for example, gives 2, 20 and "frame 2".
    store.SetInt("level_current", level);
    store.Flush();
    store.SetInt("QUESTLEVEL", level * 10);
    store.Flush();
    // No flush follows this last change, so in deferred mode the commit has to pick it up without
    // being asked.
    store.SetString("TIME_QUEST", "frame " + std::to_string(level));
}

// Plays three kinds of frame in turn: one with changes, one without and another with changes. The
// write count goes 0, 1, 1, 2.
TEST(FileStoreDeferred, OneFramesWritesBecomeOneReplaceOnWriteAtTheCommit) {
    TempFolder folder;
    const fs::path file = folder / "prefs.json";
    FileStore store(file, SilentLog);
    store.SetDeferred(true);

    WriteLevelEnd(store, 1);
    EXPECT_EQ(store.Writes(), 0);
    EXPECT_FALSE(fs::exists(file)) << "nothing is written inside the frame";
    EXPECT_TRUE(store.Unsaved());
    EXPECT_EQ(store.GetInt("level_current", -1), 1) << "reads see the frame's writes at once";

    store.Commit();
    EXPECT_EQ(store.Writes(), 1);
    EXPECT_FALSE(store.Unsaved());
    EXPECT_FALSE(fs::exists(store.BackupFile())) << "one write: no earlier copy to keep";
    // OnDisk opens a second store on the same file, so the answer comes from the disk and not from
    // the memory of the store under test.
    EXPECT_EQ(OnDisk(file, "level_current"), 1);
    EXPECT_EQ(OnDisk(file, "QUESTLEVEL"), 10);
    EXPECT_EQ(FileStore(file, SilentLog).GetString("TIME_QUEST", ""), "frame 1");

    // Nothing has changed since the last commit, so this one must not write.
    store.Commit();
    store.SetInt("level_current", 1);  // unchanged value
    store.Flush();
    store.Commit();
    EXPECT_EQ(store.Writes(), 1) << "a frame without changes writes nothing";

    WriteLevelEnd(store, 2);
    store.Commit();
    EXPECT_EQ(store.Writes(), 2);
    EXPECT_EQ(OnDisk(file, "QUESTLEVEL"), 20);
    // Three separate writes in the second frame would fail here: by the last of them the copy
    // would already hold 20.
    EXPECT_EQ(OnDisk(store.BackupFile(), "QUESTLEVEL"), 10) << "the copy is the previous frame's whole state";
}

// The counterpart without SetDeferred. Three sets and two flushes count 3 writes, one for each
// changed key; a count of 5 would mean that a flush rewrites a store with nothing unsaved.
TEST(FileStoreDeferred, ImmediateModeStillWritesEachChangeAndEachFlush) {
    TempFolder folder;
    FileStore store(folder / "prefs.json", SilentLog);
    EXPECT_FALSE(store.Deferred());
    WriteLevelEnd(store, 1);
    EXPECT_EQ(store.Writes(), 3);
    EXPECT_EQ(OnDisk(folder / "prefs.json", "QUESTLEVEL"), 10);
}

TEST(FileStoreDeferred, DestroyingTheStoreWritesWhatIsPending) {
    TempFolder folder;
    {
        // The inner scope ends the store before the file is read. Commit is not called here, so
        // only the destructor can have written the values.
        FileStore store(folder / "prefs.json", SilentLog);
        store.SetDeferred(true);
        WriteLevelEnd(store, 3);
    }
    EXPECT_EQ(OnDisk(folder / "prefs.json", "level_current"), 3);
    EXPECT_EQ(OnDisk(folder / "prefs.json", "QUESTLEVEL"), 30);
}

TEST(FileStoreDeferred, AFailedCommitIsRetriedAtTheNextFlushNotEveryFrame) {
    TempFolder folder;
    const fs::path saves = folder / "saves";
    std::vector<std::string> lines;
    // The callback keeps a reference to lines, which is declared before the store and so outlives
    // it, even if the destructor logs.
    FileStore store(saves / "prefs.json", [&lines](const std::string& line) { lines.push_back(line); });
    store.SetDeferred(true);
    // A plain file at the folder's path keeps prefs.json from being created below it. Unlike
    // permission bits, this also stops a root user. It is put there after the store was opened, so
    // the commit is the step that meets it.
    WriteAll(saves, "a file where the folder was");

    store.SetInt("coin_current", 4);
    store.Commit();
    // The second commit makes no new attempt: the count stays at 1, which shows that failed writes
    // are counted too, and there is one log line rather than one per frame. The value stays
    // unsaved.
    store.Commit();
    EXPECT_EQ(store.Writes(), 1);
    EXPECT_TRUE(store.Unsaved());
    ASSERT_EQ(lines.size(), 1u);

    // This removes the blocking file but makes no folder, so the coming commit has to create it.
    fs::remove(saves);
    // The flush only allows a new attempt. The commit after it makes that attempt and takes the
    // count from 1 to 2.
    store.Flush();
    EXPECT_EQ(store.Writes(), 1) << "a deferred flush waits for the frame's commit";
    store.Commit();
    EXPECT_EQ(store.Writes(), 2);
    EXPECT_FALSE(store.Unsaved());
    EXPECT_EQ(OnDisk(saves / "prefs.json", "coin_current"), 4);
}

// A script's setint is followed by no frame before its dump: the dump itself makes it durable.
TEST(FileStoreDeferred, AScriptDumpFindsTheScriptsWritesOnDisk) {
    TempFolder folder;
    const fs::path file = folder / "prefs.json";
    FileStore store(file, SilentLog);
    store.SetDeferred(true);
    backends::HeadlessBackend backend(FL_TEST_DATA_DIR, 720, 1280);
    engine::App app(backend.Parts());
    backend.Attach(app);
    // An empty scene is enough, as the script presses nothing on the screen.
    app.RegisterScene("Screen", [](engine::App&, engine::Node&) {});
    app.LoadSceneAsync("Screen");
    app::ScriptRunner runner(app, backend, store, nullptr);
    Result<app::Script> parsed =
        app::ParseScript("frames 1\nsetint coin_current 9\ndump " + (folder / "state.json").string() + "\n", "t.txt");
    ASSERT_TRUE(parsed) << parsed.Error();
    std::string error;
    ASSERT_TRUE(runner.Run(parsed.Value(), "t.txt", error)) << error;
    // The store is still alive here, so its destructor cannot be what put the 9 on disk.
    EXPECT_EQ(OnDisk(file, "coin_current"), 9);
}

// Runs the built program through the shell and returns its exit code, or -1 if it did not exit
// normally. The save folder is quoted here, but args goes in as it is, so callers quote the paths
// inside it.
int RunHeadless(const fs::path& saveDir, const std::string& args) {
    const std::string command = std::string(FL_BIN_DIR) + "/frostline --headless --save-dir '" + saveDir.string() +
                                "' " + args + " >/dev/null 2>&1";
    // The result is a wait status, not an exit code: on Linux an exit with 2 comes back as 512,
    // hence the macros below.
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The first run writes six keys in one frame; the run then ends.
TEST(FileStoreDeferred, AProgramRunLeavesItsWritesInPrefsJson) {
    TempFolder folder;
    const fs::path saves = folder / "save";
    ASSERT_EQ(RunHeadless(saves, "--frames 3"), 0);
    EXPECT_FALSE(fs::exists(saves / "prefs.json.bak")) << "the first run's keys went to disk in one write";
    FileStore first(saves / "prefs.json", SilentLog);
    // The outcome is checked first, so that a file that could not be loaded shows up as such. The
    // defaults below, -1 and empty text, differ from the expected values, so a missing key fails
    // too.
    EXPECT_EQ(first.Outcome(), FileStore::OpenOutcome::Loaded);
    EXPECT_EQ(first.GetInt("first_app", -1), 1);
    EXPECT_EQ(first.GetInt("hint", -1), 5);
    EXPECT_EQ(first.GetInt("help_game", -1), 1);
    EXPECT_EQ(first.GetString("sound", ""), "ON");
    EXPECT_EQ(first.GetString("music", ""), "ON");

    const fs::path script = folder / "run.txt";
    // The script has no dump line, so both writes must have reached the disk by the time the
    // program ends.
    WriteAll(script, "setint coin_current 77\nsetstr sound OFF\n");
    ASSERT_EQ(RunHeadless(saves, "--script '" + script.string() + "'"), 0);
    // A new store is opened because the first one was loaded before the second run.
    FileStore second(saves / "prefs.json", SilentLog);
    EXPECT_EQ(second.GetInt("coin_current", -1), 77);
    EXPECT_EQ(second.GetString("sound", ""), "OFF");
    EXPECT_EQ(second.GetInt("hint", -1), 5) << "kept from the first run";
}

}  // namespace
