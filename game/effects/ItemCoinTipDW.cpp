/*
 * Plays a tip in two parts, a skeleton burst and then a bubble that wobbles, rises and fades.
 * RunAnimCoinTips starts a routine that sets the draw order, plays the burst and waits for it,
 * longer while the tips tutorial is still to be done, and then hands over to AnimBupble. Awake
 * fills the handles from the paths Configure stored, so Configure has to run first.
 */
#include "effects/ItemCoinTipDW.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ItemCoinTipDW);

namespace {

// Gives the object a canvas of its own, adding one if needed, so that it can be sorted apart from
// its parent canvas. Returns null only for a null object.
engine::Canvas* OwnCanvas(engine::GameObject* object) {
    if (!object) return nullptr;
    engine::Canvas* canvas = object->GetComponent<engine::Canvas>();
    if (!canvas) canvas = object->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    return canvas;
}

}  // namespace

// A handle that is already set is kept, and an empty path is skipped. The bubble goes through Find
// and may be missing, while the others go through Require. The burst is initialized and then
// hidden until RunanimcoinTips shows it.
void ItemCoinTipDW::Awake() {
    if (!imgCoin && !imgCoinPath_.empty()) imgCoin = engine::Handle<engine::Image>(Require<engine::Image>(imgCoinPath_));
    if (!txtNumCoinTips && !txtNumPath_.empty())
        txtNumCoinTips = engine::Handle<engine::Text>(Require<engine::Text>(txtNumPath_));
    if (!txtTips && !txtTipsPath_.empty()) txtTips = engine::Handle<engine::Text>(Require<engine::Text>(txtTipsPath_));
    if (!animcoinTips && !animPath_.empty())
        animcoinTips = engine::Handle<engine::SkeletonGraphic>(Require<engine::SkeletonGraphic>(animPath_));
    if (!bupbble && !bubblePath_.empty())
        if (engine::Transform* found = transform()->Find(bubblePath_)) bupbble = engine::Handle<engine::GameObject>(found->gameObject());
    if (animcoinTips) {
        animcoinTips->Initialize(false);
        animcoinTips->gameObject()->SetActive(false);
    }
    GameSetting::ChangeUICoin(imgCoin.get());
}

void ItemCoinTipDW::RunAnimCoinTips(bool isMin, bool isPosMachine) { StartRoutine(RunanimcoinTips(isMin, isPosMachine)); }

// Needs animcoinTips, which it dereferences unchecked; RunanimcoinTips returns early without one.
// The bubble is optional.
void ItemCoinTipDW::SetDrawOrder(bool isPosMachine) {
    engine::Canvas* coins = OwnCanvas(animcoinTips->gameObject());
    engine::Canvas* bubble = bupbble ? OwnCanvas(bupbble.get()) : nullptr;
    const int restaurant = GameSetting::IDRestaurant;
    // At a machine seat only restaurants 1, 2, 3 and 8 have an order of their own. Any other
    // leaves by the return with the orders untouched, though both canvases already override
    // sorting.
    if (isPosMachine) {
        if (restaurant == 1) coins->SetSortingOrder(0);
        else if (restaurant == 2 || restaurant == 3) coins->SetSortingOrder(2);
        else if (restaurant == 8) {
            coins->SetSortingLayerName("TableTop");
            coins->SetSortingOrder(3);
        } else return;
        if (bubble) bubble->SetSortingOrder(0);
        return;
    }
    coins->SetSortingOrder(2);
    if (bubble) bubble->SetSortingOrder(2);
    // Replaces the order 2 just set. Restaurant 8 thus ends the same for both kinds of seat: coins
    // at 3 on "TableTop", bubble at 0.
    if (restaurant == 8) {
        coins->SetSortingLayerName("TableTop");
        coins->SetSortingOrder(3);
        if (bubble) bubble->SetSortingOrder(0);
    }
}

engine::Routine ItemCoinTipDW::RunanimcoinTips(bool isMin, bool isPosMachine) {
    engine::SkeletonGraphic* anim = animcoinTips.get();
    if (!anim) co_return;
    SetDrawOrder(isPosMachine);
    anim->timeScale = 1.1f;
    anim->gameObject()->SetActive(true);
    // The larger burst runs faster, at 1.45 instead of 1.1.
    if (!isMin) anim->timeScale = 1.45f;
    anim->animationState().SetAnimation(0, isMin ? "coin_2" : "coin_1", false);
    // Looks the clip up at each call instead of keeping the entry, because the skeleton may be
    // gone after a wait; the length is then 0.
    auto length = [this] {
        engine::TrackEntryPtr entry = animcoinTips ? animcoinTips->animationState().GetCurrent(0) : nullptr;
        return entry ? entry->animationDuration() : 0.f;
    };
    if (GameSetting::HasTutorial("TUTORIAL_TIPS")) {
        co_await engine::Wait(length());
    } else {
        // The first tip waits for the tutorial step that explains it.
        co_await engine::Wait(1.2f);
        co_await engine::WaitUntil([] { return !Required<TutorialGate>::Get().StepShowing(); });
        // The 1.2 s already waited counts toward the burst. A 2 s clip adds 1 s here, so the
        // bubble comes after 2.2 s plus the time the tutorial step was showing.
        co_await engine::Wait(length() - 1.f);
    }
    AnimBupble();
}

// Swaps the burst for the bubble. Alpha goes back to 1 first, as an earlier run leaves it faded to
// 0.
void ItemCoinTipDW::AnimBupble() {
    if (animcoinTips) animcoinTips->gameObject()->SetActive(false);
    engine::GameObject* bubble = bupbble.get();
    if (!bubble) return;
    engine::CanvasGroup* group = bubble->GetComponent<engine::CanvasGroup>();
    if (group) group->SetAlpha(1.f);
    bubble->SetActive(true);
    engine::Transform* t = bubble->transform();
    auto step = [t](engine::Tween tween) { return tween.SetEase(engine::Ease::Linear).SetTarget(t); };
    // The X and Y sequences run side by side in opposite directions: X goes to 1.1 while Y goes to
    // 0.9, then they swap, and both are back at 1 after 0.3 s.
    engine::Tweens::NewSequence()
        .Append(step(engine::Tweens::ScaleX(t, 1.1f, 0.1f)))
        .Append(step(engine::Tweens::ScaleX(t, 0.9f, 0.1f)))
        .Append(step(engine::Tweens::ScaleX(t, 1.f, 0.1f)))
        .SetTarget(t);
    engine::Tweens::NewSequence()
        .Append(step(engine::Tweens::ScaleY(t, 0.9f, 0.1f)))
        .Append(step(engine::Tweens::ScaleY(t, 1.1f, 0.1f)))
        .Append(step(engine::Tweens::ScaleY(t, 1.f, 0.1f)))
        .SetTarget(t);
    // The rise starts at 0.35 s, just after the 0.3 s wobble, and ends at 0.65 s together with the
    // fade. A bubble at y = 20 stops at 170.
    step(engine::Tweens::LocalMoveY(t, t->localPosition().y + 150.f, 0.3f)).SetDelay(0.35f);
    if (group) engine::Tweens::Fade(group, 0.f, 0.3f).SetEase(engine::Ease::Linear).SetDelay(0.35f).SetTarget(bubble);
}

bool ItemCoinTipDW::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"imgCoin", "txtNumCoinTips", "txtTips", "animcoinTips", "bupbble"}, error))
        return false;
    const std::pair<const char*, std::string*> paths[] = {{"imgCoin", &imgCoinPath_},
                                                          {"txtNumCoinTips", &txtNumPath_},
                                                          {"txtTips", &txtTipsPath_},
                                                          {"animcoinTips", &animPath_},
                                                          {"bupbble", &bubblePath_}};
    // A key that is absent leaves its path empty, which Awake takes as nothing to look up; a value
    // that is not a string fails the whole call.
    for (auto [key, out] : paths) {
        if (props.contains(key) && !engine::ReadString(props[key], *out)) {
            error = std::string(key) + " must be an object path";
            return false;
        }
    }
    return true;
}
