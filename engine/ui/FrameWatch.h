#pragma once
// What the last recorded frame was drawn from, kept flat: a frame whose inputs all read the same
// would record the same, so it is told apart without walking the canvases or the world.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Drawable.h"

namespace engine {

class Behaviour;
class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Mask;
class RectMask2D;
class Outline;
class Renderer;
class Scene;
class Shadow;
class ShineEffect;
class SpriteRenderer;
class Text;
class UIDrawable;

class FrameWatch {
public:
    // Starts a new watch for a frame recorded for `target` at `screen`.
    void Begin(const Renderer* target, Vec2 screen);
    // The watch holds a whole frame from now on.
    void Finish() { valid_ = true; }
    void Forget();
    // True when nothing the last recorded frame read has changed since.
    bool Unchanged(const Renderer* target, Vec2 screen) const;

    // `top`: the first object of a canvas's walk; the others come after their parents.
    void Object(const GameObject& go, bool top);
    void Image(const engine::Image& img);
    void Text(const engine::Text& t);
    void Drawable(const engine::Graphic& g, const UIDrawable& ui);
    void Group(const CanvasGroup& g);
    void Mask(const engine::Mask& m);
    void RectMask(const RectMask2D& m);
    void NestedCanvas(const Canvas& c);
    void Effect(const Shadow& s);
    void Effect(const Outline& o);
    void Shine(const ShineEffect& s);
    // The canvases and cameras drawn, in order, and every world drawable, drawn or not.
    void Canvases(const std::vector<Canvas*>& sorted);
    void Cameras(const std::vector<Camera*>& cams);
    void World();

private:
    // Where a graphic sits is watched on its object.
    struct Placed {
        const engine::Graphic* g;
        bool enabled, raycastTarget;
        Color color;
    };
    struct ImageSnap {
        Placed at;
        const engine::Image* img;
        int type, fillMethod, fillOrigin;
        float fillAmount;
        bool fillClockwise, preserveAspect;
        uint64_t picture;
        std::string sprite;
    };
    struct ShineSnap {
        const ShineEffect* s;
        float location, width, softness, brightness, rotation, highlight;
    };
    struct TextSnap {
        Placed at;
        const engine::Text* t;
        int fontSize, minSize, maxSize, alignment, h, v;
        bool bold, bestFit, rich;
        float lineSpacing;
        std::string text, font;
    };
    struct DrawableSnap {
        Placed at;
        const UIDrawable* ui;
        bool draws;
        PlaceholderDraw d;
    };
    struct ObjectSnap {
        const GameObject* go;
        const Transform* t;  // null when the object is gone or hidden
        const RectTransform* rt;
        bool destroyed, active, top;
        RectTransform::Stamps stamps;
    };
    // A component whose enabled state and a few plain values matter.
    enum class StateKind : uint8_t { Group, Mask, RectMask, Canvas, Shadow, Outline };
    struct StateSnap {
        StateKind kind;
        const Behaviour* b;
        bool enabled;
        bool flag;
        float value;
        Color color;
        Vec2 vec;
        const RectTransform* rt;
        RectTransform::Stamps stamps;
    };
    struct CameraSnap {
        const Camera* c;
        float orthographicSize, depth;
        Color backgroundColor;
        uint32_t cullingMask;
        uint64_t world;
    };
    struct SpriteSnap {
        const SpriteRenderer* s;
        bool enabled, active;
        int layer, sortingOrder;
        Color color;
        Vec2 size;
        uint64_t picture;
        std::string sprite, sortingLayerName;
        uint64_t world;
    };
    struct WorldDrawSnap {
        const WorldDrawable* w;
        const Behaviour* b;
        bool enabled, active, draws;
        int layer, sortingOrder;
        PlaceholderDraw d;
        std::string sortingLayer;
        uint64_t world;
    };

    static Placed PlacedOf(const engine::Graphic& g);
    static StateSnap Read(StateKind kind, const Behaviour* b);
    static bool Same(const StateSnap& a, const StateSnap& b);
    static bool Same(const Placed& p);
    static bool Same(const PlaceholderDraw& a, const PlaceholderDraw& b);
    static SpriteSnap SnapOf(const SpriteRenderer& s);
    static WorldDrawSnap SnapOf(const WorldDrawable& w, const Behaviour* b);
    static bool Same(const SpriteSnap& was);
    static bool Same(const WorldDrawSnap& was, WorldDrawSnap& scratch);
    static CameraSnap SnapOf(const Camera& c);
    bool SameObjects() const;
    bool SameImages() const;
    bool SameTexts() const;
    bool SameDrawables() const;
    bool SameShines() const;
    bool SameStates() const;
    bool SameWorld() const;

    bool valid_ = false;
    const Renderer* target_ = nullptr;
    Vec2 screen_{};
    uint64_t tree_ = 0;
    // The setter counters as the recording began, or as a later frame found everything the same.
    mutable uint64_t draw_ = 0, layout_ = 0;
    long art_ = 0, fonts_ = 0;
    std::vector<Scene*> scenes_;
    std::vector<ObjectSnap> objects_;
    std::vector<ImageSnap> images_;
    std::vector<TextSnap> texts_;
    std::vector<DrawableSnap> drawables_;
    std::vector<ShineSnap> shines_;
    std::vector<StateSnap> states_;
    std::vector<Canvas*> canvases_;
    std::vector<CameraSnap> cameras_;
    std::vector<SpriteSnap> sprites_;
    std::vector<WorldDrawSnap> worldDraws_;
};

}  // namespace engine
