#pragma once
// Scene builders by name; names match without regard to letter case.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class App;
class Node;

// A builder fills the new scene's root with its nodes.
using SceneBuilder = std::function<void(App& app, Node& sceneRoot)>;

class SceneRegistry {
public:
    // Replaces a builder registered under the same name (in any case).
    void Register(std::string name, SceneBuilder builder);
    bool Has(std::string_view name) const { return FindKey(name) != nullptr; }
    // The name as registered, or nullptr.
    const std::string* FindKey(std::string_view name) const;
    const SceneBuilder* Find(std::string_view name) const;

private:
    static std::string Fold(std::string_view s);
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<std::string, Entry> entries;  // by folded name
};

}  // namespace engine
