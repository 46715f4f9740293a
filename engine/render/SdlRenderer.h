#pragma once
// The SDL2 renderer: shapes through SDL_RenderGeometry, text from SDL2_ttf glyphs cached as
// textures. Draws to a window, or to an offscreen surface for screenshots and benchmarks.
#include <memory>
#include <unordered_map>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace engine {

class SdlRenderer : public Renderer {
public:
    // On a window: hardware accelerated with vsync where available, software otherwise.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, bool vsync);
    // Software rendering into a surface of its own; needs no display.
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    ~SdlRenderer() override;

    Vec2 OutputSize() const override;
    void BeginFrame(Color background) override;
    void FillTriangles(const std::vector<Vec2>& triangles, Color color) override;
    void DrawTextRun(const std::string& utf8, Vec2 topLeft, const TextStyle& style) override;
    void DrawPicture(const Picture& picture, Rect local, const Affine& toScreen, Color tint) override;
    void DrawPictureRegion(const Picture& picture, Rect uv, Rect local, const Affine& toScreen, Color tint) override;
    bool DrawsPictures() const override { return true; }
    void Present() override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    bool SavePng(const std::string& path) override;

    SDL_Renderer* sdl() const { return renderer_; }
    bool isSoftware() const { return software_; }
    // Drops cached glyph textures (after the output changes size, or to bound memory).
    void ClearGlyphCache();

protected:
    void ApplyClip(const Rect* clip) override;

private:
    SdlRenderer();
    struct GlyphKey {
        const void* face;
        char32_t codepoint;
        bool operator==(const GlyphKey&) const = default;
    };
    struct GlyphKeyHash {
        size_t operator()(const GlyphKey& k) const noexcept {
            return std::hash<const void*>()(k.face) ^ (static_cast<size_t>(k.codepoint) * 0x9E3779B97F4A7C15ull);
        }
    };
    struct GlyphTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    const GlyphTexture& Glyph(void* face, char32_t codepoint);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target, owned
    bool software_ = false;
    std::unordered_map<GlyphKey, GlyphTexture, GlyphKeyHash> glyphs_;
    // Textures of the pictures drawn lately, by picture id; one not drawn in the frame before is let go.
    struct PictureTexture {
        SDL_Texture* texture = nullptr;
        long lastFrame = 0;
    };
    SDL_Texture* PictureTextureFor(const Picture& picture);
    void DropPictureTextures(bool all);
    std::unordered_map<uint64_t, PictureTexture> pictureTextures_;
    long frame_ = 0;
    std::vector<SDL_Vertex> vertices_;  // scratch, reused between calls
};

}  // namespace engine
