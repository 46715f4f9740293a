#pragma once
// The renderer of headless runs: draws nothing, but sees every shape and text run the frame asks
// for, so tests can check what would be on screen.
#include "engine/render/Renderer.h"

namespace engine {

class HeadlessRenderer final : public Renderer {
public:
    explicit HeadlessRenderer(Vec2 size = {0, 0}) : size_(size) {}
    void SetSize(Vec2 size) { size_ = size; }

    Vec2 OutputSize() const override { return size_; }
    void BeginFrame(Color background) override;
    void FillTriangles(const std::vector<Vec2>& triangles, Color color) override;
    void DrawTextRun(const std::string& utf8, Vec2 topLeft, const TextStyle& style) override;
    // Counted as the triangles they would be, without building them.
    void FillRect(Rect r, Color color) override;
    void FillRoundedRect(Rect r, float radius, Color color) override;
    void FillRoundedQuad(Rect local, float radius, const Affine& toScreen, Color color) override;
    // One shape of `triangles` triangles, as FillTriangles counts it, for callers that can tell
    // the count without working the corners out.
    void CountShape(size_t triangles);
    void Present() override {}
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    bool SavePng(const std::string& path) override;

protected:
    void ApplyClip(const Rect*) override {}

private:
    void CountConvex(size_t corners, Color color);
    Vec2 size_;
};

}  // namespace engine
