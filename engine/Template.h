#pragma once
// A template ("prefab"): a recipe that makes a fresh node tree of type T. Fields that the game's
// design calls templates (objIce, objCell, …) hold one of these.
#include <functional>
#include <memory>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

template <class T>
class Template {
public:
    using Maker = std::function<std::unique_ptr<T>()>;
    Template() = default;
    explicit Template(Maker m) : make(std::move(m)) {}
    explicit operator bool() const { return static_cast<bool>(make); }

    // A detached instance (nullptr, with a log line, when the template is empty).
    std::unique_ptr<T> Make() const {
        if (!make) {
            Log::Error("an empty template was instantiated");
            return nullptr;
        }
        return make();
    }
    // An instance as the last child of parent.
    T* Instantiate(Node& parent) const {
        auto node = Make();
        return node ? parent.AddChild(std::move(node)) : nullptr;
    }
    // An instance at the scene's root, at a world position, unrotated.
    T* Instantiate(App& app, Vec3 worldPosition) const {
        T* node = Instantiate(app.SceneRoot());
        if (node) node->SetPosition(worldPosition);
        return node;
    }

private:
    Maker make;
};

}  // namespace engine
