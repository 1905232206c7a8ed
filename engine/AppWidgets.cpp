// The App's widget input: pointer presses and clicks on the canvases, focus and typing.
#include <algorithm>

#include "engine/App.h"
#include "engine/NodeTree.h"
#include "engine/Selectable.h"
#include "engine/TextInput.h"

namespace engine {

namespace {

bool ClipAllows(const RectNode& r, Vec2 screen) {
    for (Node* p = r.Parent(); p; p = p->Parent()) {
        auto* clip = dynamic_cast<RectNode*>(p);
        if (clip && clip->clipChildren && !clip->ContainsScreenPoint(screen)) return false;
    }
    return true;
}

Selectable* SelectableFor(Node* hit) {
    for (Node* n = hit; n; n = n->Parent()) {
        if (auto* s = dynamic_cast<Selectable*>(n)) return s;
        if (dynamic_cast<Canvas*>(n)) break;
    }
    return nullptr;
}

}  // namespace

RectNode* App::CanvasHitTest(Vec2 screen) const {
    std::vector<Canvas*> canvases;
    DrawListBuilder::CollectCanvases(*this, canvases);
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        std::vector<Node*> nodes;
        NodeTree::Collect(**c, nodes, false);
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            auto* r = dynamic_cast<RectNode*>(*it);
            if (!r || r == *c || !r->raycastTarget || r->IsDestroying() || r->GetCanvas() != *c) continue;
            if (r->ContainsScreenPoint(screen) && ClipAllows(*r, screen)) return r;
        }
    }
    return nullptr;
}

TextInput* App::FocusedInput() const { return focusedLife.expired() ? nullptr : focused; }

void App::SetFocusedInput(TextInput* in) {
    TextInput* old = FocusedInput();
    if (old == in) return;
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
        if (f && target != f) f->EndEdit();
    }
    if (input.GetPointerUp()) {
        Selectable* was = pressedLife.expired() ? nullptr : pressed;
        pressed = nullptr;
        pressedLife.reset();
        if (was && SelectableFor(CanvasHitTest(input.PointerUpPosition())) == was) was->Click();
    }
    if (TextInput* f = FocusedInput()) {
        if (!f->IsClickable()) {
            f->EndEdit();
        } else if (!input.TypedText().empty() || input.GetKeyDown(Key::Backspace) || input.GetKeyDown(Key::Enter)) {
            f->HandleTyping(input.TypedText(), input.GetKeyDown(Key::Backspace), input.GetKeyDown(Key::Enter));
        }
    }
}

}  // namespace engine
