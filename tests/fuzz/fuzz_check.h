#pragma once
// What a fuzz target checks beyond "no crash". A target is a function over one input; a broken
// promise is reported through Fail, which the libFuzzer driver turns into a crash (so the input is
// kept) and the case replay into a test failure.
#include <string>
#include <string_view>

namespace fuzz {

using FailureSink = void (*)(const std::string& what);
void SetFailureSink(FailureSink sink);
void Fail(const std::string& what);

// Returns from the target after the first broken promise.
#define FUZZ_EXPECT(condition, what)                                   \
    do {                                                               \
        if (!(condition)) {                                            \
            ::fuzz::Fail(std::string(#condition) + " -- " + (what));   \
            return;                                                    \
        }                                                              \
    } while (0)

struct Target {
    const char* name;
    void (*run)(const std::string& input);
};

// Every reader of outside input, by name (the name of its case folder).
void LevelRecord(const std::string& input);
void PackedList(const std::string& input);
void HelpTexts(const std::string& input);
void Config(const std::string& input);
void StoredSettings(const std::string& input);
void ScriptFile(const std::string& input);
void LevelReplay(const std::string& input);

inline constexpr Target kTargets[] = {
    {"level_record", LevelRecord}, {"packed_list", PackedList},         {"help_texts", HelpTexts},
    {"config", Config},            {"stored_settings", StoredSettings}, {"script", ScriptFile},
    {"level_replay", LevelReplay},
};

// Whether `error` is "<name>: <path>: ..." with a path that `isPath` accepts.
bool NamesFileAndField(const std::string& error, const std::string& name, bool (*isPath)(const std::string&));
// The same, or, for a text that is not JSON, "<name>: not JSON: ..." or the path of a number out of range.
bool NamesFileAndFault(const std::string& error, const std::string& name, bool isJson,
                       bool (*isPath)(const std::string&));

}  // namespace fuzz
