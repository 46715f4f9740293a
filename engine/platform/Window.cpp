/*
 * Runs the game in an SDL window and turns SDL events into the engine's own input, focus, pause
 * and screen-size calls. Open creates the window and hands its renderer to the render system; Run
 * then alternates PumpEvents with Engine::Frame until the window is closed, a quit is requested or
 * the time is up. One WindowState, without a lock, is shared by the event handlers and the Window
 * methods, so they belong on one thread. A close event only sets a flag; the window itself lives
 * until Close. PrepareOffscreen is the other path: a renderer of a given size with no window.
 */
#include "engine/platform/Window.h"


#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

struct WindowState {
    SDL_Window* window = nullptr;
    bool closed = false;
    bool minimised = false;
    bool fullscreen = false;
    std::map<SDL_FingerID, int> fingers;  // SDL finger -> pointer id (1, 2, ...)
};

WindowState& W() {
    static WindowState s;
    return s;
}

bool InitVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL video did not start: ") + SDL_GetError());
        return false;
    }
    return true;
}

// The three range checks count on KeyCode keeping its letters, digits and function keys in
// unbroken ascending runs, as SDL does: SDLK_c lies 2 past SDLK_a and so maps to A + 2. None tells
// the caller to pass nothing on.
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

Vec2 ScreenPoint(int x, int y) {
    // SDL counts rows from the top; the engine's screen has y up.
    return {static_cast<float>(x), static_cast<float>(SystemInfo::screenHeight() - y)};
}

// SDL gives finger positions as fractions of the window from its top left. On a 1280 x 720 screen
// (0.25, 0.25) becomes (320, 540).
Vec2 FingerPoint(float nx, float ny) {
    return {nx * SystemInfo::screenWidth(), (1.f - ny) * SystemInfo::screenHeight()};
}

void HandleFinger(const SDL_TouchFingerEvent& f) {
    auto& s = W();
    const Vec2 p = FingerPoint(f.x, f.y);
    if (f.type == SDL_FINGERDOWN) {
        // With multi-touch off, a second finger never enters the map, so its later moves and lift
        // are dropped by the lookup below.
        if (!Input::multiTouchEnabled && !s.fingers.empty()) return;
        auto taken = [&](int candidate) {
            for (auto& [finger, pointer] : s.fingers)
                if (pointer == candidate) return true;
            return false;
        };
        // The lowest free id is taken, not the next one: if fingers 1 and 2 are down and 1 lifts,
        // the next finger is 1 again.
        int id = 1;  // pointer 0 is the mouse
        while (taken(id)) ++id;
        s.fingers[f.fingerId] = id;
        Input::InjectPointerDown(id, p);
        return;
    }
    auto it = s.fingers.find(f.fingerId);
    if (it == s.fingers.end()) return;
    if (f.type == SDL_FINGERMOTION) {
        Input::InjectPointerMove(it->second, p);
    } else {
        Input::InjectPointerUp(it->second, p);
        s.fingers.erase(it);
    }
}

void HandleWindowEvent(const SDL_WindowEvent& e) {
    auto& s = W();
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The current dpi is handed back unchanged; it is fetched before SetScreen takes the
            // lock that dpi() also needs.
            SystemInfo::SetScreen(e.data1, e.data2, SystemInfo::dpi());
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag keeps pauses and resumes in pairs: a repeated minimise, or the shown event
            // of a window never minimised, sends nothing.
            if (!s.minimised) Engine::SendApplicationPause(true);
            s.minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (s.minimised) Engine::SendApplicationPause(false);
            s.minimised = false;
            RenderSystem::Invalidate();
            break;
        // An unchanged frame is not drawn; a window that lost its picture needs the next one.
        case SDL_WINDOWEVENT_EXPOSED: RenderSystem::Invalidate(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::SendApplicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Engine::SendApplicationFocus(false); break;
        case SDL_WINDOWEVENT_CLOSE: s.closed = true; break;
        default: break;
    }
}

}  // namespace

bool Window::Open(const WindowOptions& o) {
    auto& s = W();
    // A second Open leaves the existing window as it is and ignores the new options.
    if (s.window) return true;
    // With no display a window can still run, unseen, on SDL's offscreen driver.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        Log::Warning("No display found; the window runs offscreen");
        // Must come before InitVideo, since SDL picks its driver when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    if (!InitVideo()) return false;
    Uint32 flags = SDL_WINDOW_RESIZABLE | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const std::string title = o.title.empty() ? Application::productName() : o.title;
    s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!s.window) {
        Log::Error(std::string("The window did not open: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(s.window, MinWidth, MinHeight);
    auto renderer = SdlRenderer::ForWindow(s.window, o.vsync);
    if (!renderer) {
        // Close also destroys the window just made, so a failed Open leaves none behind.
        Close();
        return false;
    }
    s.fullscreen = o.fullscreen;
    s.closed = false;
    // The real size can differ from the one asked for, above all in fullscreen, which takes the
    // desktop's.
    int w = o.width, h = o.height;
    SDL_GetWindowSize(s.window, &w, &h);
    SystemInfo::SetScreen(w, h, SystemInfo::dpi());
    RenderSystem::SetRenderer(std::move(renderer));
    // SDL starts with text input on; only a focused input field wants it.
    SDL_StopTextInput();
    Application::SetHeadless(false);
    return true;
}

void Window::Close() {
    auto& s = W();
    // The renderer draws to this window, so it is let go before the window is destroyed.
    RenderSystem::SetRenderer(nullptr);
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    s.fingers.clear();
}

bool Window::IsOpen() { return W().window != nullptr && !W().closed; }

// Empties the whole queue before answering, so events after a close are still delivered, and
// returns false once a close was seen.
bool Window::PumpEvents() {
    auto& s = W();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: s.closed = true; break;
            case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive on their own
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                if (e.button.button == SDL_BUTTON_LEFT) {
                    Vec2 p = ScreenPoint(e.button.x, e.button.y);
                    if (down) Input::InjectPointerDown(0, p);
                    else Input::InjectPointerUp(0, p);
                } else if (e.button.button == SDL_BUTTON_RIGHT) {
                    Input::InjectKey(KeyCode::Mouse1, down);
                } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                    Input::InjectKey(KeyCode::Mouse2, down);
                }
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) Input::InjectPointerMove(0, ScreenPoint(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                Input::InjectWheel({e.wheel.preciseX, e.wheel.preciseY});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: HandleFinger(e.tfinger); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Held keys make SDL repeat key-down events; the game sees just the first.
                if (e.key.repeat) break;
                const bool down = e.type == SDL_KEYDOWN;
                // F11 is handled here and still goes on to the game as a key.
                if (down && e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
                if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::InjectKey(k, down);
                break;
            }
            case SDL_TEXTINPUT: Input::InjectText(e.text.text); break;
            default: break;
        }
    }
    return !s.closed;
}

// Returns the number of frames run. A negative stopAfter sets no time limit; zero ends the loop
// before the first frame.
long Window::Run(double stopAfter) {
    using clock = std::chrono::steady_clock;
    long frames = 0;
    const auto began = clock::now();
    auto last = began;
    while (IsOpen() && PumpEvents() && !Application::isQuitRequested()) {
        const auto start = clock::now();
        if (stopAfter >= 0 && std::chrono::duration<double>(start - began).count() >= stopAfter) break;
        // Measured from start to start, so it includes any sleep or vsync wait; the first frame
        // gets only the time of the first event pump.
        Engine::Frame(std::chrono::duration<double>(start - last).count());
        last = start;
        ++frames;
        // Vsync usually paces the loop; a frame-rate target caps it when asked.
        if (int fps = Application::targetFrameRate(); fps > 0) {
            // Counted from the start of the frame, so work uses up part of the wait: at 50 fps the
            // next frame is due after 20 ms, and 5 ms of work leaves 15 to sleep. A late frame
            // does not sleep.
            const auto next = start + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
            if (clock::now() < next) std::this_thread::sleep_until(next);
        }
    }
    return frames;
}

void Window::StartTextInput() {
    if (W().window) SDL_StartTextInput();
}

void Window::StopTextInput() {
    if (W().window) SDL_StopTextInput();
}

void Window::ToggleFullscreen() {
    auto& s = W();
    if (!s.window) return;
    s.fullscreen = !s.fullscreen;
    SDL_SetWindowFullscreen(s.window, s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Opens no window, so IsOpen is not made true by it. If the renderer cannot be made, the screen
// size and current renderer stay as they were.
bool Window::PrepareOffscreen(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The surface renderer needs no video at all; starting it keeps SDL's state as in play.
    if (!InitVideo()) Log::Warning("Offscreen drawing goes on without SDL video");
    auto renderer = SdlRenderer::Offscreen(width, height);
    if (!renderer) return false;
    SystemInfo::SetScreen(width, height, SystemInfo::dpi());
    RenderSystem::SetRenderer(std::move(renderer));
    return true;
}

}  // namespace engine
