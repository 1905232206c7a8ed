/*
 * Turns a draw list into SDL calls, for the whole screen or inside one region. Both paths clear
 * their area and then share one pass over the items, which first brings in the picture textures
 * the frame needs and then sets a clip before each item draws. A region pass also skips items
 * whose bounds miss it; those bounds rest on the same boxes and text layout as the drawing, so the
 * two must change together. The renderer's clip and blend mode are shared state: items count on
 * blending being on, and a pass ends with the clip removed.
 */
#include "backends/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/TextLayout.h"
#include "engine/Canvas.h"

namespace backends {

namespace {

// Clamped before scaling, so an overbright 1.2 gives 255 instead of wrapping; 0.5 gives 127.5,
// rounded to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(const engine::Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Corners of the item's box on screen, rotated clockwise by its angle about its centre.
void Corners(const engine::DrawItem& item, float inset, SDL_FPoint out[4]) {
    float rad = item.angle * static_cast<float>(M_PI) / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    float hx = item.size.x / 2 - inset, hy = item.size.y / 2 - inset;
    // Top left, top right, bottom right, bottom left: DrawSolid's triangles and DrawMissing's
    // outline depend on this going round the box. With y pointing down, an angle of 90 takes the
    // top left corner to the top right.
    const float local[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int i = 0; i < 4; ++i) {
        out[i] = {item.center.x + local[i][0] * c - local[i][1] * s, item.center.y + local[i][0] * s + local[i][1] * c};
    }
}

SDL_Rect ClipRect(const engine::Rect& r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), static_cast<int>(std::ceil(r.w)),
            static_cast<int>(std::ceil(r.h))};
}

// A pixel or two beyond the geometry: filtering and the renderers' own rounding.
const int kBoundsMargin = 2;

SDL_Rect OutwardRect(float x0, float y0, float x1, float y1) {
    // From 10.3 to 20.1 the edges become 10 - 2 = 8 and 21 + 2 = 23, a width of 15.
    int left = static_cast<int>(std::floor(x0)) - kBoundsMargin, top = static_cast<int>(std::floor(y0)) - kBoundsMargin;
    int right = static_cast<int>(std::ceil(x1)) + kBoundsMargin, bottom = static_cast<int>(std::ceil(y1)) + kBoundsMargin;
    return {left, top, right - left, bottom - top};
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* r, const std::string& resourcesDir)
    : renderer(r), pictures(r, resourcesDir + "/Sprites"), texts(r), layouts(texts), scaled(r) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // for textures made from here on
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // If the query fails the flag stays false and pictures are scaled by the renderer itself.
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void DrawListRenderer::Draw(const engine::DrawList& list) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer);
    DrawItems(list, nullptr);
}

void DrawListRenderer::DrawRegion(const engine::DrawList& list, const SDL_Rect& region) {
    // A plain fill rather than a clear: renderers differ on whether a clear keeps to the clip.
    SDL_RenderSetClipRect(renderer, &region);
    SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(renderer, &region);
    // Back on before the items, whose transparency needs it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    DrawItems(list, &region);
}

// Every picture of the frame gets a texture of at least the scale it is drawn at, before anything is
// drawn: those loaded for the first time (or again, larger) are decoded side by side.
void DrawListRenderer::PreparePictures(const engine::DrawList& list) {
    pictures.SetScreen(engine::CanvasFit{list.screenWidth, list.screenHeight}.Scale(), list.worldPixelsPerUnit);
    wanted.clear();
    for (const engine::DrawItem& item : list.items) {
        // Fully transparent pictures are never drawn, so they must not cause a load either.
        if (item.kind != engine::DrawItem::Kind::Picture || item.tint.a <= 0) continue;
        if (const float scale = pictures.Shortfall(item.picture, item.size, item.source); scale > 0)
            wanted.push_back({&item.picture, scale});
    }
    if (!wanted.empty()) pictures.Load(wanted);
    // The scaled copies forget the old texture before it is destroyed, because a freed address can
    // come back as another texture. The flag then tells the caller, through TakeRemade, that
    // pixels already on screen may be out of date.
    for (SDL_Texture* old : pictures.Replaced()) {
        scaled.Forget(old);
        SDL_DestroyTexture(old);
        remade = true;
    }
    pictures.Replaced().clear();
}

void DrawListRenderer::DrawItems(const engine::DrawList& list, const SDL_Rect* region) {
    // Covers the whole list even for a region, so a picture outside it can be remade too.
    PreparePictures(list);
    for (const engine::DrawItem& item : list.items) {
        if (item.tint.a <= 0) continue;
        if (region) {
            SDL_Rect bounds = Bounds(item, region);
            if (!SDL_HasIntersection(&bounds, region)) continue;
        }
        switch (item.kind) {
            case engine::DrawItem::Kind::Picture: DrawPicture(item, region); break;
            case engine::DrawItem::Kind::Solid:
                if (SetClip(item, region)) DrawSolid(item, item.tint);
                break;
            case engine::DrawItem::Kind::Text:
                if (SetClip(item, region)) DrawText(item);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

SDL_Rect DrawListRenderer::Bounds(const engine::DrawItem& item, const SDL_Rect* within) {
    const SDL_Rect none{0, 0, 0, 0};
    if (item.tint.a <= 0) return none;
    SDL_Rect clip = item.clipped ? ClipRect(item.clip) : SDL_Rect{};
    // Cheap before the text's layout: an item clipped away from where it is asked about.
    if (item.clipped && within && !SDL_HasIntersection(&clip, within)) return none;
    SDL_FPoint c[4];
    Corners(item, 0, c);
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const SDL_FPoint& p : c) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    if (item.kind == engine::DrawItem::Kind::Text) {
        // Text may run past its box (a long word, more lines than fit).
        for (const PlacedText& p : layouts.Get(item)) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x + p.text->width), y1 = std::max(y1, p.y + p.text->height);
        }
    }
    SDL_Rect bounds = OutwardRect(x0, y0, x1, y1);
    if (!item.clipped) return bounds;
    SDL_Rect both = none;
    // The margin was added before this cut, so it cannot carry a clipped item's bounds past its
    // clip.
    SDL_IntersectRect(&bounds, &clip, &both);
    return both;
}

std::optional<engine::PictureSize> DrawListRenderer::MeasurePicture(const std::string& name) {
    return pictures.Size(name);
}

// False when nothing of the item can show (its clip and the region do not meet).
bool DrawListRenderer::SetClip(const engine::DrawItem& item, const SDL_Rect* region) {
    // Clears whatever clip the previous item left behind.
    if (!item.clipped && !region) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return true;
    }
    SDL_Rect r = item.clipped ? ClipRect(item.clip) : *region;
    // On false the renderer still has the previous item's clip, so callers must not draw.
    if (item.clipped && region && !SDL_IntersectRect(&r, region, &r)) return false;
    SDL_RenderSetClipRect(renderer, &r);
    return true;
}

void DrawListRenderer::DrawPicture(const engine::DrawItem& item, const SDL_Rect* region) {
    SDL_Texture* texture = pictures.Get(item.picture);
    if (!texture) {
        if (SetClip(item, region)) DrawMissing(item);
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // The source is in fractions of the texture, so it holds for whatever size was loaded: x 0.5
    // and w 0.25 of a 256 wide texture give 128 and 64.
    SDL_Rect src{static_cast<int>(std::lround(item.source.x * w)), static_cast<int>(std::lround(item.source.y * h)),
                 static_cast<int>(std::lround(item.source.w * w)), static_cast<int>(std::lround(item.source.h * h))};
    if (src.w <= 0 || src.h <= 0) return;
    SDL_FRect dst{item.center.x - item.size.x / 2, item.center.y - item.size.y / 2, item.size.x, item.size.y};
    if (software) {
        // The software renderer keeps whole pixels of size, as it would when scaling the copy itself.
        int pw = static_cast<int>(item.size.x), ph = static_cast<int>(item.size.y);
        // A size below one pixel, such as 0.8, truncates to 0 and draws nothing.
        if (pw <= 0 || ph <= 0) return;
        if (pw != src.w || ph != src.h) {
            // The sized copy holds just the source part, so the source becomes the whole copy.
            // Without one, the original texture and source stay in use.
            if (SDL_Texture* sized = scaled.Get(texture, src, pw, ph)) {
                texture = sized;
                src = {0, 0, pw, ph};
            }
        }
        // A width of 40.7 is drawn as 40, the copy's own width, so the final copy does not scale
        // again.
        dst.w = static_cast<float>(pw);
        dst.h = static_cast<float>(ph);
    }
    if (!SetClip(item, region)) return;
    SDL_Color tint = ToSdl(item.tint);
    // The modulation stays on the texture, which several items may share, so it is set before
    // every copy.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    // A null centre turns the picture about the middle of its destination, as Corners does for
    // solids.
    SDL_RenderCopyExF(renderer, texture, &src, &dst, item.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// A picture that could not be loaded still shows where it is: a dark box with a magenta border.
void DrawListRenderer::DrawMissing(const engine::DrawItem& item) {
    DrawSolid(item, {0.15f, 0.0f, 0.15f, 0.6f * item.tint.a});
    // A tenth of the shorter side, within 1 to 4: a 24 by 60 box gives 2.4, so outlines at insets
    // 0, 1 and 2.
    float border = std::clamp(std::min(item.size.x, item.size.y) / 10, 1.0f, 4.0f);
    SDL_SetRenderDrawColor(renderer, 255, 0, 255, Byte(item.tint.a));
    for (float inset = 0; inset < border; inset += 1) {
        SDL_FPoint c[5];
        Corners(item, inset, c);
        // The first corner again, to close the outline.
        c[4] = c[0];
        SDL_RenderDrawLinesF(renderer, c, 5);
    }
}

void DrawListRenderer::DrawSolid(const engine::DrawItem& item, const engine::Color& color) {
    SDL_FPoint c[4];
    Corners(item, 0, c);
    SDL_Color sc = ToSdl(color);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {c[i], sc, {0, 0}};
    // Two triangles sharing the diagonal from corner 0 to corner 2 fill the box at any angle.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
}

void DrawListRenderer::DrawText(const engine::DrawItem& item) {
    for (const PlacedText& p : layouts.Get(item)) {
        // The colour goes on as modulation, set anew for each word because a cached texture keeps
        // the last one it was given.
        SDL_Color c = ToSdl(p.color);
        SDL_SetTextureColorMod(p.text->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(p.text->texture, c.a);
        SDL_FRect dst{p.x, p.y, static_cast<float>(p.text->width), static_cast<float>(p.text->height)};
        SDL_RenderCopyF(renderer, p.text->texture, nullptr, &dst);
    }
}

}  // namespace backends
