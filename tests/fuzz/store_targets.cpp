// The stored settings file, opened by the store as the game opens it, over a disk in memory.
#include <nlohmann/json.hpp>

#include "engine/FileStore.h"
#include "engine/JsonText.h"
#include "engine/StoreFormat.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/store_memory_disk.h"

namespace fuzz {
namespace {

using Json = nlohmann::json;
using engine::FileStore;

const std::string kFile = "/saves/prefs.json";
// Holds exactly one int and one string, so the recovery branch can recognise this copy by the
// value 7 and by one entry in each section.
const std::string kGoodCopy = R"({"int": {"level_current": 7}, "string": {"sound": "ON"}})";

// The document as the store reads it: both sections present.
Json Normalized(const Json& doc) {
    // A section the input leaves out becomes an empty object, so {"int": {"a": 1}} still equals a
    // written file that carries an empty "string" section. value() throws on anything but an
    // object, so this runs only on input that Decode accepted.
    return {{"int", doc.value("int", Json::object())}, {"string", doc.value("string", Json::object())}};
}

}  // namespace

void StoredSettings(const std::string& input) {
    MemoryDisk disk;
    disk.Put(kFile, input);
    disk.Put(kFile + ".bak", kGoodCopy);
    std::vector<std::string> lines;
    // The callback keeps a reference to lines, so lines is declared first and is destroyed after
    // the store.
    FileStore store(kFile, [&](const std::string& line) { lines.push_back(line); }, disk);
    const engine::StoreDecodeResult decoded = engine::StoreFormat::Decode(input);
    if (decoded.Ok()) {
        FUZZ_EXPECT(store.Outcome() == FileStore::OpenOutcome::Loaded && lines.empty(), "a good file was not loaded");
        FUZZ_EXPECT(store.Ints() == decoded.content.ints && store.Strings() == decoded.content.strings,
                    "the store holds other values than the file");
        const std::string written = engine::StoreFormat::Encode(store);
        Json doc, back;
        FUZZ_EXPECT(engine::JsonText::Parse(input, doc).empty() && engine::JsonText::Parse(written, back).empty(),
                    "the file or what is written back is not JSON");
        // Compared as parsed JSON, so spacing and key order in the input do not count as
        // differences.
        FUZZ_EXPECT(back == Normalized(doc), "written back differently: " + written);
        return;
    }
    FUZZ_EXPECT(store.Outcome() == FileStore::OpenOutcome::RecoveredBackup, "the last good copy was not used");
    FUZZ_EXPECT(store.GetInt("level_current", -1) == 7 && store.Ints().size() == 1 && store.Strings().size() == 1,
                "the last good copy's values were not loaded");
    FUZZ_EXPECT(lines.size() == 1, "not one log line for a damaged file");
    const std::string named = "store: " + kFile + " is damaged (" + decoded.error + "); set aside as ";
    FUZZ_EXPECT(lines[0].starts_with(named), "the line does not name the file, the fault and the copy: " + lines[0]);
    // The copy's name runs from the end of the expected prefix up to the next semicolon; without
    // one, substr takes the rest of the line.
    const std::string asideName = lines[0].substr(named.size(), lines[0].find(';', named.size()) - named.size());
    FUZZ_EXPECT(disk.Content(asideName) == input, "the damaged file's text was not kept whole");
    Json doc;
    // Broken syntax, arrays and an empty object have no field to name, so they skip this check.
    if (engine::JsonText::Parse(input, doc).empty() && doc.is_object() && !doc.empty()) {
        bool named = false;
        for (const auto& [section, entries] : doc.items()) {
            // The quotes keep a short key such as a from matching a stray letter in the message;
            // one named section or key is enough.
            named = named || decoded.error.find('"' + section + '"') != std::string::npos;
            if (entries.is_object())
                for (const auto& [key, value] : entries.items())
                    named = named || decoded.error.find('"' + key + '"') != std::string::npos;
        }
        FUZZ_EXPECT(named, "the fault names no field of the file: " + decoded.error);
    }
}

}  // namespace fuzz
