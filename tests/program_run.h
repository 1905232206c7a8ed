#pragma once
// The real program from a test, headless, in the build's bin/ folder (or any command line): its exit
// status and what it wrote to stdout and stderr.
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace programtest {

struct ProgramRun {
    int status = -1;  // -1 when it could not be started or did not exit normally
    std::string output;
};

// A shell command line, its stderr folded into the output.
inline ProgramRun RunCommand(const std::string& commandLine) {
    const std::string command = commandLine + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

inline ProgramRun RunFrostline(const std::string& arguments) {
    return RunCommand(std::string(FL_BIN_DIR) + "/frostline --headless " + arguments);
}

}  // namespace programtest
