#pragma once
#include <string>

#include "board/Result.h"

// Whole-file text I/O with errors that name the file.
class TextFile {
public:
    static Result<std::string> Read(const std::string& path);
    // Writes beside the target and renames over it, so a reader never sees half a file.
    static Status Write(const std::string& path, const std::string& text);
};
