/*
 * Builds, moves, switches, searches, destroys and copies the nodes of the scene tree. Each node is
 * owned by one list, its parent's children or its scene's roots, so moving or destroying it starts
 * by taking its unique_ptr out of that list. Structural changes send a new content stamp up to the
 * root, while activity changes run down through PropagateActive, which hands Behaviours to
 * Lifecycle. Hooks run there may change the tree, so that walk goes over handles instead of the
 * live lists. Cloning holds hooks back until the copy is filled, linked and placed.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/loop/Lifecycle.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// List() returns this by reference for an unknown name, so it has to outlive the call.
const std::vector<Handle<GameObject>> emptyList;


// Handles let a walk notice an item that a hook destroyed meanwhile: it reads as null instead of
// dangling.
template <class T>
std::vector<Handle<T>> Snapshot(const std::vector<std::unique_ptr<T>>& items) {
    std::vector<Handle<T>> out;
    out.reserve(items.size());
    for (auto& i : items) out.emplace_back(i.get());
    return out;
}

// Finds the list whose unique_ptr owns the object. With no parent the object must be a root with a
// scene, since the scene is dereferenced.
std::vector<std::unique_ptr<GameObject>>& OwnerList(GameObject* go, GameObject* parent) {
    if (parent) return const_cast<std::vector<std::unique_ptr<GameObject>>&>(parent->children());
    return go->scene()->MutableRoots();
}

}  // namespace

// ---- construction ----

bool GameObject::UnderConstruction(const GameObject* go) {
    // Climbs because only the top of a copy carries building_; objects created below it have the
    // flag unset but must hold their hooks back too.
    for (; go; go = go->parent_)
        if (go->building_) return true;
    return false;
}

// The Transform always goes in first, and CloneFrom relies on finding it at index 0. transform_ is
// a plain pointer into that owned component.
GameObject::GameObject(std::string name, bool rect) : name_(std::move(name)) {
    std::unique_ptr<Transform> t;
    if (rect) t = std::make_unique<RectTransform>();
    else t = std::make_unique<Transform>();
    t->Attach(this);
    transform_ = t.get();
    components_.push_back(std::move(t));
}

// Children go before this object's own components. Each component is detached and loses its owner_
// before the first one is freed, so none can reach a half-destroyed object through it.
GameObject::~GameObject() {
    MarkDead();
    if (parent_) parent_->ContentChanged();
    children_.clear();
    for (auto& c : components_) {
        c->Detach();
        c->owner_ = nullptr;
    }
    components_.clear();
}

// The returned pointer does not own the object; the parent's or scene's list does. No hooks are
// needed, as a new object holds only its Transform.
GameObject* GameObject::Create(std::string name, Transform* parent, bool rect) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), rect));
    GameObject* go = owned.get();
    if (parent && parent->gameObject()) {
        GameObject* p = parent->gameObject();
        go->parent_ = p;
        // activeSelf_ starts true, so the parent's state alone decides.
        go->activeInHierarchy_ = p->activeInHierarchy_;
        p->children_.push_back(std::move(owned));
        p->ContentChanged();
    } else {
        Scene* scene = SceneManager::GetActiveScene();
        go->scene_ = scene;
        go->activeInHierarchy_ = true;
        scene->roots_.push_back(std::move(owned));
    }
    TouchActivity();
    return go;
}

// One counter serves the whole program, so a stamp value is never handed out twice. If a change in
// C under P gives both 8, a later change in its sibling D gives D and P 9 while C keeps 8.
void GameObject::ContentChanged() {
    static uint64_t lastStamp = 0;
    const uint64_t stamp = ++lastStamp;
    for (GameObject* go = this; go; go = go->parent_) go->contentStamp_ = stamp;
}

Scene* GameObject::scene() const {
    const GameObject* go = this;
    while (go->parent_) go = go->parent_;
    return go->scene_;
}

// Takes ownership; a rejected component is freed on return. The component is attached and listed
// before its hooks run, so they can already find it through the object.
Component* GameObject::AddComponentRaw(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (component->As<Transform>()) {
        Log::Error("'" + name_ + "' already has a Transform; a second one is not added");
        return nullptr;
    }
    component->Attach(this);
    Component* c = component.get();
    components_.push_back(std::move(component));
    ContentChanged();
    if (auto* b = c->As<Behaviour>(); b && activeInHierarchy_ && !UnderConstruction(this))
        Lifecycle::Activate(b);
    return c;
}

// ---- activation ----

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroying_) return;
    activeSelf_ = value;
    TouchActivity();
    if (RectTransform* rt = rectTransform()) rt->LayoutInputChanged();
    else TouchLayout();
    // A root counts as having an active parent. Under construction the flags still move, but hooks
    // wait.
    PropagateActive(parent_ ? parent_->activeInHierarchy_ : true, !UnderConstruction(this));
}

// Stops where the result is unchanged, because the subtree below already agrees with it. An object
// with activeSelf_ false under a parent being switched on stays false, and its children are not
// visited.
void GameObject::PropagateActive(bool parentActive, bool runHooks) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    TouchActivity();
    if (runHooks) {
        // Hooks may add or remove components, which would invalidate iterators into components_.
        for (auto& h : Snapshot(components_)) {
            auto* b = (h ? h->As<Behaviour>() : nullptr);
            if (!b) continue;
            if (now) Lifecycle::Activate(b);
            else Lifecycle::Deactivate(b);
            if (activeInHierarchy_ != now) return;  // a hook flipped us back; that call has propagated
        }
    }
    // Children follow once this object's own hooks have run; one destroyed by those hooks is
    // skipped.
    for (auto& h : Snapshot(children_))
        if (GameObject* child = h.get()) child->PropagateActive(activeInHierarchy_, runHooks);
}

// A negative index appends, and with the same parent does nothing. The same parent with an index
// reorders the children.
void GameObject::Reparent(GameObject* newParent, int index) {
    if (newParent == parent_ && index < 0) return;
    // Must be read before parent_ changes, since scene() climbs through it.
    Scene* scene = this->scene();
    auto& from = OwnerList(this, parent_);
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    // Stamps the old ancestors while parent_ still leads to them; the new ones are stamped after
    // the insert.
    if (parent_) parent_->ContentChanged();
    parent_ = newParent;
    auto& to = newParent ? newParent->children_ : (scene ? scene : SceneManager::GetActiveScene())->roots_;
    scene_ = newParent ? nullptr : (scene ? scene : SceneManager::GetActiveScene());
    // The index counts positions after removal. Moving A in [A, B, C] to index 2 leaves [B, C]
    // first, then gives [B, C, A].
    if (index < 0 || index > static_cast<int>(to.size())) to.push_back(std::move(self));
    else to.insert(to.begin() + index, std::move(self));
    if (newParent) newParent->ContentChanged();
    TouchActivity();
    TouchLayout();  // a rect under another parent lays out against another size
    PropagateActive(newParent ? newParent->activeInHierarchy_ : true, !UnderConstruction(this));
}

// ---- lists and lookups ----

const std::vector<Handle<GameObject>>& GameObject::List(std::string_view name) const {
    auto it = lists_.find(name);
    return it == lists_.end() ? emptyList : it->second;
}
bool GameObject::HasList(std::string_view name) const { return lists_.find(name) != lists_.end(); }
void GameObject::SetList(std::string name, std::vector<Handle<GameObject>> objects) {
    lists_[std::move(name)] = std::move(objects);
}

std::string GameObject::PathInScene() const {
    std::string path = name_;
    for (GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

namespace {
// A destroyed object, or an inactive one when those are not wanted, cuts off its whole subtree.
void CollectObjects(GameObject* go, bool includeInactive, std::vector<GameObject*>& out) {
    if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) return;
    out.push_back(go);
    for (auto& c : go->children()) CollectObjects(c.get(), includeInactive, out);
}
}  // namespace

// Answers for one component what CollectObjects would decide, by climbing instead of walking whole
// scenes. Each ancestor must pass the same test, and the topmost one must be a root of a loaded
// scene.
bool detail::ReachedBySceneWalk(const Component* c, bool includeInactive) {
    if (c->IsDestroyed()) return false;
    GameObject* root = c->gameObject();
    if (!root) return false;
    for (GameObject* go = root; go; go = go->parent()) {
        if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) return false;
        root = go;
    }
    for (Scene* s : SceneManager::LoadedScenes()) {
        if (!s) continue;
        for (const auto& r : s->MutableRoots())
            if (r.get() == root) return true;
    }
    return false;
}

std::vector<GameObject*> AllObjects(bool includeInactive) {
    std::vector<GameObject*> out;
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) CollectObjects(root, includeInactive, out);
    return out;
}

GameObject* GameObject::FindRoot(std::string_view name, bool includeInactive) {
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (!root->IsDestroyed() && root->name() == name && (includeInactive || root->activeInHierarchy()))
                return root;
    return nullptr;
}

// With a slash, the first part names an active root and the rest is searched below it:
// "Kitchen/Stove/Knob" looks up root "Kitchen", then "Stove/Knob". A plain name returns the first
// active match in depth-first order.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        if (path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        GameObject* root = FindRoot(path.substr(0, slash));
        if (!root) return nullptr;
        Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
    }
    for (GameObject* go : AllObjects(false))
        if (go->name() == nameOrPath) return go;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : AllObjects(false))
        if (go->tag() == tag) return go;
    return nullptr;
}

// ---- destruction ----

void Destroy(Object* object, float delay) {
    if (!object || object->IsDestroyed()) return;
    // The due time is absolute: a delay of 2 at time 12 gives 14. A negative delay counts as zero.
    Lifecycle::QueueDestroy(object, Time::timeAsDouble + std::max(0.f, delay));
}

void DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) return;
        // The whole subtree is marked before teardown, so a hook that calls DestroyImmediate or
        // SetActive on any object in it returns at once.
        std::function<void(GameObject*)> mark = [&](GameObject* g) {
            g->destroying_ = true;
            for (auto& c : g->children()) mark(c.get());
        };
        mark(go);
        Lifecycle::TearDown(go);
        // Looked up after teardown, because hooks may have changed the lists.
        auto& owner = OwnerList(go, go->parent());
        auto it = std::find_if(owner.begin(), owner.end(), [go](auto& p) { return p.get() == go; });
        if (it != owner.end()) {
            // Out of the list before it is freed at the end of this scope, so the destructor never
            // runs while the list is being edited.
            std::unique_ptr<GameObject> dying = std::move(*it);
            owner.erase(it);
        }
        return;
    }
    // Whatever is not a GameObject must be a Component here; the cast does not check.
    auto* c = static_cast<Component*>(object);
    if (c->As<Transform>()) {
        Log::Error("A Transform cannot be destroyed on its own; destroy '" + c->name() + "' instead");
        return;
    }
    GameObject* owner = c->gameObject();
    Lifecycle::TearDown(c);
    if (!owner) return;
    auto& list = const_cast<std::vector<std::unique_ptr<Component>>&>(owner->components());
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        std::unique_ptr<Component> dying = std::move(*it);
        list.erase(it);
        owner->ContentChanged();
        dying->Detach();
    }
}

void MarkPersistent(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    if (!object->isRoot()) {
        Log::Warning("MarkPersistent only works for root objects; '" + object->name() + "' has a parent");
        return;
    }
    Scene* from = object->scene();
    Scene* to = SceneManager::PersistentScene();
    if (from == to) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [object](auto& p) { return p.get() == object; });
    if (it == from->roots_.end()) return;
    std::unique_ptr<GameObject> moving = std::move(*it);
    from->roots_.erase(it);
    // scene_ has to follow the list that holds the root, since OwnerList finds that list through
    // it.
    moving->scene_ = to;
    to->roots_.push_back(std::move(moving));
    TouchActivity();
}

// ---- cloning ----

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return GameObject::CloneFrom(original, parent, worldPositionStays);
}

// Unlike PropagateActive, this visits the whole subtree and runs no hooks. Cloning writes
// activeSelf_ directly, so flags further down can be stale even where the parent's did not change.
void GameObject::RecomputeActiveQuiet(bool parentActive) {
    TouchActivity();
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& c : children_) c->RecomputeActiveQuiet(activeInHierarchy_);
}

GameObject* GameObject::CloneFrom(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || original->IsDestroyed()) {
        Log::Error("Instantiate was given a destroyed or missing object");
        return nullptr;
    }
    GameObject* root = GameObject::Create(original->name() + "(Clone)", nullptr, original->rectTransform() != nullptr);
    // Set on the new root alone; UnderConstruction finds it from anywhere in the copy.
    root->building_ = true;
    // Clone everything below the new root, then move it under the requested parent.
    std::function<void(const GameObject*, GameObject*)> copy = [&](const GameObject* s, GameObject* d) {
        d->tag_ = s->tag_;
        d->layer_ = s->layer_;
        d->templatePath_ = s->templatePath_;
        d->activeSelf_ = s->activeSelf_;
        for (size_t i = 0; i < s->components_.size(); ++i) {
            const Component* c = s->components_[i].get();
            if (c->IsDestroyed()) continue;
            auto cloned = c->Clone();
            // The new object already owns a Transform, so values are copied across and the clone
            // is dropped.
            if (i == 0) {
                // the transform: copy its values into the one the object already has
                auto* t = static_cast<Transform*>(cloned.get());
                d->transform_->SetLocalEulerAngles(t->localEulerAngles());
                d->transform_->SetLocalScale(t->localScale());
                if (auto* sr = t->AsRect(); sr && d->rectTransform()) {
                    auto* dr = d->rectTransform();
                    dr->SetAnchorMin(sr->anchorMin()); dr->SetAnchorMax(sr->anchorMax()); dr->SetPivot(sr->pivot());
                    dr->SetAnchoredPosition(sr->anchoredPosition()); dr->SetSizeDelta(sr->sizeDelta()); dr->SetAnchoredZ(sr->anchoredZ());
                } else {
                    d->transform_->SetLocalPosition(static_cast<const Transform*>(c)->localPosition());
                }
                continue;
            }
            if (!cloned) {
                Log::Error("Instantiate: component on '" + s->PathInScene() + "' cannot be copied and is left out");
                continue;
            }
            cloned->Attach(d);
            if (auto* b = cloned->As<Behaviour>()) {
                // Written straight to the field, so the activity counter is moved by hand.
                b->enabled_ = static_cast<const Behaviour*>(c)->enabled_;
                TouchActivity();
            }
            d->components_.push_back(std::move(cloned));
            d->ContentChanged();
        }
        for (auto& child : s->children_) {
            if (child->IsDestroyed()) continue;
            GameObject* dc = GameObject::Create(child->name_, d->transform_, child->rectTransform() != nullptr);
            copy(child.get(), dc);
        }
    };
    copy(original, root);
    // Named lists point into the copy by the same relative paths.
    std::function<void(const GameObject*, GameObject*)> relink = [&](const GameObject* s, GameObject* d) {
        for (auto& [listName, items] : s->lists_) {
            std::vector<Handle<GameObject>> mapped;
            for (auto& h : items) {
                GameObject* target = h.get();
                if (!target) { mapped.emplace_back(); continue; }
                std::string rel;
                // Builds the path from the target up to the list's holder: Knob inside Stove gives
                // "Stove/Knob", which is then looked up under the copy.
                for (GameObject* g = target; g && g != s; g = g->parent_) rel = rel.empty() ? g->name_ : g->name_ + "/" + rel;
                Transform* t = target == s ? d->transform_ : d->transform_->Find(rel);
                mapped.emplace_back(t ? t->gameObject() : nullptr);
            }
            d->lists_[listName] = std::move(mapped);
        }
        for (size_t i = 0; i < s->children_.size() && i < d->children_.size(); ++i)
            relink(s->children_[i].get(), d->children_[i].get());
    };
    relink(original, root);
    // Placed while building_ is still set, so activity changes from the move run no hooks. Then
    // the flags are recomputed, and the finished tree is activated once.
    if (parent) root->transform_->SetParent(parent, worldPositionStays);
    root->building_ = false;
    root->RecomputeActiveQuiet(root->parent_ ? root->parent_->activeInHierarchy_ : true);
    if (root->activeInHierarchy_) Lifecycle::ActivateTree(root);
    return root;
}

}  // namespace engine
