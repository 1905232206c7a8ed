#pragma once
// The page's local storage as the store's shelf.
#include "backends/web/WebStore.h"

namespace backends {

class LocalShelf : public TextShelf {
public:
    std::optional<std::string> Get(const std::string& key) const override;
    bool Set(const std::string& key, const std::string& text) override;
    bool Replace(const std::string& key, const std::string& backup, const std::string& text) override;
};

// Appends lines to a list kept in local storage under key, keeping only the newest `keep`.
void AppendBounded(const std::string& key, const std::string& lines, int keep);

}  // namespace backends
