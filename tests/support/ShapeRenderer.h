#pragma once
// A renderer for tests that look only at the shapes a frame fills: everything else does nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace testsupport {

class ShapeRenderer : public engine::Renderer {
public:
    explicit ShapeRenderer(engine::Vec2 size) : size_(size) {}
    engine::Vec2 OutputSize() const override { return size_; }
    void DrawTextRun(const std::string&, engine::Vec2, const engine::TextStyle&) override {}
    void Present() override {}
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
    bool SavePng(const std::string&) override { return false; }

protected:
    void ApplyClip(const engine::Rect*) override {}

private:
    engine::Vec2 size_;
};

}  // namespace testsupport
