/*
 * Carries nodes through their lifecycle with flags on each node: activeInHierarchy, awoken,
 * enabled and destroying decide which hook is due. The walks first copy the subtree into a list,
 * parent before child, and then work through that list, so a hook that adds or reorders children
 * does not disturb the loop. SetLive hands a joining subtree to Refresh, which calls Show or Hide
 * where the state flips. While the App is building, Show leaves Awake and OnEnable to a later
 * WakeAll.
 */
#include "engine/NodeTree.h"

#include "engine/App.h"
#include "engine/Node.h"

namespace engine {

void NodeTree::Collect(Node& root, std::vector<Node*>& out, bool includeHidden) {
    if (!includeHidden && !root.activeInHierarchy) return;
    out.push_back(&root);
    const std::unique_ptr<Node>* children = root.children.data();
    for (size_t i = 0, count = root.children.size(); i < count; ++i) Collect(*children[i], out, includeHidden);
}

// Every change bumps treeVersion, plus one of two others: canvasVersion when n or an ancestor is a
// Canvas, otherwise worldVersion. A detached node has no App and so no counters.
void NodeTree::Changed(const Node& n) {
    if (!n.app) return;
    ++n.app->treeVersion;
    for (const Node* p = &n; p; p = p->parent)
        if (p->IsKind(NodeKind::Canvas)) {
            ++n.app->canvasVersion;
            return;
        }
    ++n.app->worldVersion;
}

void NodeTree::SetLive(Node& root, App* app) {
    Changed(root);
    std::vector<Node*> nodes;
    Collect(root, nodes, true);
    if (app) {
        for (Node* n : nodes) n->app = app;
        Refresh(root);
        return;
    }
    // Hooks and routine stops run while app is still set; clearing it first would make Hide skip
    // StopAll.
    for (Node* n : nodes) Hide(*n);
    for (Node* n : nodes) {
        n->activeInHierarchy = false;
        n->app = nullptr;
    }
}

void NodeTree::Refresh(Node& root) {
    std::vector<Node*> nodes;
    Collect(root, nodes, true);
    for (Node* n : nodes) {
        // List order has already settled the parent's flag here, so hiding a parent reaches its
        // descendants in this same pass. A root counts as having a shown parent.
        bool parentShown = n->parent ? n->parent->activeInHierarchy : true;
        bool shown = n->app && n->activeSelf && parentShown && !n->destroying;
        if (shown && !n->activeInHierarchy) Show(*n);
        if (!shown && n->activeInHierarchy) Hide(*n);
    }
}

void NodeTree::Show(Node& n) {
    Changed(n);
    n.activeInHierarchy = true;
    n.app->startsDue = true;
    if (!n.awoken) {
        if (n.app->Building()) return;  // woken once the scene is built
        n.awoken = true;
        n.Awake();
    }
    // Awake may have hidden the node again, so the flag is read once more before OnEnable.
    if (n.awoken && !n.enabled && n.activeInHierarchy) {
        n.enabled = true;
        n.OnEnable();
    }
}

void NodeTree::Hide(Node& n) {
    Changed(n);
    n.activeInHierarchy = false;
    if (n.app) n.app->Routines().StopAll(&n);
    // Cleared before the hook, so a nested Hide cannot deliver OnDisable twice.
    if (n.enabled) {
        n.enabled = false;
        n.OnDisable();
    }
}

void NodeTree::WakeAll(Node& root) {
    if (root.app) root.app->startsDue = true;
    std::vector<Node*> nodes;
    Collect(root, nodes, false);
    for (Node* n : nodes) {
        if (!n->activeInHierarchy || n->destroying) continue;
        if (!n->awoken) {
            n->awoken = true;
            n->Awake();
        }
        if (!n->enabled && n->activeInHierarchy) {
            n->enabled = true;
            n->OnEnable();
        }
    }
}

void NodeTree::MarkDestroying(Node& root) {
    root.NoteLook(true);  // its items go when it is freed; until then the draw list leaves them out
    std::vector<Node*> nodes;
    Collect(root, nodes, true);
    for (Node* n : nodes) {
        n->destroying = true;
        if (n->app) n->app->Routines().StopAll(n);
    }
}

void NodeTree::DeliverDestroy(Node& root) {
    std::vector<Node*> nodes;
    Collect(root, nodes, true);
    std::vector<std::weak_ptr<void>> lives;
    for (Node* n : nodes) lives.push_back(n->life);
    for (size_t i = 0; i < nodes.size(); ++i) {
        // A hook run earlier in this loop may have freed a later node; its expired token is
        // checked before the raw pointer is touched.
        if (lives[i].expired()) continue;
        Node* n = nodes[i];
        Changed(*n);
        n->activeInHierarchy = false;
        if (n->app) n->app->Routines().StopAll(n);
        if (n->enabled) {
            n->enabled = false;
            n->OnDisable();
        }
        if (n->awoken) {
            n->awoken = false;
            n->OnDestroy();
        }
    }
}

}  // namespace engine
