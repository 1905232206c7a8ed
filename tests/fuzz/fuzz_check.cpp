/*
 * Hands broken promises to one shared sink, dropping them while none is set, and judges whether a
 * reader's error has the promised shape.
 */
#include "tests/fuzz/fuzz_check.h"

namespace fuzz {
namespace {
FailureSink sink = nullptr;
}

void SetFailureSink(FailureSink s) { sink = s; }

void Fail(const std::string& what) {
    if (sink) sink(what);
}

bool NamesFileAndField(const std::string& error, const std::string& name, bool (*isPath)(const std::string&)) {
    if (!error.starts_with(name + ": ")) return false;
    const std::string rest = error.substr(name.size() + 2);
    // From "a.json: row: bad" the name and two more characters are cut, leaving "row: bad"; the
    // path "row" ends at the next ": ".
    const auto end = rest.find(": ");
    return end != std::string::npos && isPath(rest.substr(0, end));
}

bool NamesFileAndFault(const std::string& error, const std::string& name, bool isJson,
                       bool (*isPath)(const std::string&)) {
    if (NamesFileAndField(error, name, isPath)) return true;
    if (isJson || !error.starts_with(name + ": ")) return false;
    const std::string rest = error.substr(name.size() + 2);
    return rest.starts_with("not JSON: ") ||
           (rest.find(": the number ") != std::string::npos && rest.ends_with(" is out of range"));
}

}  // namespace fuzz
