#pragma once
#include <ostream>
#include <string>

// The commands of frostline-levels. Each writes its report to out and returns the exit status:
// 0 success, 1 the levels are not as they should be, 2 a file could not be read or written.
// Solve, whose report is the solution, writes what keeps it from one to err.
class LevelTool {
public:
    static int Check(const std::string& resourcesDir, std::ostream& out);
    static int Solve(const std::string& file, std::ostream& out, std::ostream& err);
    // perLevel adds one line per level before the per-pack table.
    static int Stats(const std::string& resourcesDir, int playouts, std::ostream& out, bool perLevel = false);
    static int Pack(const std::string& resourcesDir, std::ostream& out);
};
