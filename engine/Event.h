#pragma once
// A list of callbacks, like a widget's onClick. Listeners added while it is invoked run next time.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    void AddListener(std::function<void(Args...)> fn) { listeners.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners.clear(); }
    bool Empty() const { return listeners.empty(); }
    void Invoke(Args... args) {
        auto copy = listeners;
        for (auto& fn : copy) fn(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners;
};

}  // namespace engine
