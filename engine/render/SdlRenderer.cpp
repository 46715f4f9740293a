/*
 * Draws through an SDL_Renderer that belongs either to a window or to an offscreen surface owned
 * here. The engine's y runs up and SDL's runs down, so each drawing call and ApplyClip flip y
 * against the output height. BeginFrame opens a frame: it resets the counts, advances frame_ and
 * lets go of picture textures that have gone unused. Glyph and picture textures are made on first
 * use and cached, and they belong to renderer_, so they must go before it does.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/platform/Log.h"
#include "engine/platform/SystemLibraries.h"
#include "engine/render/Fonts.h"
#include "engine/render/Picture.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Clamps before rounding, so colours outside 0..1 cannot wrap around: 0.5 gives 128 and 1.7 gives
// 255.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

SdlRenderer::SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool vsync) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    // Vsync is asked for only together with acceleration; the software fallback below goes without
    // it.
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    r->renderer_ = SDL_CreateRenderer(window, -1, flags);
    if (!r->renderer_) {
        Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        r->software_ = true;
    }
    if (!r->renderer_) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    // Takes the answer from the renderer SDL actually made; if the query fails, the value set
    // above stands.
    if (SDL_GetRendererInfo(r->renderer_, &info) == 0) r->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    // At least 1x1, so a zero or negative size still gives a surface.
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface_) {
        Log::Error(std::string("No offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    // This renderer draws into surface_ and does not own it, so the surface has to outlive it. On
    // failure the destructor frees the surface when `r` goes out of scope.
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        Log::Error(std::string("No software renderer: ") + SDL_GetError());
        return nullptr;
    }
    r->software_ = true;
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

SdlRenderer::~SdlRenderer() {
    // The order matters: textures first, since destroying the renderer would invalidate them, then
    // the renderer, and last the surface it draws into.
    ClearGlyphCache();
    DropPictureTextures(true);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::ClearGlyphCache() {
    for (auto& [key, g] : glyphs_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    glyphs_.clear();
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::BeginFrame(Color bg) {
    stats_.Clear();
    // Advanced before DropPictureTextures, which measures each texture's age against the new
    // number.
    ++frame_;
    DropPictureTextures(false);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::FillTriangles(const std::vector<Vec2>& tris, Color color) {
    if (tris.size() < 3 || color.a <= 0.f) return;
    ++stats_.shapes;
    stats_.triangles += static_cast<int>(tris.size() / 3);
    const float h = OutputSize().y;
    const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // Resizing keeps the storage, so later calls of similar size allocate nothing.
    vertices_.resize(tris.size());
    // Flips y: on an output 600 high, y 100 becomes 500. The texture coordinates are unused
    // because no texture is passed.
    for (size_t i = 0; i < tris.size(); ++i) vertices_[i] = SDL_Vertex{{tris[i].x, h - tris[i].y}, c, {0, 0}};
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

const SdlRenderer::GlyphTexture& SdlRenderer::Glyph(void* face, char32_t cp) {
    GlyphKey key{face, cp};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    GlyphTexture g;
    // Rendered in white, so one texture serves every text colour; DrawTextRun tints it through the
    // colour and alpha mods.
    if (SDL_Surface* s = TTF_RenderGlyph32_Blended(static_cast<TTF_Font*>(face), cp, SDL_Color{255, 255, 255, 255})) {
        g.texture = SDL_CreateTextureFromSurface(renderer_, s);
        g.width = s->w;
        g.height = s->h;
        SDL_FreeSurface(s);
        if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    }
    // A glyph that could not be rendered is stored with a null texture and is not tried again
    // until ClearGlyphCache. The reference stays valid while other glyphs are added, because
    // unordered_map does not move its elements.
    return glyphs_.emplace(key, g).first->second;
}

void SdlRenderer::DrawTextRun(const std::string& utf8, Vec2 topLeft, const TextStyle& style) {
    if (utf8.empty() || style.color.a <= 0.f) return;
    ++stats_.textRuns;
    // The face found for 'A' serves as the run's main face. Without one nothing is drawn, though
    // the run has been counted.
    void* primary = Fonts::FaceFor(style.font, style.pixelSize, style.bold, 'A');
    if (!primary) return;
    const float h = OutputSize().y;
    float pen = topLeft.x;
    const float top = h - topLeft.y;
    for (size_t i = 0; i < utf8.size();) {
        // The loop has no step of its own and relies on NextCodepoint to move `i` forward.
        char32_t cp = NextCodepoint(utf8, i);
        // Code points below 0x2E80 use the main face without a lookup; from there on each one asks
        // for a face of its own.
        void* face = cp < 0x2E80 ? primary : Fonts::FaceFor(style.font, style.pixelSize, style.bold, cp);
        const float advance = Fonts::Glyph(style.font, style.pixelSize, style.bold, cp).advance;
        if (cp != ' ' && face) {
            const GlyphTexture& g = Glyph(face, cp);
            if (g.texture) {
                // Set on every draw, because the cached texture still carries the colour of the
                // run that used it last.
                SDL_SetTextureColorMod(g.texture, Byte(style.color.r), Byte(style.color.g), Byte(style.color.b));
                SDL_SetTextureAlphaMod(g.texture, Byte(style.color.a));
                // Only the drawn position is rounded while `pen` keeps its fraction, so errors do
                // not add up: advances of 7.4 put glyphs at 0, 7 and 15.
                SDL_FRect dst{std::round(pen), std::round(top), static_cast<float>(g.width), static_cast<float>(g.height)};
                SDL_RenderCopyF(renderer_, g.texture, nullptr, &dst);
            }
        }
        // Spaces and glyphs without a texture still move the pen.
        pen += advance;
    }
}

void SdlRenderer::DropPictureTextures(bool all) {
    std::erase_if(pictureTextures_, [&](const auto& kv) {
        // Keeps what was drawn in the previous frame: when frame_ is 10, a texture last used in 9
        // stays and one from 8 goes.
        if (!all && kv.second.lastFrame + 1 >= frame_) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

SDL_Texture* SdlRenderer::PictureTextureFor(const Picture& p) {
    // Looked up by id alone, so a picture's pixels must not change under the same id.
    PictureTexture& t = pictureTextures_[p.id];
    t.lastFrame = frame_;
    // A failed upload leaves the texture null, so the next draw tries again; an empty picture
    // never gets past here.
    if (t.texture || p.width <= 0 || p.height <= 0) return t.texture;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.width, p.height, 32,
                                                        p.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    // The texture has its own copy of the pixels, so the borrowing surface can go at once.
    SDL_FreeSurface(s);
    if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    else Log::WarningOnce("picture-texture", std::string("A picture could not become a texture: ") + SDL_GetError());
    return t.texture;
}

void SdlRenderer::DrawPicture(const Picture& picture, Rect local, const Affine& toScreen, Color tint) {
    DrawPictureRegion(picture, Rect{0, 0, 1, 1}, local, toScreen, tint);
}

void SdlRenderer::DrawPictureRegion(const Picture& picture, Rect uv, Rect local, const Affine& toScreen, Color tint) {
    if (tint.a <= 0.f || local.width <= 0 || local.height <= 0) return;
    SDL_Texture* texture = PictureTextureFor(picture);
    if (!texture) return;
    // Counted only once there is a texture to draw.
    ++stats_.pictures;
    const float h = OutputSize().y;
    const SDL_Color c{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
    auto corner = [&](float x, float y, float u, float v) {
        const Vec3 p = toScreen.Apply({x, y, 0});
        return SDL_Vertex{{p.x, h - p.y}, c, {u, v}};
    };
    const float u0 = uv.x, u1 = uv.xMax(), v0 = uv.y, v1 = uv.yMax();
    // Runs top left, top right, bottom right, bottom left. The picture's top row (v0) goes to
    // local's yMax because y is up there; the two triangles share the diagonal 0-2.
    const SDL_Vertex quad[4] = {corner(local.x, local.yMax(), u0, v0), corner(local.xMax(), local.yMax(), u1, v0),
                                corner(local.xMax(), local.y, u1, v1), corner(local.x, local.y, u0, v1)};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, quad, 4, indices, 6);
}

void SdlRenderer::ApplyClip(const Rect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const float h = OutputSize().y;
    // Rounds outwards so partly covered pixels are kept: x 10.3 to 15.3 becomes 10 to 16. After
    // the flip, yMax gives the upper edge.
    int x0 = static_cast<int>(std::floor(clip->x)), x1 = static_cast<int>(std::ceil(clip->xMax()));
    int y0 = static_cast<int>(std::floor(h - clip->yMax())), y1 = static_cast<int>(std::ceil(h - clip->y));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::Present() {
    // An offscreen frame has no window to show it; its pixels are fetched through ReadPixels.
    if (!surface_) SDL_RenderPresent(renderer_);
}

bool SdlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    Vec2 size = OutputSize();
    width = static_cast<int>(size.x);
    height = static_cast<int>(size.y);
    if (width <= 0 || height <= 0) return false;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    // SDL does not promise the back buffer's contents after SDL_RenderPresent, so a window's frame
    // should be read before Present.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        Log::Error(std::string("Reading the frame's pixels failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderer::SavePng(const std::string& path) {
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    if (!ReadPixels(pixels, w, h)) return false;
    // Borrows `pixels`, which must live until the surface is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error(std::string("Screenshot surface failed: ") + SDL_GetError());
        return false;
    }
    // SDL2_image and its codecs are opened on the first picture only.
    const bool available = SystemLibraries::SdlImage().Available();
    const bool ok = available && IMG_SavePNG(s, path.c_str()) == 0;
    // Copied before SDL_FreeSurface and the log call; when the library did not open, its own
    // failure text is the reason instead.
    const std::string error = available ? std::string(SDL_GetError()) : SystemLibraries::SdlImage().failure();
    SDL_FreeSurface(s);
    if (!ok) Log::Error("Screenshot " + path + " was not written: " + error);
    return ok;
}

}  // namespace engine
