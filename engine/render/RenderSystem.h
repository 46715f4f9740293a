#pragma once
// Draws each frame: lays root canvases out for the screen, then draws the world through every
// camera and the canvases on top, through the active backend (headless by default).
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

struct RenderSystem {
    // Hooks the render phase; safe to call any number of times (it is also done at start-up).
    static void Install();

    // The backend frames draw through; null restores the headless one.
    static void SetRenderer(std::unique_ptr<Renderer> renderer);
    static Renderer& renderer();

    // The screen size frames lay out for (SystemInfo's screen).
    static Vec2 ScreenSize();
    // Lays every root canvas out for `screen`.
    static void UpdateCanvasLayout(Vec2 screen);
    // One whole frame into `r`: layout, cameras, canvases, present. A window or offscreen backend
    // is left alone when the frame would put the same picture there as the last one.
    static void DrawFrame(Renderer& r);
    // The next frame is drawn whatever it holds (the window lost its picture, e.g. when exposed).
    static void Invalidate();
    // Counts the frames whose picture differed from the one before; every frame counts when frames
    // are not compared (headless). Lets input skip raycasts for a pointer that rests on an unchanged
    // screen.
    static long changedFrames();
    // What the last frame drew.
    static const DrawStats& lastFrameStats();
    // With the headless backend, frames only lay canvases out and draw nothing (plain headless
    // runs, where nobody looks at the picture).
    static void SetLayoutOnly(bool layoutOnly);

    // The frame drawing, which reaches the canvases of engine/ui; that layer installs it at start-up.
    // Unset, frames draw nothing and the renderer is a headless one.
    struct Hooks {
        void (*Install)();
        void (*SetRenderer)(std::unique_ptr<Renderer> renderer);
        void (*Invalidate)();
        long (*changedFrames)();
        Renderer& (*renderer)();
        void (*UpdateCanvasLayout)(Vec2 screen);
        void (*DrawFrame)(Renderer& r);
        const DrawStats& (*lastFrameStats)();
        void (*SetLayoutOnly)(bool layoutOnly);
    };
    static inline Hooks hooks{};
};

}  // namespace engine
