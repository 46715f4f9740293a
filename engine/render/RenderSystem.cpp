/*
 * Forwards nearly every call to the function of the same name in `hooks`, so this layer needs no
 * link to the code that draws. An unset hook turns a command into a no-op and a query into a fixed
 * fallback; ScreenSize alone asks SystemInfo directly.
 */
#include "engine/render/RenderSystem.h"

#include <utility>

#include "engine/platform/SystemInfo.h"
#include "engine/render/HeadlessRenderer.h"

namespace engine {

void RenderSystem::Install() { if (hooks.Install) hooks.Install(); }
void RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
    // Without a hook the renderer is destroyed on return.
    if (hooks.SetRenderer) hooks.SetRenderer(std::move(renderer));
}
void RenderSystem::Invalidate() { if (hooks.Invalidate) hooks.Invalidate(); }
long RenderSystem::changedFrames() { return hooks.changedFrames ? hooks.changedFrames() : 0; }
Renderer& RenderSystem::renderer() {
    // Static, so the returned reference stays valid between calls.
    static HeadlessRenderer none;
    return hooks.renderer ? hooks.renderer() : none;
}
Vec2 RenderSystem::ScreenSize() {
    return {static_cast<float>(SystemInfo::screenWidth()), static_cast<float>(SystemInfo::screenHeight())};
}
void RenderSystem::UpdateCanvasLayout(Vec2 screen) {
    if (hooks.UpdateCanvasLayout) hooks.UpdateCanvasLayout(screen);
}
void RenderSystem::DrawFrame(Renderer& r) { if (hooks.DrawFrame) hooks.DrawFrame(r); }
const DrawStats& RenderSystem::lastFrameStats() {
    static const DrawStats none{};
    return hooks.lastFrameStats ? hooks.lastFrameStats() : none;
}
void RenderSystem::SetLayoutOnly(bool layoutOnly) {
    if (hooks.SetLayoutOnly) hooks.SetLayoutOnly(layoutOnly);
}

}  // namespace engine
