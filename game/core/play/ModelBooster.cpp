/*
 * Drives the look of a booster slot through handles to its children. Bind must succeed first;
 * after that each Show method switches backgrounds, badge, lock and picture for one state. The
 * handles are tested before use, so optional parts may be absent. A separate helper plays the icon
 * wobble.
 */
#include "core/play/ModelBooster.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

template <class T>
engine::Handle<T> Child(engine::GameObject* slot, const char* path) {
    // A missing child and a child without the wanted component both give an empty handle, which
    // Show then ignores.
    engine::Transform* t = slot->transform()->Find(path);
    return engine::Handle<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}

template <class T>
void Show(const engine::Handle<T>& part, bool active) {
    if (part) part->gameObject()->SetActive(active);
}

}  // namespace

bool ModelBooster::Bind(engine::GameObject* slot, std::string& missing) {
    if (!slot) {
        missing = "(slot)";
        return false;
    }
    imgBG = Child<engine::Image>(slot, "BG");
    imgIcon = Child<engine::Image>(slot, "Icon");
    imgLock = Child<engine::Image>(slot, "Lock");
    imgQuanity = Child<engine::Image>(slot, "Badge");
    txtQuantity = Child<engine::Text>(slot, "Badge/Count");
    animBoost = Child<engine::SkeletonGraphic>(slot, "Anim");
    // Looked up by hand because the object itself is wanted, not a component on it.
    engine::Transform* time = slot->transform()->Find("Time");
    objTime = engine::Handle<engine::GameObject>(time ? time->gameObject() : nullptr);
    Textinf = Child<engine::Text>(slot, "Time/Text");
    // The order decides which path is reported: a slot named S without Lock and Badge yields
    // "S/Lock". Anim, Time and Time/Text are left out because they are optional.
    const std::pair<bool, const char*> required[] = {{!!imgBG, "BG"},
                                                     {!!imgIcon, "Icon"},
                                                     {!!imgLock, "Lock"},
                                                     {!!imgQuanity, "Badge"},
                                                     {!!txtQuantity, "Badge/Count"}};
    for (auto [bound, path] : required)
        if (!bound) {
            missing = slot->name() + "/" + path;
            return false;
        }
    return true;
}

void ModelBooster::ShowPicture(const std::string& animation) {
    // Without a skeleton the still icon stands in for the animation.
    if (!animBoost) {
        Show(imgIcon, true);
        return;
    }
    Show(animBoost, true);
    // The animation state is touched only once the skeleton is initialized; before that it is
    // shown without a new animation. The animation loops on track 1.
    if (animBoost->isInitialized()) animBoost->animationState().SetAnimation(1, animation, true);
}

void ModelBooster::ShowLockBoost(const BoosterSprite& sprites) {
    if (imgBG) imgBG->SetSprite(sprites.sprBgLock);
    Show(imgIcon, false);
    Show(animBoost, false);
    Show(imgQuanity, false);
    Show(imgLock, true);
    if (objTime) objTime->SetActive(false);
}

void ModelBooster::ShowUnlockBoost(const BoosterSprite& sprites, int quantityBoost) {
    if (imgBG) imgBG->SetSprite(sprites.sprBgNotUse);
    ShowPicture("idle");
    Show(imgLock, false);
    Show(imgQuanity, true);
    // A count of 3 shows "3" on the normal badge; 0 or less hides the number and shows the add
    // badge.
    if (quantityBoost >= 1) {
        if (imgQuanity) imgQuanity->SetSprite(sprites.sprCircleNomal);
        if (txtQuantity) txtQuantity->SetText(std::to_string(quantityBoost));
        Show(txtQuantity, true);
        if (objTime) objTime->SetActive(false);
        return;
    }
    if (imgQuanity) imgQuanity->SetSprite(sprites.sprCircleAdd);
    Show(txtQuantity, false);
}

void ModelBooster::ShowUseBoost(const BoosterSprite& sprites) {
    if (imgBG) imgBG->SetSprite(sprites.sprBgUse);
    ShowPicture("animation");
    Show(imgLock, false);
    Show(imgQuanity, true);
    if (imgQuanity) imgQuanity->SetSprite(sprites.sprCircleCheck);
    // The check mark takes the place of the count, so the number is hidden while its badge stays
    // visible.
    Show(txtQuantity, false);
}

// Shows the time object instead of the badge. Its text is not set here, so the caller fills
// Textinf.
void ModelBooster::ShowBoostInf(const BoosterSprite& sprites) {
    if (imgBG) imgBG->SetSprite(sprites.sprBgUse);
    Show(animBoost, true);
    Show(imgQuanity, false);
    Show(imgLock, false);
    if (objTime) objTime->SetActive(true);
}

void BoosterIconWobble::animBoost(engine::Transform* icon, engine::Vec2 baseScale) {
    if (!icon) return;
    // Width and height move in opposite directions and both end at 1, so the icon returns to
    // baseScale. With a base width of 2 the steps are 1.7, 2.2, 1.9, 2.06 and 2.
    constexpr float Wide[] = {0.85f, 1.1f, 0.95f, 1.03f, 1.f};
    constexpr float Tall[] = {1.15f, 0.9f, 1.05f, 0.97f, 1.f};
    engine::Sequence wobble = engine::Tweens::NewSequence();
    // Five steps of 0.2 seconds, appended one after another, make a wobble of one second.
    for (size_t i = 0; i < 5; ++i)
        wobble.Append(engine::Tweens::Scale(icon, {baseScale.x * Wide[i], baseScale.y * Tall[i], 1.f}, 0.2f)
                          .SetEase(engine::Ease::Linear));
    // The pause popup that shows these holds the game's clock.
    wobble.SetUpdate(true).SetTarget(icon->gameObject());
}

void BoosterIconWobble::AnimiconBoost(const std::vector<engine::Handle<engine::GameObject>>& icons) {
    // Empty handles and hidden icons are skipped. The base scale is fixed at 1, so an icon with
    // another resting scale would end at 1.
    for (const auto& icon : icons)
        if (icon && icon->activeInHierarchy()) animBoost(icon->transform(), {1.f, 1.f});
}
