#pragma once
// Internal: the lifecycle bookkeeping shared by Node and App (joining and leaving the live tree,
// shown/hidden transitions, destruction, tree-order snapshots). Every change of which nodes a snapshot
// holds, or of their order, goes through Changed, so a snapshot is collected again only when it
// would come out different.
#include <vector>

namespace engine {

class App;
class Node;

class NodeTree {
public:
    // Sets the App of a subtree, then delivers the hooks its new state calls for.
    static void SetLive(Node& root, App* app);
    // Recomputes shown-in-hierarchy for a subtree and delivers Awake/OnEnable/OnDisable.
    static void Refresh(Node& root);
    // Marks a subtree as waiting for destruction and stops its routines.
    static void MarkDestroying(Node& root);
    // OnDisable and OnDestroy for a subtree (parent first), before it is freed.
    static void DeliverDestroy(Node& root);
    // Appends the subtree in tree order; hidden subtrees only when includeHidden.
    static void Collect(Node& root, std::vector<Node*>& out, bool includeHidden);
    // Wakes every shown node of the subtree that is not awake yet (after a scene build).
    static void WakeAll(Node& root);
    // n's children or its shown-in-hierarchy changed: the App's snapshots are out of date.
    static void Changed(const Node& n);

private:
    static void Show(Node& n);
    static void Hide(Node& n);
};

}  // namespace engine
