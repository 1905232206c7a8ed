#pragma once
// The words a screen will show but does not show yet, rendered ahead so that the frame that first
// shows them only copies them: the texts it holds hidden (popups, pages not shown yet) and the texts
// its nodes foresee (engine::Text::Foresee). The page does this in its idle time; the frame that
// builds a screen also renders what its shown texts foresee soon.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/DrawList.h"
#include "engine/Text.h"

namespace backends {

class WordsAhead {
public:
    using Render = std::function<void(const engine::DrawItem&)>;

    // Queues the screen's texts not rendered yet: when the screen changed or a text foresaw more,
    // else once lookAgainMs passed since the last look (popups fill their texts in as they go).
    void Look(const engine::App& app, double nowMs, double lookAgainMs);
    // Renders the next queued text; false when none is left.
    bool RenderNext(const Render& render);
    // The canvas' words started over (WebCanvas::WordsStarted) since the last call: what was
    // rendered ahead is gone, and is looked for again.
    void WordsStarted(int generation);
    // Renders now what the shown texts foresee soon.
    void RenderForeseenShown(const engine::App& app, const Render& render);

    // A text as the draw list would hold it once shown (sizes in screen pixels); false when it would
    // draw nothing.
    static bool Item(const engine::App& app, const engine::Text& text, const std::string& shows, engine::DrawItem& item);

private:
    bool Queue(const engine::App& app, const engine::Text& text, const std::string& shows,
               std::vector<engine::DrawItem>& into);

    std::vector<engine::DrawItem> queue;
    std::set<std::string> done;  // texts rendered, by their runs and sizes
    std::string scene;
    double lookedAt = -1e300;
    uint64_t foresights = 0;  // engine::Text::Foresights() at the last look
    int wordsStarted = 0;
};

}  // namespace backends
