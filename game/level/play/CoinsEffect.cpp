/*
 * Collects a bonus coin: stars are sent off, the coin hides itself, its pending invokes are
 * cancelled and the bonus is dispatched as earned coins if the level's kind counts them. A tap and
 * a direct call to DestroyCoins do the same work in a slightly different order. The star template
 * and its target come from the object's lists unless they were set before Awake.
 */
#include "level/play/CoinsEffect.h"

#include <nlohmann/json.hpp>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "effects/StarEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(CoinsEffect);

bool CoinsEffect::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"id", "bonus"}, error) && engine::ReadProp(props, "id", id, error) &&
           engine::ReadProp(props, "bonus", bonus, error);
}

void CoinsEffect::Awake() {
    // Gives an empty handle when the list is absent or empty; without a template SendStars then
    // does nothing.
    auto first = [this](const char* list) {
        return gameObject()->HasList(list) && !gameObject()->List(list).empty() ? gameObject()->List(list).front()
                                                                                 : engine::Handle<engine::GameObject>();
    };
    if (!StarEffect) StarEffect = first("StarEffect");
    if (!Topbar) Topbar = first("Topbar");
}

void CoinsEffect::OnEnable() { _newpos = transform()->localPosition(); }

void CoinsEffect::OnPointerDown(engine::PointerEventData& e) {
    (void)e;
    const engine::Vec3 p = transform()->position();
    ClickCoin(p.x, p.y, p.z);
}

void CoinsEffect::SendStars() {
    if (!StarEffect) return;
    // The stars are created under the coin's parent, so deactivating the coin right afterwards
    // does not hide them too.
    engine::GameObject* stars = engine::Instantiate(StarEffect.get(), transform()->parent(), false);
    if (!stars) return;
    stars->transform()->SetPosition(transform()->position());
    stars->transform()->SetLocalScale({1, 1, 1});
    stars->SetActive(true);
    // Only the first child gets the target. The leading :: names the component class, which the
    // member of the same name hides inside this class.
    if (!stars->children().empty())
        if (auto* star = stars->children().front()->GetComponent<::StarEffect>()) star->target = Topbar;
}

void CoinsEffect::ClickCoin(float vec_x, float vec_y, float vec_z) {
    (void)vec_x;
    (void)vec_y;
    (void)vec_z;
    SendStars();
    gameObject()->SetActive(false);
    CancelInvoke();
    AddCoinTopbar();
}

void CoinsEffect::DestroyCoins() {
    SendStars();
    AddCoinTopbar();
    gameObject()->SetActive(false);
    CancelInvoke();
}

// In a kind not listed here the coin still hides and sends its stars, but no coins are dispatched.
bool CoinsEffect::CountsCoins(int typeLevel) {
    switch (typeLevel) {
        case 1: case 3: case 4: case 10: case 12: case 13: case 14: case 15: return true;
        default: return false;
    }
}

void CoinsEffect::AddCoinTopbar() {
    if (CountsCoins(GameSetting::Type_Level)) EventDispatcher::Instance().Dispatch<EventName::ScoreEarned>(EarnedScore{.coins = bonus});
}
