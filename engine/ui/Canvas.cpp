#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <tuple>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Graphic.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);

namespace {

constexpr std::string_view SortingLayers[] = {"Default", "Player1",  "Player4", "TableBottom", "TableTop",
                                              "Popup",   "Effects", "Tutorial", "Warning"};

// Never destroyed, so canvases torn down at exit can still leave it.
std::vector<Canvas*>& LiveCanvases() {
    static auto* live = new std::vector<Canvas*>;
    return *live;
}

template <class Scenes> bool InLoadedScene(const GameObject* go, const Scenes& scenes) {
    const GameObject* root = go;
    for (; root; root = root->parent()) {
        if (root->IsDestroyed()) return false;
        if (!root->parent()) break;
    }
    if (!root) return false;
    return std::find(scenes.begin(), scenes.end(), root->scene()) != scenes.end();
}

// The graphics under each canvas whatever their active and enabled state, kept while the tree holds
// the same objects in the same order and the nested canvases that cut it short stay as they were.
struct GraphicsCache {
    uint64_t content = 0;  // the canvas object's content stamp when the list was made
    std::vector<Graphic*> graphics;
    std::vector<std::pair<const Canvas*, bool>> nested;  // and whether it hid what it holds
};

std::unordered_map<const Canvas*, GraphicsCache>& GraphicsCaches() {
    static auto* caches = new std::unordered_map<const Canvas*, GraphicsCache>;
    return *caches;
}

bool IsDrawingCanvas(const Canvas* c) { return c && !c->IsDestroyed() && c->enabled(); }

template <class F> bool ForEachGroup(const GameObject* go, F&& visit) {
    for (const GameObject* p = go; p; p = p->parent()) {
        bool stop = false;
        // Walked in place: buttons ask every frame, and a list per object was most of the cost.
        for (const auto& c : p->components()) {
            const CanvasGroup* g = c->As<CanvasGroup>();
            if (!g || c->IsDestroyed() || !g->enabled()) continue;
            if (!visit(*g)) return false;
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) break;
    }
    return true;
}

}  // namespace

int SortingLayerOrder(std::string_view name) {
    for (size_t i = 0; i < std::size(SortingLayers); ++i)
        if (SortingLayers[i] == name) return static_cast<int>(i);
    return 0;
}

// ---- Canvas ----

const std::vector<const Canvas*>& Canvas::TakeCanvasesAbove() const {
    aboveTree_ = TreeGeneration();
    // An object keeps its transform for life, and one that goes moves the tree generation.
    rect_ = gameObject() ? gameObject()->rectTransform() : nullptr;
    above_.clear();
    for (const GameObject* p = gameObject() ? gameObject()->parent() : nullptr; p; p = p->parent())
        if (const Canvas* c = p->GetComponent<Canvas>()) above_.push_back(c);
    return above_;
}

bool Canvas::isRootCanvas() const {
    for (const Canvas* c : CanvasesAbove())
        if (IsDrawingCanvas(c)) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const Canvas* c : CanvasesAbove())
        if (IsDrawingCanvas(c)) root = c;
    return const_cast<Canvas*>(root);
}

float Canvas::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.f;
    // Averaging in log space makes a screen twice as wide and half as tall come out at 1.
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::Lerp(logW, logH, match));
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->scaleFactor();
    Vec2 screen = screenSize_;
    if (screen.x <= 0 || screen.y <= 0)
        screen = {static_cast<float>(SystemInfo::screenWidth()), static_cast<float>(SystemInfo::screenHeight())};
    // Layout asks every frame, and the logarithms are most of the rule's cost.
    const Vec3 inputs[2] = {{screen.x, screen.y, matchWidthOrHeight}, {referenceResolution.x, referenceResolution.y, 0}};
    if (scale_ == 0 || !(inputs[0] == scaleInputs_[0]) || !(inputs[1] == scaleInputs_[1])) {
        scale_ = ScaleFactorFor(screen, referenceResolution, matchWidthOrHeight);
        scaleInputs_[0] = inputs[0];
        scaleInputs_[1] = inputs[1];
    }
    return scale_;
}

namespace {
template <class T> bool SameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }
}  // namespace

bool Canvas::FitHolds(const RectTransform& rt, Vec2 screenSize) const {
    // Compared as the setters compare, so a skip never keeps a value a write would have replaced.
    constexpr Vec2 centre{0.5f, 0.5f};
    return fit_.world != 0 && SameBits(screenSize, screenSize_) && matchWidthOrHeight == fit_.match &&
           referenceResolution == fit_.reference && SameBits(rt.anchorMin(), centre) &&
           SameBits(rt.anchorMax(), centre) && SameBits(rt.pivot(), centre) && SameBits(rt.sizeDelta(), fit_.size) &&
           rt.localRotationZ() == 0 && rt.localScale() == fit_.scale && rt.worldStamp() == fit_.world;
}

void Canvas::UpdateLayoutForScreen(Vec2 screenSize) {
    if (!isRootCanvas()) return;  // which also brings rect_ up to the tree
    // None taken is looked for again: a canvas asked before it was attached took none.
    RectTransform* rt = rect_ ? rect_ : (gameObject() ? gameObject()->rectTransform() : nullptr);
    if (!rt) return;
    // Asked every frame; the world stamp also stands for the parent's scale and placement.
    if (FitHolds(*rt, screenSize)) return;
    screenSize_ = screenSize;
    const float s = scaleFactor();
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screenSize / s);
    rt->SetLocalRotationZ(0);
    Vec3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vec3{1, 1, 1};
    auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    rt->SetLocalScale({safeDiv(s, parentScale.x), safeDiv(s, parentScale.y), 1});
    Vec3 centre{screenSize.x / 2, screenSize.y / 2, rt->position().z};
    rt->SetPosition(centre);
    fit_ = {rt->worldStamp(), rt->sizeDelta(), rt->localScale(), matchWidthOrHeight, referenceResolution};
}

Canvas::Canvas() {
    receivesFrameCalls_ = false;
    LiveCanvases().push_back(this);
}

Canvas::~Canvas() {
    GraphicsCaches().erase(this);
    auto& live = LiveCanvases();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

namespace {

// Layout asks every frame; the answer is kept while the tree and what is live and active stay as
// they were. Whether an active canvas is a root reads only the tree and the enabled states of the
// canvases above, so it holds as long.
struct ActiveCache {
    uint64_t tree = 0;
    uint64_t activity = 0;
    std::vector<Canvas*> roots;  // beside the counters: layout reads them every frame
    std::vector<Canvas*> active;
    std::vector<Scene*> scenes;
};

ActiveCache& ActiveCanvasCache() {
    static ActiveCache cache;
    return cache;
}

// Out of line, so the check that the list holds, made on every frame, stays small enough to inline.
[[gnu::noinline]] void RefreshActiveCanvases(ActiveCache& cache) {
    const auto& live = LiveCanvases();
    cache.scenes = SceneManager::LoadedScenes();  // once for all canvases
    cache.tree = TreeGeneration();
    cache.activity = ActivityGeneration();
    cache.active.clear();
    cache.roots.clear();
    for (Canvas* c : live) {
        const GameObject* go = c->gameObject();
        if (!go || c->IsDestroyed() || !c->enabled() || !go->activeInHierarchy() || !InLoadedScene(go, cache.scenes))
            continue;
        cache.active.push_back(c);
    }
    for (Canvas* c : cache.active)
        if (c->isRootCanvas()) cache.roots.push_back(c);
}

const ActiveCache& FreshActiveCanvases() {
    ActiveCache& cache = ActiveCanvasCache();
    if (cache.tree == 0 || cache.tree != TreeGeneration() || cache.activity != ActivityGeneration())
        RefreshActiveCanvases(cache);
    return cache;
}

}  // namespace

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return FreshActiveCanvases().active; }

const std::vector<Canvas*>& Canvas::ActiveRootCanvases() { return FreshActiveCanvases().roots; }

std::vector<Canvas*> Canvas::SortedCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : ActiveCanvases())
        if (c->isRootCanvas() || c->overrideSorting_) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return std::tuple(SortingLayerOrder(a->sortingLayerName_), a->sortingOrder_, a->GetInstanceID()) <
               std::tuple(SortingLayerOrder(b->sortingLayerName_), b->sortingOrder_, b->GetInstanceID());
    });
    return out;
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    GraphicsCache& cache = GraphicsCaches()[this];
    // Checked first: a nested canvas that went away has moved the stamp.
    bool fresh = cache.content != 0 && cache.content == gameObject()->contentStamp();
    for (const auto& [nested, hid] : cache.nested)
        fresh = fresh && (!nested->enabled() || nested->overrideSorting_) == hid;
    if (!fresh) {
        cache.content = gameObject()->contentStamp();
        cache.graphics.clear();
        cache.nested.clear();
        // Few objects hold a canvas: their objects are looked up once for the whole walk, the first
        // live canvas of an object standing for it.
        // A sorted list kept from call to call: a tap that adds an object rebuilds the list, and a
        // map built afresh each time was most of that.
        static std::vector<std::pair<const GameObject*, Canvas*>> canvasObjects;
        canvasObjects.clear();
        for (Canvas* c : LiveCanvases())
            if (!c->IsDestroyed()) canvasObjects.emplace_back(c->gameObject(), c);
        std::stable_sort(canvasObjects.begin(), canvasObjects.end(),
                         [](const auto& a, const auto& b) { return std::less<>{}(a.first, b.first); });
        auto canvasOn = [&](const GameObject* go) -> Canvas* {
            auto it = std::lower_bound(canvasObjects.begin(), canvasObjects.end(), go,
                                       [](const auto& e, const GameObject* key) { return std::less<>{}(e.first, key); });
            return it == canvasObjects.end() || it->first != go ? nullptr : it->second;
        };
        auto visit = [&](auto& self, const GameObject* go) -> void {
            if (go->IsDestroyed()) return;
            if (go != gameObject()) {
                if (Canvas* c = canvasOn(go)) {
                    // A disabled canvas hides what it holds; one with its own order draws it in its own turn.
                    const bool hides = !c->enabled() || c->overrideSorting_;
                    cache.nested.emplace_back(c, hides);
                    if (hides) return;
                }
            }
            for (const auto& c : go->components())
                if (auto* g = c->As<Graphic>(); g && !c->IsDestroyed()) cache.graphics.push_back(g);
            for (const auto& child : go->children()) self(self, child.get());
        };
        visit(visit, gameObject());
    }
    for (Graphic* g : cache.graphics)
        if (g->enabled() && g->gameObject()->activeInHierarchy()) out.push_back(g);
}

bool Canvas::Configure(const Json& props, std::string& error) {
    TouchDraw();  // the fields below are written directly
    if (!CheckKnownKeys(props, {"referenceResolution", "matchWidthOrHeight", "overrideSorting", "sortingLayer",
                                "sortingLayerName", "sortingOrder"},
                        error))
        return false;
    if (props.contains("referenceResolution") &&
        (!ReadVec2(props["referenceResolution"], referenceResolution) || referenceResolution.x <= 0 ||
         referenceResolution.y <= 0)) {
        error = "\"referenceResolution\" must be [width, height], both above zero";
        return false;
    }
    if (!ReadProp(props, "matchWidthOrHeight", matchWidthOrHeight, error)) return false;
    matchWidthOrHeight = Mathf::Clamp01(matchWidthOrHeight);
    if (!ReadProp(props, "overrideSorting", overrideSorting_, error)) return false;
    for (const char* key : {"sortingLayer", "sortingLayerName"})
        if (props.contains(key) && !ReadString(props[key], sortingLayerName_)) {
            error = std::string("\"") + key + "\" must be a text";
            return false;
        }
    if (!ReadProp(props, "sortingOrder", sortingOrder_, error)) return false;
    return true;
}

std::unique_ptr<Component> Canvas::Clone() const {
    auto c = std::make_unique<Canvas>();
    CopyIdentityTo(*c);
    c->referenceResolution = referenceResolution;
    c->matchWidthOrHeight = matchWidthOrHeight;
    c->overrideSorting_ = overrideSorting_;
    c->sortingLayerName_ = sortingLayerName_;
    c->sortingOrder_ = sortingOrder_;
    return c;
}

// ---- CanvasGroup ----

float CanvasGroup::GroupAlpha(const GameObject* go) {
    float alpha = 1.f;
    ForEachGroup(go, [&](const CanvasGroup& g) { alpha *= Mathf::Clamp01(g.alpha_); return true; });
    return alpha;
}

bool CanvasGroup::GroupBlocksRaycasts(const GameObject* go) {
    return ForEachGroup(go, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

bool CanvasGroup::GroupInteractable(const GameObject* go) {
    return ForEachGroup(go, [](const CanvasGroup& g) { return g.interactable; });
}

// ---- GroupChain ----

void GroupChain::Take(const GameObject* go) const {
    tree_ = TreeGeneration();
    of_ = go;
    groups_.clear();
    int depth = 0;
    // Every group, whatever its state: enabled and destroyed are read when asked. A freed one has
    // moved the tree generation.
    for (const GameObject* p = go; p; p = p->parent(), ++depth)
        for (const auto& c : p->components())
            if (const CanvasGroup* g = c->As<CanvasGroup>()) groups_.emplace_back(g, depth);
}

bool CanvasGroup::Configure(const Json& props, std::string& error) {
    TouchDraw();
    if (!CheckKnownKeys(props, {"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"}, error)) return false;
    if (!ReadProp(props, "alpha", alpha_, error)) return false;
    alpha_ = Mathf::Clamp01(alpha_);
    for (auto [key, field] : {std::pair{"interactable", &interactable}, std::pair{"blocksRaycasts", &blocksRaycasts},
                              std::pair{"ignoreParentGroups", &ignoreParentGroups_}})
        if (props.contains(key) && !ReadBool(props[key], *field)) {
            error = std::string("\"") + key + "\" must be true or false";
            return false;
        }
    return true;
}

std::unique_ptr<Component> CanvasGroup::Clone() const {
    auto g = std::make_unique<CanvasGroup>();
    CopyIdentityTo(*g);
    g->alpha_ = alpha_;
    g->interactable = interactable;
    g->blocksRaycasts = blocksRaycasts;
    g->ignoreParentGroups_ = ignoreParentGroups_;
    return g;
}

}  // namespace engine
