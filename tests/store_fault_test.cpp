// The store over a disk that fails: every kind of file operation failing once or from then on, and
// the power cut between any two operations of a write.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/FileStore.h"
#include "store_memory_disk.h"

using engine::FileStore;
using testing::HasSubstr;
using Op = MemoryDisk::Op;

namespace {

const char* const file = "/saves/prefs.json";

struct Logged {
    std::vector<std::string> lines;
    FileStore::LogSink Sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

// One frame's writes of the game: two keys that must land together.
void WriteFrame(FileStore& store, int coins) {
    store.SetInt("coin_current", coins);
    store.SetString("TIME_QUEST", "frame " + std::to_string(coins));
    store.Commit();
}

// Both keys from the same frame, and that frame one of `allowed`.
void ExpectOneOf(FileStore& store, std::vector<int> allowed, const std::string& where) {
    const int coins = store.GetInt("coin_current", -1);
    EXPECT_THAT(allowed, testing::Contains(coins)) << where;
    EXPECT_EQ(store.GetString("TIME_QUEST", ""), "frame " + std::to_string(coins)) << where << ": a mix";
    EXPECT_NE(store.Outcome(), FileStore::OpenOutcome::StartedEmpty) << where;
}

// A disk with two frames written: frame 1 is the previous copy, frame 2 the file.
void Prepare(MemoryDisk& disk) {
    FileStore store(file, [](const std::string&) {}, disk);
    store.SetDeferred(true);
    WriteFrame(store, 1);
    WriteFrame(store, 2);
}

struct FaultCase {
    const char* name;
    MemoryDisk::Fault fault;
    const char* logged;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.name; }

}  // namespace

class StoreDiskFault : public testing::TestWithParam<FaultCase> {};

// A write that fails keeps the values in memory, says so once, and the game's later writes go on;
// a fault that passes is followed by a good write. Reopening always gives one whole frame.
TEST_P(StoreDiskFault, ReopeningGivesTheOldOrTheNewFrameAndTheFailureIsLoggedOnce) {
    const FaultCase& c = GetParam();
    MemoryDisk disk;
    Prepare(disk);
    Logged logs;
    FileStore store(file, logs.Sink(), disk);
    store.SetDeferred(true);
    disk.Arm(c.fault);
    WriteFrame(store, 3);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_THAT(logs.lines[0], HasSubstr(c.logged));
    EXPECT_THAT(logs.lines[0], HasSubstr("the values stay in memory"));
    EXPECT_TRUE(store.Unsaved());
    {
        FileStore reopened(file, [](const std::string&) {}, disk);
        ExpectOneOf(reopened, {2, 3}, "after the failed write");
    }

    WriteFrame(store, 4);  // the game goes on
    EXPECT_EQ(store.GetInt("coin_current", 0), 4);
    if (c.fault.always) {
        EXPECT_EQ(logs.lines.size(), 1u) << "one line for a run of failures";
        EXPECT_TRUE(store.Unsaved());
        disk.Disarm();
    } else {
        ASSERT_EQ(logs.lines.size(), 2u);
        EXPECT_THAT(logs.lines[1], HasSubstr("is saved again"));
        EXPECT_FALSE(store.Unsaved());
    }
    FileStore reopened(file, [](const std::string&) {}, disk);
    ExpectOneOf(reopened, c.fault.always ? std::vector<int>{2, 3} : std::vector<int>{4}, "after the next frame");
}

INSTANTIATE_TEST_SUITE_P(
    Store, StoreDiskFault,
    testing::Values(FaultCase{"CreateOnce", {Op::Create, 1, false}, "cannot create /saves/prefs.json.tmp"},
                    FaultCase{"CreateAlways", {Op::Create, 1, true, ENOSPC}, "No space left on device"},
                    FaultCase{"WriteOnce", {Op::Write, 1, false}, "cannot write /saves/prefs.json.tmp"},
                    FaultCase{"WriteMidwayAlways", {Op::Write, 2, true, ENOSPC}, "cannot write"},
                    FaultCase{"FlushFileOnce", {Op::Sync, 1, false}, "cannot flush /saves/prefs.json.tmp"},
                    FaultCase{"FlushFileAlways", {Op::Sync, 1, true}, "cannot flush /saves/prefs.json.tmp"},
                    FaultCase{"FlushFolderOnce", {Op::Sync, 2, false}, "cannot flush folder /saves"},
                    FaultCase{"KeepCopyOnce", {Op::Rename, 1, false}, "cannot keep the previous copy"},
                    FaultCase{"KeepCopyAlways", {Op::Rename, 1, true}, "cannot keep the previous copy"},
                    FaultCase{"ReplaceOnce", {Op::Rename, 2, false}, "cannot replace /saves/prefs.json"},
                    FaultCase{"ReplaceAlways", {Op::Rename, 2, true, EACCES}, "Permission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

// The power goes after each mutating call of a frame's write in turn; what was not yet durable is
// gone, and what is left is the frame before or the frame written, never a mix nor an empty store.
TEST(StorePowerLoss, EveryCutLeavesTheFrameBeforeOrTheFrameWritten) {
    int calls = 0;
    {
        MemoryDisk disk;
        Prepare(disk);
        FileStore store(file, [](const std::string&) {}, disk);
        store.SetDeferred(true);
        const int before = disk.Mutations();
        WriteFrame(store, 3);
        calls = disk.Mutations() - before;
    }
    ASSERT_GE(calls, 6) << "create, writes, flush, close, two renames, folder flush";
    int sawOld = 0, sawNew = 0;
    for (int cut = 0; cut <= calls; ++cut) {
        MemoryDisk disk;
        Prepare(disk);
        {
            FileStore store(file, [](const std::string&) {}, disk);
            store.SetDeferred(true);
            disk.CutAfter(cut);
            WriteFrame(store, 3);
            disk.PowerLoss();
        }  // the store's last-chance write at exit never reaches the disk that was lost
        disk.Reboot();
        FileStore reopened(file, [](const std::string&) {}, disk);
        ExpectOneOf(reopened, {2, 3}, "cut after " + std::to_string(cut) + " calls");
        (reopened.GetInt("coin_current", 0) == 3 ? sawNew : sawOld)++;
    }
    EXPECT_GT(sawOld, 0);
    EXPECT_EQ(sawNew, 1) << "only the last call, the folder's flush, makes the new frame durable";
}

// Deferred writes of a frame that never reached its commit are lost with the power, nothing else.
TEST(StorePowerLoss, WritesNotYetCommittedAreDropped) {
    MemoryDisk disk;
    Prepare(disk);
    {
        FileStore store(file, [](const std::string&) {}, disk);
        store.SetDeferred(true);
        store.SetInt("coin_current", 9);
        store.Flush();
        EXPECT_TRUE(store.Unsaved());
        disk.PowerLoss();
    }
    disk.Reboot();
    FileStore reopened(file, [](const std::string&) {}, disk);
    EXPECT_EQ(reopened.Outcome(), FileStore::OpenOutcome::Loaded);
    ExpectOneOf(reopened, {2}, "uncommitted frame");
}

// A file that cannot be read at one opening is set aside like a damaged one: the previous copy is
// used, and nothing is deleted.
TEST(StoreDiskFault, AFileThatCannotBeOpenedOnceFallsBackToThePreviousCopy) {
    MemoryDisk disk;
    Prepare(disk);
    disk.Arm({Op::Read, 1, false});
    Logged logs;
    FileStore store(file, logs.Sink(), disk);
    EXPECT_EQ(store.Outcome(), FileStore::OpenOutcome::RecoveredBackup);
    ExpectOneOf(store, {1}, "read fault");
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_THAT(logs.lines[0], HasSubstr("cannot be opened"));
    EXPECT_THAT(logs.lines[0], HasSubstr("set aside as /saves/prefs.json.damaged-"));
}
