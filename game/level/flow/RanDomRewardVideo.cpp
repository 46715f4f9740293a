/*
 * Plays a coin counter's short flight: enabling it writes the current coins and starts a routine
 * that waits, moves the object onto its target, hides it and tells the win screen to play its
 * doubled total. Awake looks both objects up by the paths that Configure reads, so the properties
 * have to be in place before it runs.
 */
#include "level/flow/RanDomRewardVideo.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "level/flow/GameWin.h"

REGISTER_COMPONENT(RanDomRewardVideo);

bool RanDomRewardVideo::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"numberCoin", "_target"}, error) &&
           engine::ReadProp(props, "numberCoin", numberCoinPath_, error) && engine::ReadProp(props, "_target", targetPath_, error);
}

void RanDomRewardVideo::Awake() {
    if (engine::Transform* t = transform()->Find(numberCoinPath_))
        numberCoin = engine::Handle<engine::Text>(t->gameObject()->GetComponent<engine::Text>());
    // The target is named from the screen this counter sits on.
    if (engine::Transform* screen = transform()->parent(); screen && !targetPath_.empty())
        _target = engine::Handle<engine::Transform>(screen->Find(targetPath_));
}

void RanDomRewardVideo::OnEnable() {
    if (numberCoin) numberCoin->SetText(std::to_string(GameSetting::Current_Coins));
    StartRoutine(Fly());
}

engine::Routine RanDomRewardVideo::Fly() {
    co_await engine::Wait(0.5f);
    // The move takes 0.5 s and the wait below 1 s, so the counter rests on its target for about
    // half a second before it hides. Without a target it stays where it is and the timing is
    // unchanged.
    if (engine::Transform* target = _target.get())
        engine::Tweens::Move(transform(), target->position(), 0.5f).SetTarget(gameObject());
    co_await engine::Wait(1.f);
    gameObject()->SetActive(false);
    if (GameWin* screen = GameWin::Instance()) screen->PlayTextDoubleCoins();
}
