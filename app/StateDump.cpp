/*
 * Gathers the active scene, the stored values, the shown texts and the sections lent by open
 * screens into one ordered JSON object, and writes it to a file. WriteStateDump opens the file
 * first and calls DumpState only if that worked. DumpState reads the app and store as they are at
 * that moment and runs no frame.
 */
#include "app/StateDump.h"

#include <fstream>

#include "engine/App.h"
#include "engine/Text.h"

namespace app {

nlohmann::ordered_json DumpState(engine::App& app, const engine::KeyValueStore& store) {
    nlohmann::ordered_json dump;
    dump["scene"] = app.ActiveScene();
    // Made as objects explicitly, so that an empty store gives {} and not null.
    nlohmann::ordered_json ints = nlohmann::ordered_json::object(), strings = nlohmann::ordered_json::object();
    for (const auto& [key, value] : store.Ints()) ints[key] = value;
    for (const auto& [key, value] : store.Strings()) strings[key] = value;
    dump["prefs"] = {{"int", ints}, {"string", strings}};
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    app.ForEachNode([&texts](engine::Node& node) {
        auto* text = dynamic_cast<engine::Text*>(&node);
        if (text && text->ActiveInHierarchy() && !text->IsDestroying() && !texts.contains(node.Name()))
            texts[node.Name()] = text->GetText();
        return true;
    });
    dump["texts"] = texts;
    // Added last, so a section with the name of a built-in key such as "texts" would replace it.
    for (auto& [key, section] : app.Hooks().DumpSections()) dump[key] = std::move(section);
    return dump;
}

bool WriteStateDump(const std::string& path, engine::App& app, const engine::KeyValueStore& store,
                    std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Texts with broken UTF-8 (a script's setstr) are written with replacement characters.
    if (out) out << DumpState(app, store).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    // Closing flushes the buffered output, so the test below also catches a write that fails only
    // at the end, as on a full disk.
    out.close();
    if (!out) {
        error = path + ": cannot write the state dump";
        return false;
    }
    return true;
}

}  // namespace app
