#pragma once
// The game's SDL2 window: opens it, turns its events into input and application messages, and runs
// the frame loop at real speed. Also prepares offscreen drawing for screenshots without a display.
#include <string>

namespace engine {

struct WindowOptions {
    std::string title;  // empty: the product name
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

struct Window {
    // The smallest window a player can make: the screens are laid out to hold down to it.
    static constexpr int MinWidth = 960;
    static constexpr int MinHeight = 540;

    // Opens the window and makes it the render target; false (logged) when no window can be had.
    static bool Open(const WindowOptions& options = {});
    static void Close();
    static bool IsOpen();

    // Frames at real speed until the window closes, the game quits or `stopAfter` seconds (when
    // not negative) have passed; returns the frames run.
    static long Run(double stopAfter = -1);
    // Handles the pending events; false once the window has been closed.
    static bool PumpEvents();

    static void StartTextInput();
    static void StopTextInput();
    static void ToggleFullscreen();

    // Software drawing into an offscreen surface of `width` x `height`, with SDL's offscreen video
    // driver, so screenshots work with no display; sets the screen size to match.
    static bool PrepareOffscreen(int width, int height);
};

}  // namespace engine
