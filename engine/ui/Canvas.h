#pragma once
// A screen-space canvas: scales its tree from the reference resolution to the screen and orders
// its drawing. CanvasGroup fades and blocks a subtree.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DrawnValue.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Graphic;

class Canvas : public Behaviour {
public:
    Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() override;

    // Scaling from the reference resolution, matching width (0) or height (1) or in between.
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    // A nested canvas with its own order.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { SetDrawn(overrideSorting_, on); }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { SetDrawn(sortingLayerName_, std::move(name)); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { SetDrawn(sortingOrder_, order); }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    float scaleFactor() const;  // reference units to screen pixels
    // Sizes the root canvas's rect to the screen in reference units and scales it to pixels.
    void UpdateLayoutForScreen(Vec2 screenSize);

    // Every enabled canvas on an active object of a loaded scene, as FindObjectsOfType<Canvas>()
    // finds them but without walking every object (layout and raycasts ask each frame). The list
    // holds until the next call.
    static const std::vector<Canvas*>& ActiveCanvases();
    // Those of them that are root canvases.
    static const std::vector<Canvas*>& ActiveRootCanvases();
    // Root canvases and override-sorting canvases, back to front.
    static std::vector<Canvas*> SortedCanvases();
    // The graphics this canvas draws, back to front (hierarchy order; nested sorting canvases
    // are left to their own turn).
    void CollectGraphics(std::vector<Graphic*>& out) const;

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

    // The scale factor rule on its own: screen pixels per reference unit.
    static float ScaleFactorFor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight);

private:
    // The first canvas on each object above this one, nearest first, as the tree stood when taken;
    // only their enabled states can change until the tree generation moves.
    const std::vector<const Canvas*>& CanvasesAbove() const {
        if (aboveTree_ == TreeGeneration() && aboveTree_ != 0) return above_;
        return TakeCanvasesAbove();
    }
    const std::vector<const Canvas*>& TakeCanvasesAbove() const;

    Vec2 screenSize_{0, 0};  // as last laid out; zero until then (the current screen is used)
    // What the last layout for the screen left on the rect and what it was worked out from: a frame
    // on the same screen that finds it all in place would write the same values again.
    struct ScreenFit {
        uint64_t world = 0;  // the rect's world stamp; zero until laid out
        Vec2 size{};
        Vec3 scale{};
        float match = 0;
        Vec2 reference{};
    };
    bool FitHolds(const RectTransform& rt, Vec2 screenSize) const;
    ScreenFit fit_;
    // Beside what the layout for the screen compares, which asks for them every frame too.
    mutable uint64_t aboveTree_ = 0;
    mutable RectTransform* rect_ = nullptr;  // this object's rect, taken with the canvases above
    mutable std::vector<const Canvas*> above_;
    // The scale factor rule's inputs and answer as last worked out.
    mutable Vec3 scaleInputs_[2]{};
    mutable float scale_ = 0;
    TreeTouch treeTouch_;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

class CanvasGroup : public Behaviour {
public:
    CanvasGroup() { receivesFrameCalls_ = false; }
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { SetDrawn(alpha_, a); }
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { SetDrawn(ignoreParentGroups_, on); }

    // The groups on `go` and above, multiplied up to (and including) one that ignores its parents.
    static float GroupAlpha(const GameObject* go);
    static bool GroupBlocksRaycasts(const GameObject* go);
    static bool GroupInteractable(const GameObject* go);

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    TreeTouch treeTouch_;
    float alpha_ = 1.f;
    bool ignoreParentGroups_ = false;
};

// The groups on an object and above it, kept as the tree stood when taken: asked each frame, only
// the groups' own flags are read until the tree generation moves (a group or object comes or goes,
// or an object is reparented).
class GroupChain {
public:
    // As CanvasGroup::GroupInteractable(go). Inline: every selectable asks on every frame.
    bool Interactable(const GameObject* go) const {
        if (tree_ == 0 || tree_ != TreeGeneration() || of_ != go) [[unlikely]] Take(go);
        int depth = -1;
        bool stop = false;
        for (const auto& [g, at] : groups_) {
            if (at != depth) {
                if (stop) break;  // the object below held a group that ignores its parents
                depth = at;
            }
            if (g->IsDestroyed() || !g->enabled()) continue;
            if (!g->interactable) return false;
            stop = stop || g->ignoreParentGroups();
        }
        return true;
    }

private:
    [[gnu::noinline]] void Take(const GameObject* go) const;

    // The list first: an object with no group above reads its two ends and the two stamps beside.
    mutable std::vector<std::pair<const CanvasGroup*, int>> groups_;  // and the depth of its object
    mutable uint64_t tree_ = 0;
    mutable const GameObject* of_ = nullptr;
};

// Sorting layers, back to front: "Default", "Player1", "Player4", "TableBottom", "TableTop",
// "Popup", "Effects", "Tutorial", "Warning". Unknown names sort with "Default".
int SortingLayerOrder(std::string_view name);

}  // namespace engine
