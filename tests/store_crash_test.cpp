// Kills a process that writes the store in a loop, at random moments, and demands after every
// kill a store that loads cleanly with the last or the one-before-last value written.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/FileStore.h"
#include "store_temp_folder.h"

// POSIX leaves this declaration to the program; it is handed to posix_spawn so the child runs with
// the test's own environment.
extern char** environ;

namespace {

using engine::FileStore;

// A started child and the read end of the pipe on its standard output. A pid of -1 means nothing
// was started; the caller reaps the process and closes output.
struct Writer {
    pid_t pid = -1;
    int output = -1;
};

Writer StartWriter(const std::string& storeFile) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the child in the order added, so the write end must become standard
    // output before its original descriptor is closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string program = std::string(FL_BIN_DIR) + "/store_writer";
    char* args[] = {program.data(), const_cast<char*>(storeFile.c_str()), nullptr};
    Writer writer;
    if (posix_spawn(&writer.pid, program.c_str(), &actions, nullptr, args, environ) != 0) writer.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, read never reports the end of the pipe, and the final
    // ReadReports after the kill would block forever.
    close(fds[1]);
    writer.output = fds[0];
    return writer;
}

// Reads the writer's reports up to the end of the pipe; the values of the last two lines.
struct Reports {
    long long last = -1;
    int lines = 0;
};

// Blocks in read and keeps an unfinished line in pending for the next call. If "12\n1" arrives and
// then "3\n", the first read records 12 and leaves "1", and the second completes 13. With untilEnd
// false it returns after the first read that completes a line, which may have brought several.
void ReadReports(int fd, Reports& reports, std::string& pending, bool untilEnd) {
    char buffer[4096];
    while (true) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return;
        pending.append(buffer, static_cast<std::size_t>(n));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            reports.last = std::stoll(pending.substr(0, end));
            ++reports.lines;
            pending.erase(0, end + 1);
        }
        if (!untilEnd && reports.lines > 0) return;
    }
}

}  // namespace

TEST(StoreCrash, EveryKillLeavesTheLastOrTheOneBeforeLastValue) {
    constexpr int kills = 300;
    TempFolder folder;
    const auto file = folder / "prefs.json";
    std::chrono::steady_clock::duration writeTime{};
    {
        // Some bulk, so a write takes long enough to be cut in the middle.
        FileStore seed(file);
        seed.SetInt("counter", 0);
        auto begin = std::chrono::steady_clock::now();
        // The average covers a growing store: the first write holds one filler, the last all
        // hundred.
        for (int i = 0; i < 100; ++i) seed.SetString("filler" + std::to_string(i), std::string(40, 'a' + i % 26));
        writeTime = (std::chrono::steady_clock::now() - begin) / 100;
    }
    // Kills spread over about three writes after the writer's first report.
    std::mt19937 random(20261222);
    // With a measured write of 200 microseconds the delay is drawn from 0 to 700, both ends
    // included. The extra 100 keeps a range to draw from when a write rounds down to zero.
    std::uniform_int_distribution<long long> delayMicros(
        0, 3 * std::chrono::duration_cast<std::chrono::microseconds>(writeTime).count() + 100);
    int expectedStart = 0, atLast = 0, atOneBefore = 0, recovered = 0;
    for (int kill = 0; kill < kills; ++kill) {
        Writer writer = StartWriter(file.string());
        ASSERT_GT(writer.pid, 0) << "cannot start store_writer";
        Reports reports;
        std::string pending;
        ReadReports(writer.output, reports, pending, false);  // the writer is in its loop
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(writer.pid, SIGKILL);
        int status = 0;
        waitpid(writer.pid, &status, 0);
        ReadReports(writer.output, reports, pending, true);
        close(writer.output);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself at kill " << kill;
        // Each report must be one above the one before: starting from 40, three lines have to end
        // at 43.
        ASSERT_EQ(reports.last, expectedStart + reports.lines) << "the writer skipped a value";

        std::vector<std::string> logs;
        FileStore store(file, [&](const std::string& line) { logs.push_back(line); });
        ASSERT_NE(store.Outcome(), FileStore::OpenOutcome::StartedEmpty) << "kill " << kill;
        const int value = store.GetInt("counter", -1);
        // A report of 43 with 42 stored is a write cut before it took effect; anything older, or
        // newer than the last report, fails.
        ASSERT_TRUE(value == reports.last || value == reports.last - 1)
            << "kill " << kill << ": stored " << value << ", last written " << reports.last;
        // The counter alone could survive in a partly written store, so all hundred fillers must
        // be there too.
        ASSERT_EQ(store.Strings().size(), 100u) << "kill " << kill;
        for (const auto& line : logs) ASSERT_EQ(line.find("damaged"), std::string::npos) << line;
        atLast += value == reports.last;
        atOneBefore += value != reports.last;
        recovered += store.Outcome() == FileStore::OpenOutcome::RecoveredBackup;
        // The next writer goes on from what the disk kept, not from the last report: after a
        // report of 43 with 42 stored, its first report is 43 again. As the counter starts at 0,
        // this is also the total printed at the end.
        expectedStart = value;
    }
    std::cout << kills << " kills: " << atLast << " after the last write, " << atOneBefore
              << " during it, " << recovered << " between the two renames; " << expectedStart
              << " writes in all; one write takes "
              << std::chrono::duration_cast<std::chrono::microseconds>(writeTime).count() << " us\n";
}
