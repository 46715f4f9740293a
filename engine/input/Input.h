#pragma once
// Pointer, touch, keyboard and text input. The window (or a test) injects raw events; the frame's
// input phase turns them into this frame's state and dispatches pointer events to UI and world
// objects. Screen coordinates are pixels with the origin at the lower-left corner, y up.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Delete, Tab, LeftArrow, RightArrow, UpArrow, DownArrow,
    Home, End, PageUp, PageDown, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Mouse0, Mouse1, Mouse2,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct Input {
    // ---- raw events (window backend or tests); applied at the next input phase ----
    static void InjectPointerDown(int pointerId, Vec2 screen);
    static void InjectPointerMove(int pointerId, Vec2 screen);
    static void InjectPointerUp(int pointerId, Vec2 screen);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(const std::string& utf8);
    static void InjectWheel(Vec2 delta);

    // ---- this frame's state ----
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // A key went down or up this frame: the one look a poller of many keys needs on most frames.
    static bool AnyKeyChanged();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static Vec2 mouseScrollDelta();
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::string& inputString();  // text typed this frame
    static inline bool multiTouchEnabled = true;
    // Whether the mouse (pointer 0) hovers between presses. A run without a window has no mouse:
    // turned off there, a tap leaves nothing behind to raycast every frame.
    static inline bool hoverPointer = true;

    // Runs in the frame's input phase: applies queued events and dispatches pointer events.
    static void ProcessFrame();
    static void Reset();
};

}  // namespace engine
