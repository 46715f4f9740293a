/*
 * Slides a bar between a hidden and a shown position and fills it with pictures of a dish and its
 * ingredients. The public moves and the bar's button all go through Slide, whose completion calls
 * Unlock. A click sets isLock, which makes further clicks and OnMoveOut do nothing until a slide
 * has finished. Awake binds the images and the button that Start then places and subscribes.
 */
#include "effects/UIInstructionHandle.h"

#include <nlohmann/json.hpp>

#include "core/ui/AudioManage.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/render/ArtCatalog.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(UIInstructionHandle);

bool UIInstructionHandle::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"imgIngredient", "imgPlus", "imgItem", "imgBar", "btnBar", "spriteQuestion"}, error) &&
           engine::ReadProp(props, "imgIngredient", ingredientPaths_, error) &&
           engine::ReadProp(props, "imgPlus", plusPaths_, error) && engine::ReadProp(props, "imgItem", itemPath_, error) &&
           engine::ReadProp(props, "imgBar", barPath_, error) && engine::ReadProp(props, "btnBar", buttonPath_, error) &&
           engine::ReadProp(props, "spriteQuestion", spriteQuestion, error);
}

void UIInstructionHandle::Awake() {
    // The order of the paths is kept, because OnSetInstruction pairs ingredients, slots and plus
    // signs by index.
    for (const std::string& p : ingredientPaths_) imgIngredient.emplace_back(Require<engine::Image>(p));
    for (const std::string& p : plusPaths_) imgPlus.emplace_back(Require<engine::Image>(p));
    if (!itemPath_.empty()) imgItem = engine::Handle<engine::Image>(Require<engine::Image>(itemPath_));
    if (!barPath_.empty()) imgBar = engine::Handle<engine::Image>(Require<engine::Image>(barPath_));
    if (!buttonPath_.empty()) btnBar = engine::Handle<engine::Button>(Require<engine::Button>(buttonPath_));
}

void UIInstructionHandle::Start() {
    // The button stays off until the first finished slide calls Unlock.
    if (btnBar) btnBar->interactable = false;
    if (imgBar && imgBar->rectTransform()) imgBar->rectTransform()->SetAnchoredPosition(startBarPosX);
    if (imgItem) imgItem->SetSprite(spriteQuestion);
    auto self = engine::Handle<UIInstructionHandle>(this);
    if (btnBar)
        btnBar->onClick.AddListener([self] {
            if (self) self->OnClickInstructionButton();
        });
}

void UIInstructionHandle::Unlock() {
    if (btnBar) btnBar->interactable = true;
    isLock = false;
}

// Moves the bar in half a second and unlocks it on arrival. With backLater the bar also returns by
// itself: 0.5 seconds out, 2 seconds of rest and 0.5 seconds back, about 3 seconds in all.
void UIInstructionHandle::Slide(engine::Vec2 to, engine::Ease ease, bool backLater) {
    engine::RectTransform* bar = imgBar ? imgBar->rectTransform() : nullptr;
    if (!bar) return;
    auto self = engine::Handle<UIInstructionHandle>(this);
    engine::Tweens::AnchorPos(bar, to, 0.5f).SetEase(ease).SetTarget(bar->gameObject()).OnComplete([self, backLater] {
        if (!self) return;
        self->Unlock();
        if (backLater) self->Invoke("OnDelayCall", [p = self.get()] { p->OnDelayCall(); }, 2.f);
    });
}

void UIInstructionHandle::OnMoveOut() {
    if (isLock) return;
    Slide(endBarPosX, engine::Ease::OutQuad, false);
}

// Unlike OnMoveOut this ignores isLock, so a released finger or the delayed return can bring the
// bar in even during a locked slide.
void UIInstructionHandle::OnMoveIn() { Slide(startBarPosX, engine::Ease::OutBack, false); }

void UIInstructionHandle::OnClickInstructionButton() {
    if (isLock) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    isLock = true;
    engine::RectTransform* bar = imgBar ? imgBar->rectTransform() : nullptr;
    // The current position decides the direction, not a stored state. At x -285, or at -100
    // halfway through a slide, the bar is left of -24 and goes out; at -24 it goes in.
    if (bar && bar->anchoredPosition().x < endBarPosX.x)
        Slide(endBarPosX, engine::Ease::OutQuad, true);
    else
        Slide(startBarPosX, engine::Ease::OutBack, false);
}

void UIInstructionHandle::OnSetData(int idRestaurant, int) {
    // Restaurant ids outside 1 to 5 leave the bar where it is, and the second argument has no
    // effect.
    if (idRestaurant >= 1 && idRestaurant <= 5) OnMoveOut();
}

void UIInstructionHandle::OnSetDataBurger(int) { OnMoveOut(); }

// Shows one slot per ingredient and hides the rest; ingredients beyond the last slot are dropped.
// With four slots and two ingredients, slots 0 and 1 and sign 0 are shown, and slots 2 and 3 and
// their signs are hidden.
void UIInstructionHandle::OnSetInstruction(const std::string& dish, const std::vector<std::string>& ingredients) {
    if (imgItem) imgItem->SetSprite(dish);
    // A signed count matters for the test on the plus signs: with no ingredients, count - 2 is -2
    // and hides them, where an unsigned value would wrap to a huge number and show them.
    const int count = static_cast<int>(ingredients.size());
    for (int i = 0; i < static_cast<int>(imgIngredient.size()); ++i) {
        engine::Image* slot = imgIngredient[static_cast<size_t>(i)].get();
        if (!slot) continue;
        if (i < count) slot->SetSprite(ingredients[static_cast<size_t>(i)]);
        slot->gameObject()->SetActive(i < count);
        // There may be fewer signs than slots, so the index is checked first. A sign is shown only
        // when another ingredient follows it.
        if (static_cast<size_t>(i) < imgPlus.size() && imgPlus[static_cast<size_t>(i)])
            imgPlus[static_cast<size_t>(i)]->gameObject()->SetActive(i <= count - 2);
    }
}

std::string UIInstructionHandle::OnLoadSprite(const std::string& path) {
    if (engine::ArtCatalog::FindSprite(path)) return path;
    engine::Log::Warning("UIInstructionHandle: no picture '" + path + "' in the art catalogue");
    return {};
}
