/*
 * Finds an extra by its exact key; if a key was added twice, the first value wins.
 */
#include "services/AdRequest.h"

std::optional<std::string> AdRequest::Extra(const std::string& key) const {
    for (const auto& [k, v] : extras)
        if (k == key) return v;
    return std::nullopt;
}
