#pragma once
// The editor screen: a header with the level and size inputs and the buttons, the palette down the
// left, the grid in the middle (world units, the camera fitted to it) and the step list down the
// right. Palette and step list scroll with the mouse wheel. While it is open the tool lends scripts
// its cells (`tap ROW COL`) and dumps an "editor" section.
#include <string>

#include "editor/EditorConfig.h"

namespace engine {
class App;
class Node;
}  // namespace engine
class ToolMap;

class EditorScreen {
public:
    static constexpr const char* kSceneName = "ToolMap";

    struct Settings {
        std::string dataDir;  // the folder holding Resources/
        EditorConfig config;
    };

    static void Register(engine::App& app, Settings settings);
    static ToolMap& Build(engine::App& app, engine::Node& root, const Settings& settings);
};
