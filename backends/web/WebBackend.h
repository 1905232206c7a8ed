#pragma once
// The browser backend: the page's canvas, pointer and keys, WebAudio and the platform's services,
// reached through the page script (app/web/page.js, functions under Module.fl). The page calls
// Frame once per animation callback. The canvas keeps its pixels, so of a new draw list only the
// rectangles of the items that changed (where they were and where they are) are cleared and drawn
// again, with every item that reaches them (backends/common/FrameDamage.h): a frame whose list is
// unchanged draws nothing, one with a small animation about that animation.
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "backends/common/TextFlow.h"
#include "engine/Backend.h"

namespace engine {
class App;
}

namespace backends {

class WebBackend : public engine::Renderer, public engine::AudioOutput, public engine::Platform {
public:
    // Picture sizes come from <resourcesDir>/Sprites/manifest.json; the page loads the pictures.
    explicit WebBackend(const std::string& resourcesDir);

    engine::Backend Parts() { return {this, this, this}; }
    // One animation callback: time in milliseconds as the page's clock gives it.
    void Frame(engine::App& app, double nowMs);
    // The canvas' size in device pixels changed (resize, rotation, zoom).
    void Resize(engine::App& app, int width, int height);
    // Something drawn may look different though the list is the same: the whole canvas is drawn again.
    void Invalidate() { dirty = true; }
    // A picture finished loading: the items that show it are drawn again.
    void PictureReady(int id) { ready.push_back(id); }
    // Renders ahead the words of a text item not shown yet (a hidden popup's), so that the frame that
    // first shows it only copies them; for the page's idle time.
    void Prepare(const engine::DrawItem& text);
    // Draws the frame on the canvas whole again, as a full redraw would (the page's check of the
    // partial redraws).
    void DrawWhole();

    // engine::Renderer
    void Draw(const engine::DrawList& list) override;
    std::optional<engine::PictureSize> MeasurePicture(const std::string& name) override;
    // engine::AudioOutput
    void PlayMusic(const std::string& clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;
    void PlayEffect(const std::string& clip, float volumeScale) override;
    void SetEffectsVolume(float volume) override;
    // engine::Platform
    void OpenAddress(const std::string& address) override;
    void Quit() override;
    void Share(const std::string& subject, const std::string& text, const std::string& title) override;
    bool IsInternetReachable() override;
    engine::PictureSize ScreenSize() override { return {width, height}; }

    // A measured word, for the shared text layout.
    struct Word {
        std::string text;
        float width = 0;
        int height = 0;
        int px = 0;
        bool bold = false;
    };
    const Word& Get(const std::string& word, int px, bool bold);
    int Ascent(int px, bool bold);
    int LineHeight(int px, bool bold);
    static bool Shows(const Word& w) { return !w.text.empty() && w.text != " "; }

    // A screen rectangle in device pixels.
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };

private:
    struct Picture {
        int id = 0;
        engine::PictureSize size;
    };
    void DrawRegions(const engine::DrawList& list, bool whole);
    void DrawItem(const engine::DrawItem& item);
    // The pixels the item can touch, rounded outwards; empty when it draws nothing inside `within`.
    Box Bounds(const engine::DrawItem& item, const Box& within);
    void DamagePictures(const engine::DrawList& list);

    std::map<std::string, Picture> pictures;
    std::map<std::tuple<std::string, int, bool>, Word> words;
    std::map<std::pair<int, bool>, std::pair<int, int>> metrics;  // ascent, line height
    engine::DrawList shown;
    std::vector<Box> regions;
    std::vector<Box> boxes;  // the bounds of the items of the list being drawn in part
    std::vector<int> ready;  // pictures loaded since the last frame
    std::vector<PlacedWord<Word>> placed;
    bool dirty = true;
    int width = 720, height = 1280;
    double lastMs = -1;
};

}  // namespace backends
