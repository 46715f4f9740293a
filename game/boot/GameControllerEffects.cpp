// The level's feedback labels: coin, dish and like labels pop up where they were earned and fly to
// the goal counter of the top bar, where they count towards the level's goal.
#include <string>
#include <tuple>

#include "boot/GameController.h"
#include "core/constants/ItemPlusDishDW.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "effects/ItemCoinTipDW.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIGameplayManager.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TutorialManage.h"

namespace {

// A price or dish label waits 0.9 s, pops in five steps of 0.1 s and flies for 0.3 s. CountLabel's
// wait of 0.6 s must stay longer than the 0.5 s pop, or the flight would start while the picture
// is still scaling. In all, the label lands about 1.8 s after its event.
constexpr float PriceLabelDelay = 0.9f;
constexpr float PopStep = 0.1f;
constexpr float FlightSeconds = 0.3f;

// "+30" reads as 30; an empty or unreadable text as nothing.
bool ReadAmount(engine::Text* text, int& amount) {
    if (!text) return false;
    std::string value = text->text();
    if (!value.empty() && value.front() == '+') value.erase(0, 1);
    if (value.empty()) return false;
    // The conversion throws on text without a leading number and on values outside int; both end
    // as no amount. Trailing characters are ignored, so "30x" gives 30.
    try {
        amount = std::stoi(value);
        return true;
    } catch (...) {
        return false;
    }
}

void CountAmount(int amount) { EventDispatcher::Instance().Dispatch<EventName::CompCoinFoodGamePlay>(amount); }

void SetActive(engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

}  // namespace

// Labels are created hidden so that the caller can fill in their text before they show. Null means
// no canvas, no template path or a template that gave no object, and the callers stop on it.
engine::GameObject* GameController::MakeLabel(const std::string& prefab, engine::Vec2 at) {
    engine::Canvas* target = canvas.get();
    if (!target || prefab.empty()) return nullptr;
    engine::GameObject* label = engine::Prefabs::Instantiate(prefab, target->transform());
    if (!label) return nullptr;
    label->SetActive(false);
    label->transform()->SetPosition({at.x, at.y, 0.f});
    return label;
}

void GameController::InitCoinTips(const CoinTipShown& tip) {
    if (!canvas) return;
    const auto [amount, at, atMachine] = tip;
    engine::GameObject* label = MakeLabel(prefabCoinTipsDW, at);
    if (!label) return;
    auto* coin = label->GetComponent<ItemCoinTipDW>();
    if (coin && coin->txtNumCoinTips) coin->txtNumCoinTips->SetText("+" + std::to_string(amount));
    // The tip joins Coins_Tip at once, not when the label is counted, so this total does not
    // depend on the animation finishing.
    GameSetting::Coins_Tip += amount;
    positionTips = {at.x, at.y, 0.f};
    engine::Handle<engine::GameObject> held(label);
    // When HasTutorial holds, the label takes the ordinary route without delay; otherwise it plays
    // at once and TipTutorial pauses it. An amount below 2 selects the small animation: 1 is
    // small, 2 is not.
    if (GameSetting::HasTutorial("TUTORIAL_TIPS")) {
        StartRoutine(ShowLabel(held, 0.f, true, amount < 2, atMachine));
        return;
    }
    label->SetActive(true);
    if (coin) {
        SetActive(coin->imgCoin.get(), false);
        coin->RunAnimCoinTips(amount < 2, atMachine);
    }
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayClickCoin();
    StartRoutine(TipTutorial(held));
}

// Lets the tip play for 1 s, opens the tutorial step and freezes the coin animation at time scale
// 0 until the tutorial is over. It then hands the label to CountLabel, which leaves it up for 3 s
// more.
engine::Routine GameController::TipTutorial(engine::Handle<engine::GameObject> label) {
    co_await engine::Wait(1.f);
    if (UIGameplayManager* gameplay = UIGameplayManager::Instance())
        if (engine::GameObject* holder = gameplay->ObjectTut.get())
            holder->AddComponent<MoreTutorialBase>()->InitStep(TypeMoreTutorial::TutorialTips);
    auto* coin = label ? label->GetComponent<ItemCoinTipDW>() : nullptr;
    if (coin && coin->animcoinTips) coin->animcoinTips->timeScale = 0.f;
    // Without this pause the condition below could already hold before isTutorial is raised, and
    // the animation would resume too early.
    co_await engine::Wait(0.3f);
    co_await engine::WaitUntil([] {
        TutorialManage* tutorial = TutorialManage::Instance();
        return !tutorial || !tutorial->isTutorial;
    });
    // The label may have been destroyed during the waits, so the component is looked up again
    // through the handle instead of being kept from before.
    coin = label ? label->GetComponent<ItemCoinTipDW>() : nullptr;
    if (coin && coin->animcoinTips) coin->animcoinTips->timeScale = 1.1f;
    co_await CountLabel(label, true);
}

void GameController::InitCoinPriceFood(const CoinPriceShown& price) {
    if (!canvas) return;
    engine::GameObject* label = MakeLabel(prefabCoinTipsDW, price.at);
    if (!label) return;
    if (auto* coin = label->GetComponent<ItemCoinTipDW>()) {
        // The price is written to a text that is then hidden. The text serves as the label's
        // store, from which EffectCV reads the amount to count.
        if (coin->txtNumCoinTips) coin->txtNumCoinTips->SetText("+" + std::to_string(price.coins));
        SetActive(coin->txtTips.get(), false);
        SetActive(coin->txtNumCoinTips.get(), false);
    }
    StartRoutine(ShowLabel(engine::Handle<engine::GameObject>(label), PriceLabelDelay, false, false, false));
}

void GameController::InitDishDW(const engine::Vec2& at) {
    if (!canvas) return;
    engine::GameObject* label = MakeLabel(prefabDishDW, at);
    if (!label) return;
    StartRoutine(ShowLabel(engine::Handle<engine::GameObject>(label), PriceLabelDelay, false, false, false));
}

engine::Routine GameController::ShowLabel(engine::Handle<engine::GameObject> label, float delay, bool isTip, bool small,
                                          bool atMachine) {
    if (delay > 0.f) co_await engine::Wait(delay);
    engine::GameObject* object = label.get();
    if (!object) co_return;
    auto* coin = object->GetComponent<ItemCoinTipDW>();
    auto* dish = object->GetComponent<ItemPlusDishDW>();
    if (isTip) {
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayGetCoins();
        object->SetActive(true);
        if (coin) {
            SetActive(coin->imgCoin.get(), false);
            coin->RunAnimCoinTips(small, atMachine);
        }
    } else {
        engine::Image* flying = dish ? dish->imgDish.get() : coin ? coin->imgCoin.get() : nullptr;
        object->SetActive(true);
        if (flying) {
            engine::Transform* t = flying->transform();
            // The resting scale is read before the picture is set to zero, because every pop step
            // multiplies it. With a rest of 1 the picture goes from 0 through 1.15, 0.9, 1.05 and
            // 0.95 and ends on 1.
            const engine::Vec3 rest = t->localScale();
            t->SetLocalScale({0.f, 0.f, 0.f});
            flying->gameObject()->SetActive(true);
            tweenerScale.Kill();
            engine::Sequence pop = engine::Tweens::NewSequence();
            for (float factor : {1.15f, 0.9f, 1.05f, 0.95f, 1.f})
                pop.Append(engine::Tweens::Scale(t, rest * factor, PopStep).SetEase(engine::Ease::Linear));
            pop.SetTarget(flying);
            tweenerScale = pop;
        }
    }
    co_await CountLabel(label, isTip);
}

// A tip counts where it stands: after 3 s its amount goes towards the goal if Type_Level is 1, and
// the label is destroyed. Other labels wait out the pop and go to EffectCV, which counts them on
// landing.
engine::Routine GameController::CountLabel(engine::Handle<engine::GameObject> label, bool isTip) {
    if (isTip) {
        co_await engine::Wait(3.f);
        engine::GameObject* object = label.get();
        if (!object) co_return;
        auto* coin = object->GetComponent<ItemCoinTipDW>();
        int amount = 0;
        if (GameSetting::Type_Level == 1 && coin && ReadAmount(coin->txtNumCoinTips.get(), amount)) CountAmount(amount);
        engine::Destroy(object);
        co_return;
    }
    co_await engine::Wait(0.6f);
    engine::GameObject* object = label.get();
    if (!object || !TopBar::instance()) co_return;
    if (object->GetComponent<ItemCoinTipDW>() || object->GetComponent<ItemPlusDishDW>()) EffectCV(object);
}

void GameController::InitLikeFly(const engine::Handle<engine::GameObject>& icon) {
    engine::Canvas* target = canvas.get();
    if (!icon || !target) return;
    engine::GameObject* like = engine::Instantiate(icon.get(), target->transform(), false);
    // The copy needs a canvas of its own to be sorted apart from its parent; the Popup layer and
    // order 2 take effect only with overriding on.
    engine::Canvas* own = like->GetComponent<engine::Canvas>();
    if (!own) own = like->AddComponent<engine::Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingLayerName("Popup");
    own->SetSortingOrder(2);
    like->transform()->SetPosition(icon->transform()->position());
    like->SetActive(true);
    StartRoutine(LikeRoutine(engine::Handle<engine::GameObject>(like)));
}

engine::Routine GameController::LikeRoutine(engine::Handle<engine::GameObject> like) {
    co_await engine::Wait(0.3f);
    engine::GameObject* object = like.get();
    if (!object) co_return;
    engine::Transform* t = object->transform();
    engine::Vec3 at = t->position();
    t->SetPosition({at.x, at.y - 15.f, at.z});
    const engine::Vec3 rest = t->localScale();
    engine::Sequence grow = engine::Tweens::NewSequence();
    // Four steps of 0.2 s fill the 0.8 s waited below, and the last factor of 1 brings the like
    // back to its resting scale before it flies.
    for (float factor : {3.2f, 2.5f, 2.8f, 1.f}) grow.Append(engine::Tweens::Scale(t, rest * factor, 0.2f));
    grow.SetTarget(object);
    co_await engine::Wait(0.8f);
    if (like) EffectCV(like.get());
}

void GameController::EffectCV(engine::GameObject* label) {
    TopBar* bar = TopBar::instance();
    if (!bar || !label) return;
    // The bar's goal counter marks where labels land; a bar without one takes them at its centre.
    engine::Transform* point = bar->transform()->Find("PosEffect");
    const engine::Vec3 target = (point ? point : bar->transform())->position();
    auto* coin = label->GetComponent<ItemCoinTipDW>();
    auto* dish = label->GetComponent<ItemPlusDishDW>();
    engine::GameObject* flying = label;
    engine::Text* amountText = nullptr;
    // Only the coin or dish picture flies while the rest of the label stays behind; a like, with
    // neither component, flies whole and carries no amount.
    if (coin && !dish) {
        if (coin->imgCoin) flying = coin->imgCoin->gameObject();
        amountText = coin->txtNumCoinTips.get();
    } else if (dish && !coin) {
        if (dish->imgDish) flying = dish->imgDish->gameObject();
        amountText = dish->txtNumDish.get();
    }
    int amount = 0;
    // The amount is read before the flight and captured by value, so the landing no longer needs
    // the text.
    const bool hasAmount = ReadAmount(amountText, amount);
    if (amountText) amountText->gameObject()->SetActive(false);
    engine::Handle<engine::GameObject> held(label);
    engine::Tweens::Move(flying->transform(), target, FlightSeconds).SetTarget(flying).OnComplete([held, hasAmount, amount] {
        // With Type_Level 1 a "+30" label adds 30 and one without a readable amount adds nothing.
        // With 2 or 3 each landing adds one, whatever the text says. Other types count nothing.
        if (GameSetting::Type_Level == 1) {
            if (hasAmount) CountAmount(amount);
        } else if (GameSetting::Type_Level == 2 || GameSetting::Type_Level == 3) {
            CountAmount(1);
        }
        if (engine::GameObject* object = held.get()) engine::Destroy(object);
    });
}

void GameController::AnimNotice(engine::GameObject* go) {
    if (!go) return;
    engine::Transform* t = go->transform();
    const engine::Vec3 scale = t->localScale();
    const engine::Vec3 pos = t->localPosition();
    tweenernitice1.Kill();
    tweenernitice2.Kill();
    tweenernitice3.Kill();
    // Squash and bounce run side by side, seven steps of 0.1 s each, the last returning to the
    // scale and position read above; the tilt takes 0.2 s.
    engine::Sequence squash = engine::Tweens::NewSequence();
    for (float factor : {1.1f, 0.9f, 1.05f, 0.95f, 1.02f, 0.99f}) {
        engine::Tween step = engine::Tweens::ScaleY(t, scale.y * factor, 0.1f);
        // The 0.9 step alone keeps the default easing. The exact comparison works because the list
        // holds the same float literal.
        if (factor != 0.9f) step.SetEase(engine::Ease::Linear);
        squash.Append(step);
    }
    squash.Append(engine::Tweens::Scale(t, scale, 0.1f));
    engine::Sequence bounce = engine::Tweens::NewSequence();
    // Offsets count from the starting height, not from the step before: with pos.y at 100 the
    // object visits 112, 97, 109, 100, 105 and 101.
    for (float dy : {12.f, -3.f, 9.f, 0.f, 5.f, 1.f})
        bounce.Append(engine::Tweens::LocalMoveY(t, pos.y + dy, 0.1f).SetEase(engine::Ease::Linear));
    bounce.Append(engine::Tweens::LocalMove(t, pos, 0.1f));
    engine::Sequence tilt = engine::Tweens::NewSequence();
    tilt.Append(engine::Tweens::LocalRotate(t, {0.f, 0.f, -3.08f}, 0.1f).SetEase(engine::Ease::Linear));
    tilt.Append(engine::Tweens::LocalRotate(t, {0.f, 0.f, 0.f}, 0.1f));
    squash.SetTarget(go);
    bounce.SetTarget(go);
    tilt.SetTarget(go);
    tweenernitice1 = squash;
    tweenernitice2 = bounce;
    tweenernitice3 = tilt;
}
