/*
 * Holds small independent components that mostly follow one pattern: Configure stores property
 * values or child paths, Awake turns paths into handles, and a later callback acts on them. The
 * timed ones use a delayed call, the skeleton and animator ones forward to the animation they
 * found, and AutoSnap and RotateToTarget correct their transform repeatedly. Handles are tested
 * before use, so a component whose target is absent does nothing.
 */
#include "effects/BehaviourComponents.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/ui/AudioManage.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "core/util/Required.h"
#include "effects/MapScreens.h"

REGISTER_COMPONENT(DisableObject);
REGISTER_COMPONENT(StopEffect);
REGISTER_COMPONENT(TimerLife);
REGISTER_COMPONENT(AnimationTrigger);
REGISTER_COMPONENT(ArrowAnimTrigger);
REGISTER_COMPONENT(ArrowAnim);
REGISTER_COMPONENT(StartAnimator);
REGISTER_COMPONENT(DisableHand);
REGISTER_COMPONENT(GGAchievement);
REGISTER_COMPONENT(AutoSnap);
REGISTER_COMPONENT(RotateToTarget);

namespace {

// With no path the component is looked up on the owner itself and may be null, which callers must
// test; a named path goes through Require instead.
template <class T> T* OwnOrAt(engine::Behaviour& owner, const std::string& path) {
    return path.empty() ? owner.GetComponent<T>() : owner.Require<T>(path);
}

// A world skeleton wins over a canvas one when both are present.
engine::Behaviour* FirstSkeleton(engine::Behaviour& owner) {
    if (auto* world = owner.GetComponentInChildren<engine::SkeletonAnimation>(true)) return world;
    return owner.GetComponentInChildren<engine::SkeletonGraphic>(true);
}

}  // namespace

// The countdown starts on each enable, so an object shown again after being hidden gets the full
// `Time` anew.
void DisableObject::OnEnable() {
    Invoke("DisableObj", [this] { DisableObj(); }, Time);
}

void DisableObject::DisableObj() { gameObject()->SetActive(false); }

bool DisableObject::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"Time"}, error) && engine::ReadProp(props, "Time", Time, error);
}

void StopEffect::OnEnable() {
    Invoke("HideEffect", [this] { HideEffect(); }, Delay);
}

void StopEffect::HideEffect() { gameObject()->SetActive(false); }

// Unlike the two hiding components, this counts from Start, so enabling the object again does not
// begin a second countdown.
void TimerLife::Start() {
    Invoke("Destroy", [this] { Destroy(); }, time);
}

void TimerLife::Destroy() { engine::Destroy(gameObject()); }

bool TimerLife::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"time"}, error) && engine::ReadProp(props, "time", time, error);
}

// The handle is typed as Behaviour because it may hold either kind of skeleton; the cast reaches
// the interface they share and gives null for an empty handle or another component.
engine::SkeletonCore* AnimationTrigger::Skeleton() const {
    return dynamic_cast<engine::SkeletonCore*>(SpineAni.get());
}

void AnimationTrigger::SetUp() {
    // A skeleton already assigned is kept; otherwise the configured path decides, and the search
    // below the object is used when there is none.
    if (!SpineAni) {
        engine::Behaviour* found = spinePath_.empty() ? FirstSkeleton(*this) : Require<engine::Behaviour>(spinePath_);
        SpineAni = engine::Handle<engine::Behaviour>(found);
    }
    engine::SkeletonCore* skeleton = Skeleton();
    if (!skeleton) return;
    // Initialize(true) rebuilds the skeleton's animation state, so it has to come before the
    // listener is added; a listener on the earlier state would be lost.
    skeleton->Initialize(true);
    engine::Handle<AnimationTrigger> self(this);
    skeleton->animationState().Event.Add([self](engine::TrackEntry& entry, const engine::AnimationEvent& e) {
        if (self) self->HandleEvent(entry, e);
    });
}

// The base ignores the event; a derived class overrides this to react.
void AnimationTrigger::HandleEvent(engine::TrackEntry&, const engine::AnimationEvent&) {}

bool AnimationTrigger::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"SpineAni"}, error) && engine::ReadProp(props, "SpineAni", spinePath_, error);
}

// Reads "SpineAni" itself instead of calling the base Configure, whose key check accepts no
// "Complete".
bool ArrowAnimTrigger::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"SpineAni", "Complete"}, error) &&
           engine::ReadProp(props, "SpineAni", spinePath_, error) && engine::ReadProp(props, "Complete", Complete, error);
}

void ArrowAnim::Awake() {
    AnimArrow = engine::Handle<engine::SkeletonGraphic>(OwnOrAt<engine::SkeletonGraphic>(*this, arrowPath_));
    if (AnimArrow) AnimArrow->Initialize(true);
}

// The skeleton is initialised again before each play, so the arrow starts from its setup state
// even if a previous bounce is unfinished. At speed 3.2 a clip of 1.6 s is over in 0.5 s.
void ArrowAnim::PlayAim() {
    engine::SkeletonGraphic* arrow = AnimArrow.get();
    if (!arrow) return;
    arrow->Initialize(true);
    arrow->timeScale = Speed;
    arrow->animationState().SetAnimation(0, "up", false);
}

bool ArrowAnim::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"AnimArrow"}, error) && engine::ReadProp(props, "AnimArrow", arrowPath_, error);
}

void StartAnimator::Awake() {
    m_Animator = engine::Handle<engine::Animator>(OwnOrAt<engine::Animator>(*this, animatorPath_));
}

void StartAnimator::OnPlayAnim() {
    if (m_Animator) m_Animator->SetTrigger("isStart");
}

void StartAnimator::OnPlayAnimMore() {
    if (m_Animator) m_Animator->SetTrigger("isMore");
}

bool StartAnimator::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"m_Animator"}, error) &&
           engine::ReadProp(props, "m_Animator", animatorPath_, error);
}

void DisableHand::OnPointerDown(engine::PointerEventData&) {
    // When there is no hand to take, the press leaves this object showing.
    if (!Required<MapScreens>::Get().TakeNavigationHand()) return;
    gameObject()->SetActive(false);
}

void GGAchievement::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        // The listener holds a handle rather than `this`, so a click arriving after this component
        // is gone is ignored.
        engine::Handle<GGAchievement> self(this);
        button->onClick.AddListener([self] {
            if (self) self->onClickGGPlayAchievement();
        });
    }
}

void GGAchievement::onClickGGPlayAchievement() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (GameConstan::HasInternet()) return;
    Required<MapScreens>::Get().ShowNoInternet();
}

void AutoSnap::Update() {
    engine::Transform* t = transform();
    engine::Vec3 p = t->position();
    bool moved = false;
    for (auto [coordinate, step] : {std::pair{&p.x, snapValueX}, std::pair{&p.y, snapValueY}, std::pair{&p.z, snapValueZ}}) {
        // Skipping a zero step also avoids the division by zero below.
        if (step == 0) continue;
        const float inverse = 1.f / step;
        // nearbyint rounds a halfway value to the even neighbour.
        const float snapped = std::nearbyint(*coordinate * inverse) / inverse;
        moved = moved || snapped != *coordinate;
        *coordinate = snapped;
    }
    // An object already on the grid is not written to, which spares its transform a change every
    // frame.
    if (moved) t->SetPosition(p);
}

bool AutoSnap::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"snapValueX", "snapValueY", "snapValueZ"}, error) &&
           engine::ReadProp(props, "snapValueX", snapValueX, error) &&
           engine::ReadProp(props, "snapValueY", snapValueY, error) &&
           engine::ReadProp(props, "snapValueZ", snapValueZ, error);
}

void RotateToTarget::Awake() {
    m_SpriteRender = engine::Handle<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    m_OriginScale = transform()->localScale().x;
    if (!targetPath_.empty()) m_Target = engine::Handle<engine::GameObject>(RequireChild(targetPath_));
}

// The arc cosine gives only 0 to 180 degrees, so the sign of d.y picks the side: d = (3, 4) gives
// 0.6 and about 53 degrees, d = (3, -4) about -53. A target at the same point in the plane gives
// 0.
void RotateToTarget::FixedUpdate() {
    engine::GameObject* target = m_Target.get();
    engine::SpriteRenderer* sprite = m_SpriteRender.get();
    if (!target || !sprite) return;
    engine::Transform* t = transform();
    const engine::Vec3 d = target->transform()->position() - t->position();
    // The forward axis of a flat scene is z: turning it toward d keeps only d's direction in the
    // plane, so the angle is that of d itself.
    const float planar = std::hypot(d.x, d.y);
    // Rounding can push the ratio just past 1, where acos would return NaN; the clamp prevents
    // that.
    float a = planar > 0 ? std::acos(std::clamp(d.x / planar, -1.f, 1.f)) * 180.f / std::numbers::pi_v<float> : 0.f;
    t->SetRotationZ(d.y > 0 ? a : -a);

    // A sprite the catalogue does not know counts as size 0, and a missing pixels-per-unit value
    // as 100.
    const engine::SpriteInfo* info = engine::ArtCatalog::FindSprite(sprite->sprite);
    const float width = info ? info->size.x : 0.f, height = info ? info->size.y : 0.f;
    const float ppu = info && info->pixelsPerUnit > 0 ? info->pixelsPerUnit : 100.f;
    // The remembered size starts at -1, so the first step logs even a size of 0.
    if (width != loggedWidth_ || height != loggedHeight_) {
        // Once per sprite size rather than every physics step.
        engine::Log::Info("Size: " + std::to_string(static_cast<int>(width)) + " y:" + std::to_string(static_cast<int>(height)));
        loggedWidth_ = width;
        loggedHeight_ = height;
    }
    // Without a width there is nothing to stretch, and the division below would be by zero. For a
    // 200-pixel sprite at 100 pixels per unit, 2 units wide, a target 5 units away gives an x
    // scale of 2.5.
    if (width <= 0) return;
    t->SetLocalScale({d.Length() / (width / ppu), 1, 1});
}

bool RotateToTarget::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"m_Target"}, error) && engine::ReadProp(props, "m_Target", targetPath_, error);
}
