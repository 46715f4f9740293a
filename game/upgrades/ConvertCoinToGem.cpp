/*
 * Prices an upgrade the purse cannot pay in coins as all the coins held plus gems for the rest,
 * and carries out the player's choice. OnEnable sets up the dimming, then OnConvert must run to
 * fix currentCoin and Gem, because the confirm button, the shop request and the advertisement
 * offer all read them. Confirming hands both amounts to the info panel's purchase, while a watched
 * advertisement adds coins and closes the popup. The info panel's own dim is off while this popup
 * is up, so each way of closing turns it on again.
 */
#include "upgrades/ConvertCoinToGem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/util/Required.h"
#include "map/BootScreens.h"
#include "core/constants/GameConstan.h"
#include "core/constants/PlayerPrefKey.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "data/ads/MaxController.h"
#include "upgrades/InfoUpgrade.h"

REGISTER_COMPONENT(ConvertCoinToGem);

namespace {

// The free-advertisement table's row of the conversion's reward.
constexpr int ConvertAdsRow = 4;
// About 0.63 opacity, set at once when the info panel is already open behind the popup.
constexpr float PanelDim = 160.f / 255.f;

// Null when the table is not loaded or lacks the row, so callers test the result before reading
// it. The pointer refers into the table itself and is looked up afresh for each use rather than
// kept.
const TableFreeBoostAds* AdsRow() {
    if (!ConnectDB::_tableFreeBoostAds) return nullptr;
    auto it = ConnectDB::_tableFreeBoostAds->find(ConvertAdsRow);
    return it == ConnectDB::_tableFreeBoostAds->end() ? nullptr : &it->second;
}

// Reads 0 until the first advertisement is rewarded; RewardAds raises it and AdsOffered compares
// it with the row's Quantity.
int AdsWatched() { return engine::Prefs::GetInt(std::string(PlayerPrefKey::CONVERT_ADS_QUANTITY), 0); }

}  // namespace

int ConvertCoinToGem::GemsFor(int totalCoin, int totalGem, int currentCoin, int rate) {
    if (rate < 1) {
        engine::Log::WarningOnce("ConvertCoinToGem.rate",
                                 "GemRestConvert gives restaurant " + std::to_string(GameSetting::IDRestaurant) + " the rate " +
                                     std::to_string(rate) + "; pricing a coin at one gem");
        rate = 1;
    }
    // The subtraction is done in 64 bits so that extreme amounts cannot overflow an int, and a
    // purse that covers the price gives a shortfall of 0 rather than a negative one.
    const long long shortfall = std::max(0LL, static_cast<long long>(totalCoin) - currentCoin);
    // A started group of coins costs a whole gem. For 1000 coins and 5 gems with 250 coins held at
    // rate 100, the shortfall is 750: 7 full gems, 1 for the remaining 50, and the 5 asked, so 13.
    const long long gems = totalGem + shortfall / rate + (shortfall % rate != 0 ? 1 : 0);
    // A total beyond the int range stops at the largest int instead of wrapping to a negative
    // price.
    return static_cast<int>(std::min<long long>(gems, std::numeric_limits<int>::max()));
}

void ConvertCoinToGem::Awake() {
    // A second call would add the advertisement and close listeners again, and one click would
    // then act twice.
    if (bound_) return;
    bound_ = true;
    imgBlack = Require<engine::Image>("ImgBlack");
    imgCoins = Require<engine::Image>("Main/Coins/Icon");
    txtCoin = Require<engine::Text>("Main/Coins/Txt");
    txtGem = Require<engine::Text>("Main/Gems/Txt");
    txtMessage = Require<engine::Text>("Main/Message");
    btnUpgrade = RequireChild("Main/BtnUpgrade");
    btnWatchAds = RequireChild("Main/BtnWatchAds");
    txtCoinReward = Require<engine::Text>("Main/BtnWatchAds/Reward");
    auto* confirm = Require<engine::Button>("Main/BtnUpgrade");
    auto* ads = Require<engine::Button>("Main/BtnWatchAds");
    auto* close = Require<engine::Button>("Main/BtnClose");
    if (bindingFailed()) return;
    engine::Handle<ConvertCoinToGem> self(this);
    ads->onClick.AddListener([self] {
        if (self) self->WatchAds();
    });
    close->onClick.AddListener([self] {
        if (self) self->OnHide();
    });
    (void)confirm;  // bound by OnConvert, to what the popup was opened for
}

void ConvertCoinToGem::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    if (engine::Transform* main = transform()->Find("Main")) GameSetting::CheckScene(main->gameObject(), imgBlack->gameObject());
    // With the info panel open, its dim is swapped for this one without a fade. Otherwise the
    // layer starts transparent and fades to 0.75 over half a second.
    if (InfoUpgrade* info = InfoUpgrade::Instance()) {
        // One dim layer: this popup's, over the panel's.
        imgBlack->SetColor(engine::Color{0.f, 0.f, 0.f, PanelDim});
        info->SetUIBlur(false);
    } else {
        imgBlack->SetColor(engine::Color{0.f, 0.f, 0.f, 0.f});
        engine::Tweens::Fade(imgBlack.get(), 0.75f, 0.5f).SetTarget(gameObject());
    }
    Required<BootScreens>::Get().CheckLastTimeLogin();
}

void ConvertCoinToGem::OnConvert(int totalCoin, int totalGem, int id) {
    if (bindingFailed()) return;
    // This reading becomes the coin part of the price in OnUpgrade, so it is taken once here and
    // the texts, the gem price and the purchase agree.
    currentCoin = GameConstan::GetCoin(false, 0);
    // It is opened for an upgrade short of coins; one the purse already pays has nothing to convert.
    if (currentCoin >= totalCoin) {
        engine::Log::Warning("ConvertCoinToGem: " + std::to_string(currentCoin) + " coins pay the " + std::to_string(totalCoin) +
                             " asked; nothing to convert, the popup closes");
        // OnEnable may already have turned the panel's dim off, and this early exit does not pass
        // through OnHide, so it is restored here.
        if (InfoUpgrade* info = InfoUpgrade::Instance()) info->SetUIBlur(true);
        Hide();
        return;
    }
    Gem = GemsFor(totalCoin, totalGem, currentCoin, ConnectDB::GetGemRestConvert(GameSetting::IDRestaurant));
    idConvert = id;
    engine::Log::Info("ConvertCoinToGem: text coin " + std::to_string(currentCoin) + ", text gem " + std::to_string(Gem) +
                      ", id " + std::to_string(id));
    txtCoin->SetText(std::to_string(currentCoin));
    txtGem->SetText(std::to_string(Gem));
    // The line says what is short and what the upgrade then takes: all the coins and the gems.
    I18nExtension::SetTextI18n(txtMessage.get(), "CoinsForGems",
                               {{"MISSING", std::to_string(totalCoin - currentCoin)},
                                {"COINS", std::to_string(currentCoin)},
                                {"GEMS", std::to_string(Gem)}});
    GameSetting::ChangeUICoin(imgCoins.get());
    if (id == 1)
        if (auto* confirm = btnUpgrade->GetComponent<engine::Button>()) {
            // The popup can be filled more than once. Without clearing first, each filling would
            // add another listener and one click would start several purchases.
            confirm->onClick.RemoveAllListeners();
            engine::Handle<ConvertCoinToGem> self(this);
            confirm->onClick.AddListener([self] {
                if (self) self->OnUpgrade();
            });
        }
    // Must follow the assignment of Gem, which AdsOffered compares with the gems held.
    const bool offered = AdsOffered();
    btnWatchAds->SetActive(offered);
    if (const TableFreeBoostAds* row = AdsRow(); offered && row) txtCoinReward->SetText("+" + std::to_string(row->Reward));
}

// The offer needs a table row, a watch count still below its Quantity, and fewer gems than the
// price. With Quantity 3, counts 0 to 2 qualify and 3 does not.
bool ConvertCoinToGem::AdsOffered() const {
    const TableFreeBoostAds* row = AdsRow();
    return row && AdsWatched() < row->Quantity && GameConstan::GetGem() < Gem;
}

void ConvertCoinToGem::OnUpgrade() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    const int gems = GameConstan::GetGem();
    if (gems < Gem) {
        // The shop is asked for just the missing gems: 4 held against a price of 13 asks for 9.
        // The popup stays open, so the player can confirm again afterwards.
        if (UIController* ui = UIController::Instance()) ui->InitShopAI(Gem - gems);
        return;
    }
    // The purchase checks both amounts again: coins spent elsewhere since the popup was filled
    // refill it instead, and it closes without a purchase.
    if (InfoUpgrade* info = InfoUpgrade::Instance()) info->UpgradeCurrent(currentCoin, Gem);
    OnHide();
}

void ConvertCoinToGem::OnHide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (InfoUpgrade* info = InfoUpgrade::Instance()) info->SetUIBlur(true);
    Hide();
}

void ConvertCoinToGem::WatchAds() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (!GameConstan::HasInternet()) {
        if (UIController* ui = UIController::Instance()) ui->InitNoInternetMap();
        return;
    }
    engine::Handle<ConvertCoinToGem> self(this);
    if (MaxController* ads = MaxController::Instance())
        ads->ShowRewardedVideo(
            [self](bool watched) {
                // The result arrives through a callback, possibly after the popup has gone. Coins
                // are paid only for a completed view and while the popup still exists.
                if (watched && self) self->RewardAds();
            },
            "Convert", "AdsConvert");
}

void ConvertCoinToGem::RewardAds() {
    const TableFreeBoostAds* row = AdsRow();
    const int reward = row ? row->Reward : 0;
    if (GameSetting::STATUSGAME == STATUSGAME::SceneMap) {
        GameSetting::AddScoreDailyTask(9, 1);
        GameSetting::AddScoreDailyTask(10, 1);
    }
    engine::Prefs::SetInt(std::string(PlayerPrefKey::CONVERT_ADS_QUANTITY), AdsWatched() + 1);
    GameConstan::AddCoin("Convert_Ads", TYPE_ECONOMY::EARN, "", reward);
    // The coins are already in the purse at this point. This list only tells the reward box what
    // to show, and it is cleared below so that a later reward does not show these coins again.
    RewardsAds.emplace_back(REWARD_TYPE::Coins, reward);
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->UpdateTopbar(true, true, false, false);
    if (!BoxReward2020::AddItems(RewardsAds)) engine::Log::Warning("ConvertCoinToGem: no reward box opened; the coins were given unseen");
    RewardsAds.clear();
    if (InfoUpgrade* info = InfoUpgrade::Instance()) info->SetUIBlur(true);
    Hide();
}
