#pragma once

#include <filesystem>
#include <string>

#include "art/paint/Catalog.h"

namespace art {

// One review sheet: every picture, labelled, over the background the game shows it on.
class ContactSheet {
public:
    // An empty text on success, otherwise the fault and the file.
    static std::string Write(const Catalog& catalog, const std::filesystem::path& file);
};

} // namespace art
