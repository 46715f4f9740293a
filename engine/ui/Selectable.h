#pragma once
// Base of the interactive widgets (Button, Toggle, Slider, InputField): the interactable flag that
// CanvasGroups can override, pointer state and a colour tint of the target graphic. Also holds the
// listener list the widgets raise (UIEvent) and the by-path reference to a child (UIRef).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Graphic;

// Listeners called in the order added. A listener that throws is logged; the rest still run.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        listeners_.push_back({++nextId_, std::move(fn)});
        return nextId_;
    }
    bool RemoveListener(int id) { return std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }) > 0; }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        std::vector<int> ids;
        for (auto& e : listeners_) ids.push_back(e.id);
        for (int id : ids) {
            // A listener may remove others (or itself) while the event runs.
            auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
            if (it == listeners_.end() || !it->fn) continue;
            Listener fn = it->fn;
            try {
                fn(args...);
            } catch (const std::exception& ex) {
                Log::Error(std::string("Exception in a UI event listener: ") + ex.what());
            } catch (...) {
                Log::Error("Unknown exception in a UI event listener");
            }
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 0;
};

// The object a path names relative to `from` ("." itself, ".." the parent, "a/b" below it).
GameObject* ResolveRelativePath(GameObject* from, std::string_view path);
// The path from `from` to `to` when `to` is `from` or below it, else empty.
std::string RelativePathTo(const GameObject* from, const GameObject* to);

// A reference from a widget to an object of its own tree, set in code or by a template path; a
// copy made by Instantiate points into the copy's tree.
template <class T>
class UIRef {
    // First, so a frame's look reads one short stretch: the handle, then the path's length.
    mutable Handle<T> target_;

public:
    std::string path;

    void Set(T* t) {
        target_ = t;
        path.clear();
    }
    T* Get(const Component* owner) const {
        // A handle never set would take the slow look at its target on every call.
        if (target_.WasSet())
            if (T* t = target_.get()) return t;
        if (path.empty() || !owner) return nullptr;
        GameObject* go = ResolveRelativePath(owner->gameObject(), path);
        T* t = go ? Pick(go) : nullptr;
        target_ = t;
        return t;
    }
    // For a clone owned by the copy of `originalOwner`.
    UIRef CloneFor(const Component* originalOwner) const {
        UIRef r;
        r.path = path;
        if (T* t = target_.get(); t && originalOwner) {
            std::string p = RelativePathTo(originalOwner->gameObject(), GameObjectOf(t));
            if (!p.empty()) r.path = p;
        }
        return r;
    }

private:
    static T* Pick(GameObject* go) {
        if constexpr (std::is_same_v<T, GameObject>) return go;
        else if constexpr (std::is_same_v<T, RectTransform>) return go->rectTransform();
        else return go->GetComponent<T>();
    }
    static const GameObject* GameObjectOf(T* t) {
        if constexpr (std::is_same_v<T, GameObject>) return t;
        else return t->gameObject();
    }
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class SelectableTransition { None, ColorTint };

class Selectable : public Behaviour,
                   public IPointerDownHandler, public IPointerUpHandler, public IPointerEnterHandler,
                   public IPointerExitHandler, public ISelectHandler, public IDeselectHandler {
public:
    // Every button reads these on every frame: they and the private state beside them sit together,
    // in the order a frame reads them, so an unchanged button touches as few lines as it can.
    bool interactable = true;

private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool tinted_ = false;

public:
    SelectableTransition transition = SelectableTransition::ColorTint;

private:
    // The graphic on this object, as the tree and the live objects stood when looked up: both
    // counters only grow, so their sum holds exactly while each of them does.
    mutable Graphic* ownGraphic_ = nullptr;
    mutable uint64_t ownGraphicAt_ = 0;
    GroupChain groups_;
    Color lastApplied_{1, 1, 1, 1};
    Color lastTint_{1, 1, 1, 1};

public:
    Color normalColor{1, 1, 1, 1};
    UIRef<Graphic> targetGraphic;  // the graphic on this object when unset
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable, and no CanvasGroup above turns interaction off.
    bool IsInteractable() const;
    SelectionState currentState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override {}
    void OnDeselect() override {}

    void OnEnable() override { ApplyTransition(); }
    void Update() override { ApplyTransition(); }
    void OnDisable() override;

protected:
    Graphic* ResolveTargetGraphic() const;
    bool ConfigureSelectable(const Json& props, std::string& error);  // "interactable", "transition", "targetGraphic", colours
    void CopySelectableTo(Selectable& s) const;
    void ApplyTransition();

private:
    Color baseColor_{1, 1, 1, 1};
};

}  // namespace engine
