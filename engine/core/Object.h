#pragma once
// Base of every engine object (game objects and components) and the weak Handle that refers to one.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
extern uint64_t activityGeneration;
}

// Moves whenever what is live and active may have changed: an object or component is made,
// attached, destroyed or moved to another parent or scene, an object turns active or inactive in
// its hierarchy, a behaviour is enabled or disabled, or a scene comes or goes. A list kept of the
// live, active objects of some kind that sees the same generation needs no second look.
inline uint64_t ActivityGeneration() { return detail::activityGeneration; }
inline void TouchActivity() { ++detail::activityGeneration; }

// Shared between an object and every handle to it; `target` is cleared when the object dies.
struct ObjectControl {
    Object* target = nullptr;
    int instanceId = 0;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return control_->instanceId; }
    virtual const std::string& name() const = 0;

    // True once the object has been destroyed (or is being torn down); handles read null from then on.
    bool IsDestroyed() const { return control_->target == nullptr; }

protected:
    void MarkDead() {
        control_->target = nullptr;
        TouchActivity();
    }

private:
    template <class T> friend class Handle;
    friend struct Lifecycle;
    std::shared_ptr<ObjectControl> control_;
};

// Weak reference to an engine object: reads as null once the target is destroyed, and keeps the
// target's identity so two handles stay comparable after death.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) {
            control_ = static_cast<const Object*>(target)->control_;
            ptr_ = target;
            if (!control_->target) ptr_ = nullptr;
        }
    }
    Handle(const Handle&) = default;
    Handle& operator=(const Handle&) = default;
    // A moved-from handle reads null, as its control block went with the move.
    Handle(Handle&& other) noexcept : control_(std::move(other.control_)), ptr_(other.ptr_), seenAt_(other.seenAt_) {
        other.ptr_ = nullptr;
        other.seenAt_ = Unseen;
    }
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            control_ = std::move(other.control_);
            ptr_ = other.ptr_;
            seenAt_ = other.seenAt_;
            other.ptr_ = nullptr;
            other.seenAt_ = Unseen;
        }
        return *this;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : control_(other.control_), ptr_(other.ptr_), seenAt_(other.seenAt_) {}

    // While the activity generation holds, no object has died since this handle last saw its
    // target alive: the answer needs no look at the shared control block.
    T* get() const {
        if (seenAt_ == detail::activityGeneration) return ptr_;
        return Check();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // The identity of the last target, 0 for a handle that never had one.
    int id() const { return control_ ? control_->instanceId : 0; }
    bool WasSet() const { return control_ != nullptr; }
    void Reset() {
        control_.reset();
        ptr_ = nullptr;
        seenAt_ = Unseen;
    }

    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(get()));
    }

    template <class U>
    bool operator==(const Handle<U>& o) const { return id() == o.id(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    template <class U> friend class Handle;
    static constexpr uint64_t Unseen = UINT64_MAX;
    // Out of line: the fast path above is what most calls take, and it stays small where it inlines.
    [[gnu::noinline, gnu::cold]] T* Check() const {
        if (!control_ || !control_->target) return nullptr;
        seenAt_ = detail::activityGeneration;
        return ptr_;
    }
    std::shared_ptr<ObjectControl> control_;
    T* ptr_ = nullptr;
    mutable uint64_t seenAt_ = Unseen;  // the activity generation at which the target was last seen alive
};

}  // namespace engine
