#pragma once
// Pop-in of the items of a horizontally scrolled list: an item that scrolls into view jumps to half
// its size and springs back. Entry is found by overlap of the items' areas with the visible area,
// not by reading the scroll position.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class ScrollRect;
class RectTransform;
class Transform;
}  // namespace engine

namespace Grillmoor::Base::Animation::Scroll {

class ScrollItem;
class ColliderChild;

// On the visible area of the list.
class ScrollAnimController : public engine::Behaviour {
public:
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::Transform> midLeft;
    engine::Handle<engine::Transform> midRight;
    float scrollPos = 0;
    engine::Handle<engine::RectTransform> col;  // the trigger area over its own rectangle
    bool isActive = false;

    void Init();
    bool Is_OnScreen(engine::Vec3 position) const;

    void Start() override { Init(); }
    // Overlaps are looked at once a frame, after the list has moved.
    void LateUpdate() override;
    // "scrollRect", "content", "midLeft", "midRight": paths.
    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;

private:
    void Init_Item();
    void Init_Collider();
    void Active() { isActive = true; }
    void OnEnter(ColliderChild& child);
    struct Watched {
        engine::Handle<ColliderChild> child;
        bool overlapping = false;
        bool known = false;
    };
    std::vector<Watched> watched_;
    std::string scrollPath_, contentPath_, leftPath_, rightPath_;
};

// On every list item.
class ScrollItem : public engine::Behaviour {
public:
    ScrollItem() { receivesFrameCalls_ = false; }
    static constexpr float time = 0.5f;

    engine::Handle<ScrollAnimController> controller;
    engine::Handle<engine::Transform> holder;
    engine::Handle<engine::RectTransform> col;
    engine::Vec3 baseScale{1, 1, 1};
    engine::Handle<engine::RectTransform> rectTransform;

    // Returns the collider child it made.
    ColliderChild* Init(ScrollAnimController* owner);
    bool Is_OnScreen() const;
    void Do_Anim();

    void Awake() override;
    // "holder": the path of the transform that pops (the item itself when absent).
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string holderPath_;
};

// The area an item makes for itself, remembering whether the item was last seen on screen.
class ColliderChild : public engine::Behaviour {
public:
    ColliderChild() { receivesFrameCalls_ = false; }
    engine::Handle<ScrollItem> controller;
    bool isOnScreen = false;

    void Init(ScrollItem* item);
    void Is_OnScreen();
    void Do_Anim();
};

}  // namespace Grillmoor::Base::Animation::Scroll
