#include "backends/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/TextLayout.h"

namespace backends {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(const engine::Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Corners of the item's box on screen, rotated clockwise by its angle about its centre.
void Corners(const engine::DrawItem& item, float inset, SDL_FPoint out[4]) {
    float rad = item.angle * static_cast<float>(M_PI) / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    float hx = item.size.x / 2 - inset, hy = item.size.y / 2 - inset;
    const float local[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int i = 0; i < 4; ++i) {
        out[i] = {item.center.x + local[i][0] * c - local[i][1] * s, item.center.y + local[i][0] * s + local[i][1] * c};
    }
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* r, const std::string& resourcesDir)
    : renderer(r), pictures(r, resourcesDir + "/Sprites"), texts(r) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // for textures made from here on
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void DrawListRenderer::Draw(const engine::DrawList& list) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer);
    for (const engine::DrawItem& item : list.items) {
        if (item.tint.a <= 0) continue;
        SetClip(item);
        switch (item.kind) {
            case engine::DrawItem::Kind::Picture: DrawPicture(item); break;
            case engine::DrawItem::Kind::Solid: DrawSolid(item, item.tint); break;
            case engine::DrawItem::Kind::Text: DrawText(item); break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

std::optional<engine::PictureSize> DrawListRenderer::MeasurePicture(const std::string& name) {
    SDL_Texture* texture = pictures.Get(name);
    if (!texture) return std::nullopt;
    engine::PictureSize size;
    SDL_QueryTexture(texture, nullptr, nullptr, &size.width, &size.height);
    return size;
}

void DrawListRenderer::SetClip(const engine::DrawItem& item) {
    if (!item.clipped) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(item.clip.x)), static_cast<int>(std::floor(item.clip.y)),
               static_cast<int>(std::ceil(item.clip.w)), static_cast<int>(std::ceil(item.clip.h))};
    SDL_RenderSetClipRect(renderer, &r);
}

void DrawListRenderer::DrawPicture(const engine::DrawItem& item) {
    SDL_Texture* texture = pictures.Get(item.picture);
    if (!texture) {
        DrawMissing(item);
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_Rect src{static_cast<int>(std::lround(item.source.x * w)), static_cast<int>(std::lround(item.source.y * h)),
                 static_cast<int>(std::lround(item.source.w * w)), static_cast<int>(std::lround(item.source.h * h))};
    if (src.w <= 0 || src.h <= 0) return;
    SDL_FRect dst{item.center.x - item.size.x / 2, item.center.y - item.size.y / 2, item.size.x, item.size.y};
    SDL_Color tint = ToSdl(item.tint);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer, texture, &src, &dst, item.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// A picture that could not be loaded still shows where it is: a dark box with a magenta border.
void DrawListRenderer::DrawMissing(const engine::DrawItem& item) {
    DrawSolid(item, {0.15f, 0.0f, 0.15f, 0.6f * item.tint.a});
    float border = std::clamp(std::min(item.size.x, item.size.y) / 10, 1.0f, 4.0f);
    SDL_SetRenderDrawColor(renderer, 255, 0, 255, Byte(item.tint.a));
    for (float inset = 0; inset < border; inset += 1) {
        SDL_FPoint c[5];
        Corners(item, inset, c);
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
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
}

void DrawListRenderer::DrawText(const engine::DrawItem& item) {
    for (const PlacedText& p : LayOutText(item, texts)) {
        SDL_Color c = ToSdl(p.color);
        SDL_SetTextureColorMod(p.text->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(p.text->texture, c.a);
        SDL_FRect dst{p.x, p.y, static_cast<float>(p.text->width), static_cast<float>(p.text->height)};
        SDL_RenderCopyF(renderer, p.text->texture, nullptr, &dst);
    }
}

}  // namespace backends
