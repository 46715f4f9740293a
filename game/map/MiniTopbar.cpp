#include "map/MiniTopbar.h"

#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(MiniTopbar);

namespace {
engine::GameObject* Child(engine::GameObject* owner, const char* path) {
    engine::Transform* t = owner->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void SetCount(engine::GameObject* owner, const char* path, int value) {
    if (engine::GameObject* label = Child(owner, path))
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText(std::to_string(value));
}
}  // namespace

void MiniTopbar::Awake() {
    if (engine::GameObject* o = Child(gameObject(), "Heart")) imgHeart = engine::Handle<engine::GameObject>(o);
    if (engine::GameObject* o = Child(gameObject(), "Coin")) imgCoin = engine::Handle<engine::GameObject>(o);
    if (engine::GameObject* o = Child(gameObject(), "Gem")) imgGem = engine::Handle<engine::GameObject>(o);
}

void MiniTopbar::onShow(bool showCoin, bool showGem, bool showBoost, bool showHeart) {
    show = true;
    showingHeart = showHeart;
    if (imgCoin) imgCoin->SetActive(showCoin);
    if (imgGem) imgGem->SetActive(showGem);
    if (imgHeart) imgHeart->SetActive(showHeart);
    if (engine::GameObject* boost = Child(gameObject(), "Boost")) boost->SetActive(false);
    showings.push_back({showCoin, showGem, showBoost, showHeart});
    UpdateTopbar(false, false, false, false);
}

void MiniTopbar::UpdateTopbar(bool, bool, bool, bool) {
    SetCount(gameObject(), "Coin/Count", GameConstan::GetCoin(false, GameSetting::IDWorldMap));
    SetCount(gameObject(), "Gem/Count", GameConstan::GetGem());
    SetCount(gameObject(), "Heart/Count", GameConstan::GetHeart());
}
