#pragma once
// A named node of the scene tree: active flag, tag, a Transform, ordered children and components.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // A new active object under `parent`, or a root of the active scene when parent is null.
    static GameObject* Create(std::string name, Transform* parent = nullptr, bool rect = false);
    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        layer_ = layer;
        TouchDraw();
    }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const { return transform_->AsRect(); }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    Scene* scene() const;
    bool isRoot() const { return parent_ == nullptr; }

    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Adds an already-built component (from the registry or a clone) and runs its hooks if active.
    Component* AddComponentRaw(std::unique_ptr<Component> component);

    // Named object lists from the template (a kitchen's stations, slots, seats...).
    const std::vector<Handle<GameObject>>& List(std::string_view name) const;
    bool HasList(std::string_view name) const;
    void SetList(std::string name, std::vector<Handle<GameObject>> objects);

    // Changes whenever an object or a component comes or goes anywhere in this subtree, or its
    // children are reordered, so a view kept of the subtree's contents knows when it is stale.
    uint64_t contentStamp() const { return contentStamp_; }

    // Path of the template this object was built from ("" for objects made in code).
    const std::string& templatePath() const { return templatePath_; }
    std::string PathInScene() const;

    // Finds an active object by name anywhere, or by "root/child/..." path.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindRoot(std::string_view name, bool includeInactive = false);
    static GameObject* FindWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class Component;
    friend class Behaviour;
    friend class SceneManager;
    friend struct Lifecycle;
    friend struct TemplateBuilder;
    friend GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays);
    friend void DestroyImmediate(Object* object);
    friend void MarkPersistent(GameObject* object);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    static GameObject* CloneFrom(const GameObject* original, Transform* parent, bool worldPositionStays);
    void RecomputeActiveQuiet(bool parentActive);
    static bool UnderConstruction(const GameObject* go);

    explicit GameObject(std::string name, bool rect);
    void PropagateActive(bool parentActive, bool runHooks);
    // Moves the content stamp of this object and of every one above it.
    void ContentChanged();
    void Reparent(GameObject* newParent, int index = -1);

    std::string name_;
    std::string tag_ = "Untagged";
    std::string templatePath_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;    // under construction by a template: no hooks yet
    bool destroying_ = false;
    uint64_t contentStamp_ = 0;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::map<std::string, std::vector<Handle<GameObject>>, std::less<>> lists_;
};

// Removes an object (with its children) or a component at the end of the frame, or after `delay`
// seconds of scaled time.
void Destroy(Object* object, float delay = 0.f);
void DestroyImmediate(Object* object);
// Keeps a root object across scene loads.
void MarkPersistent(GameObject* object);
// A deep copy; the copy is named with a "(Clone)" suffix.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);

// Every object in the loaded scenes (persistent ones included), depth first.
std::vector<GameObject*> AllObjects(bool includeInactive);

namespace detail {
// True when the scene walk of AllObjects(includeInactive) reaches this undestroyed component's object.
bool ReachedBySceneWalk(const Component* c, bool includeInactive);

// The one live T as the scene walk would find it, or null.
template <class T> T* FoundAlone(Component* only, bool includeInactive) {
    if (!ReachedBySceneWalk(only, includeInactive)) return nullptr;
    T* found = only->As<T>();
    if constexpr (std::is_base_of_v<Behaviour, T>)
        if (!includeInactive && !found->enabled()) return nullptr;
    return found;
}
}  // namespace detail

template <class T> T* FindObjectOfType(bool includeInactive = false) {
    if constexpr (!std::is_base_of_v<T, Component>) {
        Component* only = nullptr;
        const int live = detail::CountLive<T>(only);
        if (live == 0) return nullptr;
        if (live == 1) return detail::FoundAlone<T>(only, includeInactive);
    }
    for (GameObject* go : AllObjects(includeInactive))
        if (T* c = go->GetComponent<T>()) {
            if constexpr (std::is_base_of_v<Behaviour, T>)
                if (!includeInactive && !c->enabled()) continue;
            return c;
        }
    return nullptr;
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    if constexpr (!std::is_base_of_v<T, Component>) {
        Component* only = nullptr;
        const int live = detail::CountLive<T>(only);
        if (live == 0) return out;
        if (live == 1) {
            if (T* found = detail::FoundAlone<T>(only, includeInactive)) out.push_back(found);
            return out;
        }
    }
    for (GameObject* go : AllObjects(includeInactive))
        for (T* c : go->GetComponents<T>()) {
            if constexpr (std::is_base_of_v<Behaviour, T>)
                if (!includeInactive && !c->enabled()) continue;
            out.push_back(c);
        }
    return out;
}

// ---- templates ----

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponentRaw(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = c->template As<T>(); t && !c->IsDestroyed()) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = c->template As<T>(); t && !c->IsDestroyed()) out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T> void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (auto* t = c->template As<T>(); t && !c->IsDestroyed()) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parent_)
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return owner_ ? owner_->GetComponent<T>() : nullptr; }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T> T* Component::GetComponentInParent() const {
    return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}

template <class T> T* Behaviour::Require(std::string_view path) {
    GameObject* child = RequireChild(path);
    if (!child) return nullptr;
    T* t = child->GetComponent<T>();
    if (!t) {
        std::string message = "Template '" + TemplateOrigin() + "': object '" + std::string(path) +
                              "' has no component of the type needed by '" + name() + "'";
        ReportBindingFailure(message);
    }
    return t;
}

template <class T> std::vector<Handle<T>> Behaviour::RequireAll(const std::vector<std::string>& paths) {
    std::vector<Handle<T>> out;
    out.reserve(paths.size());
    for (const std::string& p : paths) out.emplace_back(Require<T>(p));
    return out;
}

}  // namespace engine
