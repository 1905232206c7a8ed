#pragma once
// An action that calls a node's method only while the node still exists: ad events can come after
// the screen that asked for them has closed.
#include <functional>

#include "engine/Node.h"

template <class T>
std::function<void()> NodeAction(T& node, void (T::*method)()) {
    return [ref = engine::Ref<T>(&node), method] {
        if (ref.Alive()) (ref.Get()->*method)();
    };
}
