#pragma once
#include <string>

#include "rules/Result.h"

// Whole-file text I/O with errors that name the file.
class TextFile {
public:
    static Result<std::string> Read(const std::string& path);
    // Both write a temporary file of their own beside the target first, so a reader never sees half
    // a file and nothing is ever written through a link planted in the folder.
    // Write renames it over the target; WriteNew gives it the target's name only if that name is free.
    static Status Write(const std::string& path, const std::string& text);
    static Status WriteNew(const std::string& path, const std::string& text);
};
