#pragma once
// Picture and clip names become file names under Resources/; a name that could leave its folder is
// refused (names come from the game's own tables, but a player may edit data files).
#include <string>

namespace backends {

inline bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

}  // namespace backends
