#include "backends/web/WebCanvas.h"

#include <algorithm>
#include <cmath>

#include "backends/common/FrameDamage.h"

namespace backends {

namespace {

const std::size_t kWordsKept = 4096;
// The page renders a word into an image reaching kWordPad beyond its measures and px / 4 further
// right, for glyphs that overhang their advance (page.js, fl.word).
const int kWordPad = 2;
int WordImageWidth(const WebCanvas::Word& w) {
    return static_cast<int>(std::ceil(w.width)) + 2 * kWordPad + static_cast<int>(std::ceil(w.px / 4.0f));
}
// The missing picture's look: a dark fill under an outline.
const engine::Color kMissingFill{0.15f, 0, 0.15f, 0.6f}, kMissingLine{1, 0, 1, 1};
// A few pixels beyond an item's geometry: filtering, and the outline of a missing picture.
const int kBoundsMargin = 3;

// A clip rectangle in whole pixels, as the page and the desktop clip.
WebCanvas::Box ClipBox(const engine::Rect& r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), static_cast<int>(std::ceil(r.w)),
            static_cast<int>(std::ceil(r.h))};
}

}  // namespace

// Where the item can touch, rounded outwards (empty when it draws nothing on the screen), with its
// picture's id and, for a text, its words placed into out.
WebCanvas::Laid WebCanvas::Lay(const engine::DrawItem& item, const Box& screen,
                                 std::vector<PlacedWord<Word>>& out) {
    Laid laid;
    if (item.kind == engine::DrawItem::Kind::Picture) {
        auto it = pictures.find(item.picture);
        laid.picture = it == pictures.end() ? 0 : it->second.id;
    }
    if (item.tint.a <= 0) return laid;
    const Box clip = item.clipped ? ClipBox(item.clip) : Box{};
    // Cheap before the text's layout: an item clipped away from the screen.
    if (item.clipped && !RectsMeet(clip, screen)) return laid;
    const float rad = item.angle * static_cast<float>(M_PI) / 180.0f;
    const float c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    const float hx = (item.size.x * c + item.size.y * s) / 2, hy = (item.size.x * s + item.size.y * c) / 2;
    float x0 = item.center.x - hx, y0 = item.center.y - hy, x1 = item.center.x + hx, y1 = item.center.y + hy;
    if (item.kind == engine::DrawItem::Kind::Text) {
        // Text may run past its box (a long word, more lines than fit).
        laid.word = static_cast<uint32_t>(out.size());
        PlaceText(item, out);
        laid.words = static_cast<uint32_t>(out.size()) - laid.word;
        for (std::size_t i = laid.word; i < out.size(); ++i) {
            const auto& p = out[i];
            x0 = std::min(x0, p.x - kWordPad), y0 = std::min(y0, p.y - kWordPad);
            x1 = std::max(x1, p.x - kWordPad + WordImageWidth(*p.text));
            y1 = std::max(y1, p.y + p.text->height + kWordPad);
        }
    }
    Box& b = laid.box;
    b.x = static_cast<int>(std::floor(x0)) - kBoundsMargin;
    b.y = static_cast<int>(std::floor(y0)) - kBoundsMargin;
    b.w = static_cast<int>(std::ceil(x1)) + kBoundsMargin - b.x;
    b.h = static_cast<int>(std::ceil(y1)) + kBoundsMargin - b.y;
    if (item.clipped) b = CutRect(b, clip);
    return laid;
}

// Every text is laid out through one Flow: one of those kept, or the last, which keeps nothing.
void WebCanvas::PlaceText(const engine::DrawItem& text, std::vector<PlacedWord<Word>>& out) {
    const std::size_t kept = flows.size() - 1;
    std::size_t i = layAfresh ? kept : 0;
    while (i < kept &&
           !(flows[i].lines && flows[i].width == text.size.x && flows[i].wrap == text.wrap && flows[i].runs == text.runs))
        ++i;
    if (i == kept) {
        if (!layAfresh) i = nextFlow, nextFlow = (nextFlow + 1) % kept;
        Flow& f = flows[i];
        f.runs = text.runs;
        f.width = text.size.x;
        f.wrap = text.wrap;
        f.lines = std::make_unique<TextFlow<WebCanvas>>(text, *this);
        for (const engine::TextRun& run : text.runs) f.lines->AddRun(run);
    }
    flows[i].lines->Place(text, out);
}

// Items already on the canvas whose picture has just loaded were drawn as nothing.
void WebCanvas::DamagePictures(const engine::DrawList& list) {
    const Box screen{0, 0, list.screenWidth, list.screenHeight};
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const int id = nextLaid[i].picture;
        if (list.items[i].kind == engine::DrawItem::Kind::Picture && id &&
            std::find(ready.begin(), ready.end(), id) != ready.end())
            AddDamage(CutRect(nextLaid[i].box, screen), regions);
    }
}

void WebCanvas::Draw(const engine::DrawList& list) {
    const int w = std::max(list.screenWidth, 1), h = std::max(list.screenHeight, 1);
    const Box screen{0, 0, w, h};
    if (words.size() > kWordsKept) ForgetWords();  // texts that count or tick do not pile up
    bool whole = dirty || !SameScreen(list, shown);
    // The App says the list looks as the one shown: nothing to compare, nothing to draw.
    if (!whole && ready.empty() && list.revision && list.revision == shownRevision) return;
    const std::size_t n = list.items.size(), before = shown.items.size();
    nextLaid.resize(n);
    nextLaidWords.clear();
    if (whole) {
        for (std::size_t i = 0; i < n; ++i) nextLaid[i] = Lay(list.items[i], screen, nextLaidWords);
        KeepFrame(list, shown);
    } else {
        // Only the items that changed are laid out again; the rest keep what the shown list had.
        laidYet.assign(n, 0);
        std::size_t firstChanged = std::max(n, before);
        const auto from = [](const std::vector<engine::DrawItem>& items, const engine::DrawItem& item) {
            const auto at = reinterpret_cast<std::uintptr_t>(&item), start = reinterpret_cast<std::uintptr_t>(items.data());
            return at >= start && at < start + items.size() * sizeof(engine::DrawItem);
        };
        const auto bounds = [&](const engine::DrawItem& item, const Box&) -> Box {
            if (from(shown.items, item)) {
                const std::size_t j = static_cast<std::size_t>(&item - shown.items.data());
                firstChanged = std::min(firstChanged, j);
                return laid[j].box;
            }
            const std::size_t i = static_cast<std::size_t>(&item - list.items.data());
            firstChanged = std::min(firstChanged, i);
            if (!laidYet[i]) nextLaid[i] = Lay(item, screen, nextLaidWords), laidYet[i] = 1;
            return nextLaid[i].box;
        };
        FindDamage(shown.items, list.items, w, h, bounds, regions);
        if (n == before && firstChanged == n) shownRevision = list.revision;  // every item looks the same
        if (regions.empty() && ready.empty()) return;  // nothing to draw: shown and laid stay as they are
        // An item FindDamage did not ask about is unchanged: in the same place of a list as long, else
        // before the first change or as far from the end.
        for (std::size_t i = 0; i < n; ++i) {
            if (laidYet[i]) continue;
            const std::size_t j = n == before || i < firstChanged ? i : i + before - n;
            Laid kept = laid[j];
            kept.word = static_cast<uint32_t>(nextLaidWords.size());
            nextLaidWords.insert(nextLaidWords.end(), laidWords.begin() + laid[j].word,
                                 laidWords.begin() + laid[j].word + laid[j].words);
            nextLaid[i] = kept;
        }
        if (!ready.empty()) DamagePictures(list);
        ready.clear();
        if (regions.empty()) return;
        whole = regions.size() == 1 && RectArea(regions[0]) >= static_cast<long>(w) * h;
        KeepChanged(list, firstChanged);
    }
    ready.clear();
    laid.swap(nextLaid);
    laidWords.swap(nextLaidWords);
    shownRevision = list.revision;
    dirty = false;
    DrawRegions(shown, whole, laid, laidWords);
}

// shown becomes list, copying only the items FindDamage asked about (laidYet): every other one is
// in shown already, in the same place or, past the first change, as far from the end. The rest
// move into their places first (up the list when it grew, down it when it shrank), so no item is
// overwritten before it has moved.
void WebCanvas::KeepChanged(const engine::DrawList& list, std::size_t firstChanged) {
    shown.worldPixelsPerUnit = list.worldPixelsPerUnit;
    std::vector<engine::DrawItem>& items = shown.items;
    const std::size_t n = list.items.size(), before = items.size();
    if (n > before) {
        items.resize(n);
        for (std::size_t i = n; i-- > firstChanged;)
            if (!laidYet[i]) items[i] = std::move(items[i - (n - before)]);
    } else if (n < before) {
        for (std::size_t i = firstChanged; i < n; ++i)
            if (!laidYet[i]) items[i] = std::move(items[i + (before - n)]);
        items.resize(n);
    }
    for (std::size_t i = 0; i < n; ++i)
        if (laidYet[i]) items[i] = list.items[i];
}

// Each region is cleared and drawn with every item that reaches it, clipped to it; a whole frame is
// one region, the screen. The page gets the quads in one call.
void WebCanvas::DrawRegions(const engine::DrawList& list, bool whole, const std::vector<Laid>& items,
                             const std::vector<PlacedWord<Word>>& itemWords) {
    const Box screen{0, 0, std::max(list.screenWidth, 1), std::max(list.screenHeight, 1)};
    if (whole) regions.assign(1, screen);
    quads.clear();
    long area = 0;
    for (const Box& region : regions) {
        area += RectArea(region);
        AddRect(0, region, {}, 0, static_cast<float>(region.x), static_cast<float>(region.y),
                static_cast<float>(region.x + region.w), static_cast<float>(region.y + region.h),
                {list.clearColor.r, list.clearColor.g, list.clearColor.b, 1});
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            const engine::DrawItem& item = list.items[i];
            if (item.tint.a <= 0) continue;
            if (!whole && !RectsMeet(items[i].box, region)) continue;
            const Box clip = item.clipped ? CutRect(ClipBox(item.clip), region) : region;
            if (clip.w <= 0 || clip.h <= 0) continue;
            AddQuads(item, items[i], itemWords, clip);
        }
    }
    page.Draw(quads.data(), static_cast<int>(quads.size()), screen.w, screen.h, !whole,
              static_cast<double>(area) / (static_cast<double>(screen.w) * screen.h));
}

// A rectangle x0..x1, y0..y1 about center (its own frame, turned by angle), of a solid colour or of a
// texture stretched over it.
void WebCanvas::AddRect(int texture, const Box& clip, engine::Vec2 center, float angle, float x0, float y0,
                         float x1, float y1, const engine::Color& tint) {
    Quad& q = quads.emplace_back();
    q.texture = texture;
    q.clip[0] = clip.x, q.clip[1] = clip.y, q.clip[2] = clip.w, q.clip[3] = clip.h;
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    // Unturned corners stay exact, so the page can tell a plain copy.
    const float rad = angle * static_cast<float>(M_PI) / 180.0f;
    const float c = angle ? std::cos(rad) : 1, s = angle ? std::sin(rad) : 0;
    for (int k = 0; k < 4; ++k) {
        q.corners[2 * k] = center.x + (angle ? xs[k] * c - ys[k] * s : xs[k]);
        q.corners[2 * k + 1] = center.y + (angle ? xs[k] * s + ys[k] * c : ys[k]);
    }
    q.tint[0] = tint.r, q.tint[1] = tint.g, q.tint[2] = tint.b, q.tint[3] = tint.a;
}

void WebCanvas::AddQuads(const engine::DrawItem& item, const Laid& laid,
                          const std::vector<PlacedWord<Word>>& itemWords, const Box& clip) {
    const float hx = item.size.x / 2, hy = item.size.y / 2;
    switch (item.kind) {
        case engine::DrawItem::Kind::Picture: {
            if (!laid.picture) {
                // A picture the game names but the page lacks still shows where it is.
                const float a = item.tint.a, line = std::clamp(std::min(item.size.x, item.size.y) / 10, 1.0f, 4.0f) / 2;
                const engine::Color fill{kMissingFill.r, kMissingFill.g, kMissingFill.b, kMissingFill.a * a};
                const engine::Color edge{kMissingLine.r, kMissingLine.g, kMissingLine.b, a};
                AddRect(0, clip, item.center, item.angle, -hx, -hy, hx, hy, fill);
                AddRect(0, clip, item.center, item.angle, -hx - line, -hy - line, hx + line, -hy + line, edge);
                AddRect(0, clip, item.center, item.angle, -hx - line, hy - line, hx + line, hy + line, edge);
                AddRect(0, clip, item.center, item.angle, -hx - line, -hy + line, -hx + line, hy - line, edge);
                AddRect(0, clip, item.center, item.angle, hx - line, -hy + line, hx + line, hy - line, edge);
                break;
            }
            // A flip swaps the corners the texture's own corners land on.
            const float fx = item.flipX ? -1.0f : 1.0f, fy = item.flipY ? -1.0f : 1.0f;
            AddRect(laid.picture, clip, item.center, item.angle, -hx * fx, -hy * fy, hx * fx, hy * fy, item.tint);
            Quad& q = quads.back();
            q.source[0] = item.source.x, q.source[1] = item.source.y;
            q.source[2] = item.source.x + item.source.w, q.source[3] = item.source.y + item.source.h;
            break;
        }
        case engine::DrawItem::Kind::Solid:
            AddRect(0, clip, item.center, item.angle, -hx, -hy, hx, hy, item.tint);
            break;
        case engine::DrawItem::Kind::Text:
            for (uint32_t k = laid.word; k < laid.word + laid.words; ++k) {
                const PlacedWord<Word>& p = itemWords[k];
                const float x = p.x - kWordPad, y = p.y - kWordPad;
                AddRect(-p.text->id, clip, {}, 0, x, y, x + WordImageWidth(*p.text),
                        y + p.text->height + 2 * kWordPad, p.color);
            }
            break;
    }
}

const WebCanvas::Word& WebCanvas::Get(const std::string& word, int px, bool bold) {
    auto key = std::make_tuple(word, px, bold);
    auto it = words.find(key);
    if (it != words.end()) return it->second;
    Word w{word, 0, LineHeight(px, bold), px, bold};
    if (Shows(w)) {
        w.id = nextWordId++;
        w.width = page.Word(w.id, word, px, bold, w.height);
    } else {
        w.width = page.Measure(word, px, bold);
    }
    return words.emplace(std::move(key), std::move(w)).first->second;
}

int WebCanvas::Ascent(int px, bool bold) {
    auto key = std::make_pair(px, bold);
    auto it = metrics.find(key);
    if (it == metrics.end()) it = metrics.emplace(key, std::make_pair(page.Ascent(px, bold), page.LineHeight(px, bold))).first;
    return it->second.first;
}

int WebCanvas::LineHeight(int px, bool bold) {
    Ascent(px, bold);
    return metrics[{px, bold}].second;
}

}  // namespace backends
