/*
 * Runs the booster shop's coin and gem strip, and the badge with the total of boosters held.
 * Opening writes both amounts from the stored data and pops the strip in; UpdateCoinGemShop later
 * compares the labels with the stored amounts and brings them up to date, with a counting effect
 * if asked. The labels themselves are the record of what was last shown, so their text has to stay
 * a bare whole number.
 */
#include "features/BoostShopController.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include <charconv>
#include <string>

#include "core/constants/GameConstan.h"
#include "core/constants/GameSupportUI.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/TopBarMap.h"

REGISTER_COMPONENT(BoostShopController);
REGISTER_COMPONENT(ButtonBoot);

using GameSupport::GameSupportUI;

namespace {

// A label that does not hold a whole number stops the refresh.
bool ReadNumber(const engine::Text* label, int& value) {
    const std::string& text = label->text();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole label: "120" is read as 120, while "1,200" stops at the comma
    // and is refused. In that case value has already become 1, so callers may use it only when the
    // result is true.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("BoostShopController: the label '" + label->gameObject()->name() + "' holds '" + text +
                             "', not a whole number; its figures stay as they are");
        return false;
    }
    return true;
}

}  // namespace

void BoostShopController::Awake() {
    imgBlack = Require<engine::Image>("ImgBlack");
    txtCoins = Require<engine::Text>("Panel/Coins/Amount");
    txtGems = Require<engine::Text>("Panel/Gems/Amount");
    // Kept from Awake so that each Open can put the strip back at its starting place.
    home_ = transform()->localPosition();
}

void BoostShopController::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    DataManager* data = DataManager::GetInstance();
    txtCoins->SetText(std::to_string(data ? data->GetWorldmapCoins(GameSetting::IDWorldMap) : 0));
    txtGems->SetText(std::to_string(GameConstan::GetGem()));
    Open();
}

// The requested tab is ignored; whichever is asked for, the same strip opens.
void BoostShopController::ShowShop(GameSupport::TAB_IAP) { Open(); }

void BoostShopController::Open() {
    // The strip pops in where it stands, under the tiles, never over the boosters' names.
    engine::Transform* panel = transform();
    panel->SetLocalPosition(home_);
    panel->SetLocalScale(engine::Vec3(0.f, 0.f, 0.f));
    imgBlack->gameObject()->SetActive(true);
    GameSupportUI::OnSetAlphaImage(imgBlack.get(), 0);
    engine::Handle<BoostShopController> self(this);
    // The strip grows past its size to 1.1 and then settles at realScale. The black image starts
    // at alpha 0 and fades in only from that second step.
    engine::Tweens::Scale(panel, 1.1f, GameSupportUI::timeStart)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(gameObject())
        .OnComplete([self] {
            // The strip may be gone by the time the first tween ends, so the handle is checked
            // before the next ones start.
            BoostShopController* shop = self.get();
            if (!shop) return;
            engine::Tweens::Scale(shop->transform(), GameSupportUI::realScale, GameSupportUI::timeStart2)
                .SetUpdate(true)
                .SetTarget(shop->gameObject());
            engine::Tweens::Fade(shop->imgBlack.get(), GameSupportUI::fadeAmount, GameSupportUI::timeFade)
                .SetUpdate(true)
                .SetTarget(shop->gameObject());
        });
}

void BoostShopController::HideShop() {
    imgBlack->gameObject()->SetActive(false);
    engine::Handle<BoostShopController> self(this);
    engine::Tweens::Scale(transform(), GameSupportUI::endScale, GameSupportUI::timeClose)
        .SetUpdate(true)
        .SetTarget(gameObject())
        .OnComplete([self] {
            // Deactivated only once the shrinking is done, as doing it earlier would cut the
            // animation off. The black image does not wait and goes at the start.
            if (self) self->gameObject()->SetActive(false);
        });
}

void BoostShopController::closeButton() {
    Required<LevelGate>::Get().BackToMap();
}

void BoostShopController::UpdateCoinGemShop(bool playEffectCount) {
    if (bindingFailed()) return;
    int shownGems = 0, shownCoins = 0;
    // Both labels are read before either is changed, so one unreadable label leaves both amounts
    // and the top bar as they are.
    if (!ReadNumber(txtGems.get(), shownGems) || !ReadNumber(txtCoins.get(), shownCoins)) return;
    const int gems = GameConstan::GetGem();
    // A label at 50 with 80 stored counts up from 50 to 80, or jumps straight to 80 without the
    // effect. Equal amounts start nothing.
    if (shownGems != gems) {
        if (playEffectCount) GameSupportUI::OnPlayCountEffect(shownGems, gems, 1.f, txtGems.get(), "", "", nullptr);
        else txtGems->SetText(std::to_string(gems));
    }
    // Coins belong to the current world map, unlike gems, which are read without a world.
    const int coins = GameConstan::GetCoin(false, GameSetting::IDWorldMap);
    if (shownCoins != coins) {
        if (playEffectCount) GameSupportUI::OnPlayCountEffect(shownCoins, coins, 1.f, txtCoins.get(), "", "", nullptr);
        else txtCoins->SetText(std::to_string(coins));
    }
    // Reached even when neither amount changed, so the map's bar is told on each readable refresh.
    if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCoinsGemEffect();
}

// ---- the booster button ----

void ButtonBoot::Awake() {
    TakeInstance();
    Boot = engine::Handle<engine::GameObject>(RequireChild("Badge"));
    ImgBoot = Require<engine::Image>("Badge");
    txtBoot = Require<engine::Text>("Badge/Count");
}

void ButtonBoot::OnEnable() {
    SceneSingleton::OnEnable();
    // Writing the total directly also leaves a number in the label for a later counting effect to
    // start from.
    UpdateBoot(false);
}

void ButtonBoot::UpdateBoot(bool playEffect) {
    if (bindingFailed()) return;
    DataManager* data = DataManager::GetInstance();
    const int total = data ? data->m_DataCurrency().TotalBoost() : 0;
    // This path does not read the label, so it works whatever text is there; the counting path
    // below needs a whole number to start from.
    if (!playEffect) {
        txtBoot->SetText(std::to_string(total));
        return;
    }
    int shown = 0;
    if (!ReadNumber(txtBoot.get(), shown)) return;
    GameSupportUI::OnPlayCountEffect(shown, total, 0.5f, txtBoot.get(), "", "", nullptr);
}

// Takes a local y position to end at, not a distance to move; x is left alone.
void ButtonBoot::ShowButtonBoot(float y, float time) {
    engine::Tweens::LocalMoveY(transform(), y, time).SetUpdate(true).SetTarget(gameObject());
}
