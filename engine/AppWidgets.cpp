// The App's widget input: pointer presses and clicks on the canvases, focus and typing.
#include <algorithm>

#include "engine/App.h"
#include "engine/NodeTree.h"
#include "engine/Selectable.h"
#include "engine/TextInput.h"

namespace engine {

namespace {

// Clipping rectangles from n up to the root; the walk checks those inside a canvas itself.
bool ClipAllows(const Node& n, Vec2 screen) {
    for (const Node* p = &n; p; p = p->Parent()) {
        if (!p->IsKind(NodeKind::Rect)) continue;
        auto* clip = static_cast<const RectNode*>(p);
        if (clip->clipChildren && !clip->ContainsScreenPoint(screen)) return false;
    }
    return true;
}

bool Inside(const std::vector<Rect>& clips, Vec2 screen) {
    for (const Rect& c : clips)
        if (!c.Contains(screen)) return false;
    return true;
}

// Climbs from the hit to the nearest Selectable, so pressing a rectangle nested in a button counts
// for the button. The canvas is the last node tried. Nothing beneath the hit is considered: a
// plain rectangle that takes the hit blocks what it covers.
Selectable* SelectableFor(Node* hit) {
    for (Node* n = hit; n; n = n->Parent()) {
        if (auto* s = dynamic_cast<Selectable*>(n)) return s;
        if (dynamic_cast<Canvas*>(n)) break;
    }
    return nullptr;
}

}  // namespace

RectNode* App::CanvasHitTest(Vec2 screen) const {
    DrawListBuilder::CollectCanvases(*this, hitCanvases);
    // Walks the list from its end, so the canvas drawn last answers first; the first canvas with a
    // hit ends the search.
    for (auto c = hitCanvases.rbegin(); c != hitCanvases.rend(); ++c) {
        // Clips above the canvas (the canvas itself is the walk's first clip).
        if ((*c)->Parent() && !ClipAllows(*(*c)->Parent(), screen)) continue;
        RectNode* top = nullptr;  // the last hit in tree order is the topmost
        hitWalk.Run(**c, fit, [&](RectNode& r, const Affine2& m, Rect local) {
            if (!r.raycastTarget || r.IsDestroying()) return;
            if (RectNode::ScreenBounds(fit, m, local).Contains(screen) && Inside(hitWalk.Clips(), screen)) top = &r;
        });
        if (top) return top;
    }
    return nullptr;
}

// The life token guards the raw pointer: once it has expired the focus reads as null and the
// pointer is not used.
TextInput* App::FocusedInput() const { return focusedLife.expired() ? nullptr : focused; }

void App::SetFocusedInput(TextInput* in) {
    TextInput* old = FocusedInput();
    if (old == in) return;
    // The new focus is in place before the old input's EndEdit runs, so FocusedInput already gives
    // the new one there.
    focused = in;
    focusedLife = in ? in->LifeToken() : std::weak_ptr<void>();
    if (old) old->EndEdit();
}

void App::DispatchWidgetInput() {
    if (input.GetPointerDown()) {
        Selectable* target = SelectableFor(CanvasHitTest(input.PointerDownPosition()));
        pressed = target && target->IsClickable() ? target : nullptr;
        pressedLife = pressed ? pressed->LifeToken() : std::weak_ptr<void>();
        TextInput* f = FocusedInput();
        // A press on anything else, empty space included, ends the edit.
        if (f && target != f) f->EndEdit();
    }
    if (input.GetPointerUp()) {
        Selectable* was = pressedLife.expired() ? nullptr : pressed;
        // The press is forgotten whether or not a click follows. A click needs the release over
        // the same Selectable, and that one still alive.
        pressed = nullptr;
        pressedLife.reset();
        if (was && SelectableFor(CanvasHitTest(input.PointerUpPosition())) == was) was->Click();
    }
    // Asked for again, as the edits ended and clicks made above may have changed the focus.
    if (TextInput* f = FocusedInput()) {
        if (!f->IsClickable()) {
            f->EndEdit();
        } else if (!input.TypedText().empty() || input.GetKeyDown(Key::Backspace) || input.GetKeyDown(Key::Enter)) {
            f->HandleTyping(input.TypedText(), input.GetKeyDown(Key::Backspace), input.GetKeyDown(Key::Enter));
        }
    }
}

}  // namespace engine
