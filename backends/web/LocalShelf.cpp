#include "backends/web/LocalShelf.h"

#include <emscripten.h>

#include <cstdlib>

EM_JS(char*, fl_page_storage_get, (const char* key), {
    const value = Module.fl.storageGet(UTF8ToString(key));
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
});
EM_JS(int, fl_page_storage_set, (const char* key, const char* text),
      { return Module.fl.storageSet(UTF8ToString(key), UTF8ToString(text)) ? 1 : 0; });
// The previous value is copied within the page: brought into the module and back, a save of the
// whole store would cost twice its length in conversions.
EM_JS(int, fl_page_storage_replace, (const char* key, const char* backup, const char* text), {
    const fl = Module.fl, name = UTF8ToString(key), previous = fl.storageGet(name);
    return (previous === null || fl.storageSet(UTF8ToString(backup), previous)) && fl.storageSet(name, UTF8ToString(text)) ? 1 : 0;
});
EM_JS(void, fl_page_storage_append, (const char* key, const char* lines, int keep),
      { Module.fl.storageAppend(UTF8ToString(key), UTF8ToString(lines), keep); });

namespace backends {

std::optional<std::string> LocalShelf::Get(const std::string& key) const {
    char* value = fl_page_storage_get(key.c_str());
    if (!value) return std::nullopt;
    std::string text(value);
    std::free(value);
    return text;
}

bool LocalShelf::Set(const std::string& key, const std::string& text) {
    return fl_page_storage_set(key.c_str(), text.c_str()) != 0;
}

bool LocalShelf::Replace(const std::string& key, const std::string& backup, const std::string& text) {
    return fl_page_storage_replace(key.c_str(), backup.c_str(), text.c_str()) != 0;
}

void AppendBounded(const std::string& key, const std::string& lines, int keep) {
    fl_page_storage_append(key.c_str(), lines.c_str(), keep);
}

}  // namespace backends
