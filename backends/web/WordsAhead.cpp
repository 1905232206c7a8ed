#include "backends/web/WordsAhead.h"

#include <algorithm>
#include <cmath>

namespace backends {

namespace {

std::string Key(const engine::DrawItem& item) {
    std::string key;
    for (const engine::TextRun& run : item.runs) {
        key.append(run.text).append(1, '\x1f').append(std::to_string(std::lround(run.size)));
        key.append(run.bold ? "b" : "n").append(std::to_string(run.color.r + 2 * run.color.g + 4 * run.color.b));
    }
    return key.append(std::to_string(std::lround(item.size.x)));
}

}  // namespace

bool WordsAhead::Item(const engine::App& app, const engine::Text& text, const std::string& shows,
                      engine::DrawItem& item) {
    if (shows.empty() || !text.GetCanvas()) return false;
    const float px = app.Fit().Scale();
    const engine::Vec2 scale = text.CanvasMatrix().Scale();
    const engine::Rect r = text.LocalRect();
    if (scale.x == 0 || scale.y == 0) return false;
    item.kind = engine::DrawItem::Kind::Text;
    item.runs = shows == text.GetText() ? text.Runs() : text.RunsOf(shows);
    for (engine::TextRun& run : item.runs) run.size *= px * std::fabs(scale.y);
    item.size = {std::fabs(r.w * scale.x) * px, std::fabs(r.h * scale.y) * px};
    item.hAlign = text.hAlign;
    item.vAlign = text.vAlign;
    item.wrap = text.wrap;
    item.tint = text.color;
    return true;
}

bool WordsAhead::Queue(const engine::App& app, const engine::Text& text, const std::string& shows,
                       std::vector<engine::DrawItem>& into) {
    engine::DrawItem item;
    if (!Item(app, text, shows, item) || done.count(Key(item))) return false;
    into.push_back(std::move(item));
    return true;
}

void WordsAhead::Look(const engine::App& app, double nowMs, double lookAgainMs) {
    if (scene == app.ActiveScene() && nowMs - lookedAt < lookAgainMs && foresights == engine::Text::Foresights())
        return;
    scene = app.ActiveScene();
    lookedAt = nowMs;
    foresights = engine::Text::Foresights();
    queue.clear();
    app.ForEachNode([&](engine::Node& node) {
        if (!node.IsKind(engine::NodeKind::Text) || node.IsDestroying()) return true;
        const auto& text = static_cast<const engine::Text&>(node);
        if (!node.ActiveInHierarchy()) Queue(app, text, text.GetText(), queue);
        for (const std::string& later : text.Foreseen()) Queue(app, text, later, queue);
        return true;
    });
    // Rendered in the screen's order, a count's steps first to last.
    std::reverse(queue.begin(), queue.end());
}

void WordsAhead::WordsStarted(int generation) {
    if (generation == wordsStarted) return;
    wordsStarted = generation;
    done.clear();
    queue.clear();
    lookedAt = -1e300;
}

bool WordsAhead::RenderNext(const Render& render) {
    if (queue.empty()) return false;
    const engine::DrawItem& item = queue.back();
    // A text queued twice (by two nodes alike) is rendered once.
    if (done.insert(Key(item)).second) render(item);
    queue.pop_back();
    return true;
}

void WordsAhead::RenderForeseenShown(const engine::App& app, const Render& render) {
    std::vector<engine::DrawItem> now;
    app.ForEachNode([&](engine::Node& node) {
        if (!node.IsKind(engine::NodeKind::Text) || node.IsDestroying() || !node.ActiveInHierarchy()) return true;
        const auto& text = static_cast<const engine::Text&>(node);
        for (std::size_t i = 0; i < text.Foreseen().size(); ++i)
            if (text.ForeseenSoon(i)) Queue(app, text, text.Foreseen()[i], now);
        return true;
    });
    for (const engine::DrawItem& item : now)
        if (done.insert(Key(item)).second) render(item);
}

}  // namespace backends
