/*
 * Decides when an interstitial may be shown, and puts up and takes down the ad loading overlay.
 * Requests reach these bodies through the GameSettingAdsOps object installed at the bottom.
 * LoadAdsInter tests a request against the segment's row, then records time, count and kind, which
 * the next call reads back from GameSetting and the preferences. The win and decoration
 * interstitials have their own, shorter checks and leave that time and kind alone.
 */
#include "core/state/GameSettingAds.h"

#include <map>
#include <string>

#include "core/util/LoadAds.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/services/Analytics.h"
#include "data/ads/MaxController.h"

namespace {

constexpr std::string_view NumAdsShowInterKey = "NumAdsShowInter";
constexpr std::string_view MaxAdsEndgameTempKey = "MaxAdsEndgameTemp";

// A missing DataManager counts as not owned, so callers carry on with their remaining checks.
bool NoAdsOwned() {
    DataManager* data = DataManager::GetInstance();
    return data && !data->m_DataCurrency().NoAds().empty();
}

// The app event of an interstitial shown, one per placement name.
void ReportAppEvent(std::string_view name, int value) {
    // The name serves as both the event and its single parameter key, so GameWin is logged with
    // GameWin = "1".
    engine::Analytics::LogEvent(name, std::map<std::string, std::string>{{std::string(name), std::to_string(value)}});
}

std::string_view PopupName(int kind) {
    switch (kind) {
        case 1: return "GameWin";
        case 2: return "Gamelose";
        case 3: return "GamePause";
        default: return "";
    }
}

// Seconds to wait, chosen by the kind shown last (currentTypeAds) and the kind asked for now.
// After a win (1), a pause request (3) waits Delayshow; after a pause, another pause waits
// DelayshowPause and a win waits Delayshow. Any other last kind gives 0.
int DelayFor(int kind, const ItemAdsInter& row) {
    const bool winOrLoss = kind == 1 || kind == 2;
    switch (GameSetting::currentTypeAds) {
        case 1:
        case 2: return winOrLoss ? row.DelayshowWinLose : row.Delayshow;
        case 3: return winOrLoss ? row.Delayshow : row.DelayshowPause;
        default: return 0;
    }
}

}  // namespace

namespace {

// The bodies of GameSettingAds, which reach the advertisement loader, the shop and the stores; installed
// below.
struct GameSettingAdsBodies final : GameSettingAds, GameSettingAdsOps {
    void LoadAdsInter(int kind) override;
    void showAdsGameWin(std::string_view, int level) override;
    void showAdsMisionBigDecorate(std::string_view) override;
    void InitLoadAds(float seconds) override;
    void RemoveLoadAds() override;
};

}  // namespace

void GameSettingAdsBodies::LoadAdsInter(int kind) {
    const std::string_view name = PopupName(kind);
    const int type = LoadTypeAds();
    if (type > 7) return;  // paying segments see no interstitials
    const auto rowIt = GameSetting::dicAds.find(type);
    if (rowIt == GameSetting::dicAds.end()) {
        engine::Log::WarningOnce("RemoteAdsInter.Missing" + std::to_string(type), "RemoteAdsInter has no row for segment " + std::to_string(type) + ": no interstitial");
        return;
    }
    const ItemAdsInter& row = rowIt->second;
    const int delay = DelayFor(kind, row);
    engine::DateTime last;
    const std::string lastText = GameSetting::TimeShowAdsInter.get();
    // Text that does not parse counts as no earlier interstitial, so the wait is skipped. With a
    // delay of 60, a request 45 seconds after the last one stops here.
    if (engine::DateTime::TryParseExact(lastText, engine::DateTime::DefaultFormat, engine::DateTimeKind::Utc, last) &&
        (engine::Clock::UtcNow() - last).TotalSeconds() < delay) {
        return;
    }
    if (NoAdsOwned()) return;
    // The level gate applies on world map 1 alone: with LevelUnlock 12, level 11 is refused and
    // level 12 passes.
    if (GameSetting::IDWorldMap == 1 && GameData::OnGetLevel(1) < row.LevelUnlock) return;
    const int shown = engine::Prefs::GetInt(NumAdsShowInterKey, 0);
    if (row.NumAds < shown) return;

    MaxController::Instance()->ShowInterstitial("Ads" + std::string(name));
    ReportAppEvent(name, 1);
    DataUtils::SetInt(NumAdsShowInterKey, shown + 1);
    GameSetting::TimeShowAdsInter = engine::Clock::UtcNow().ToString();
    GameSetting::showNoAds = true;
    // Must come after DelayFor has read the previous kind; from here on this one picks the next
    // wait.
    GameSetting::currentTypeAds = kind;
}

void GameSettingAdsBodies::showAdsGameWin(std::string_view, int level) {
    if (GameSetting::IDWorldMap == 1 && level < GameSetting::LEVEL_UNLOCK_ADS_INTERTISAL.get()) return;
    if (NoAdsOwned()) return;
    if (GameSetting::Ads_On == 0 || GameSetting::State_AdsWin == 0) return;
    // The stored count must reach Ads_Num; the reset to 0 below makes the next win interstitial
    // wait for a full count again.
    if (engine::Prefs::GetInt(MaxAdsEndgameTempKey, 0) < GameSetting::Ads_Num) return;
    MaxController::Instance()->ShowInterstitial("AdsInterGamewin");
    ReportAppEvent("Ads GameWin", 1);
    DataUtils::SetInt(MaxAdsEndgameTempKey, 0);
    GameSetting::showNoAds = true;
}

void GameSettingAdsBodies::showAdsMisionBigDecorate(std::string_view) {
    if (NoAdsOwned()) return;
    MaxController::Instance()->ShowInterstitial("AdsMissionInter");
    ReportAppEvent("Ads MissionbigDecorate", 1);
}

void GameSettingAdsBodies::InitLoadAds(float seconds) {
    // One overlay at a time: while the handle is live, a second call leaves the first overlay's
    // timing unchanged.
    if (GameSetting::popupLoadAds) return;
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::GameObject* overlay = engine::Prefabs::Instantiate("Prefab/LoadAds", canvas ? canvas->transform() : nullptr);
    if (!overlay) {
        engine::Log::Info("InitLoadAds: the loading overlay could not be made");
        return;
    }
    overlay->SetActive(true);
    overlay->transform()->SetLocalPosition(engine::Vec3{0.f, 0.f, 0.f});
    overlay->transform()->SetLocalScale(engine::Vec3{1.f, 1.f, 1.f});
    LoadAds* load = overlay->GetComponent<LoadAds>();
    if (!load) {
        engine::Log::Info("InitLoadAds: Prefab/LoadAds has no LoadAds behaviour");
        // Without the behaviour nothing would time the overlay's removal, so it is destroyed here,
        // and popupLoadAds stays unset so a later call can try again.
        engine::Destroy(overlay);
        return;
    }
    GameSetting::popupLoadAds = engine::Handle<LoadAds>(load);
    load->SefDestroyLoad(seconds);
}

void GameSettingAdsBodies::RemoveLoadAds() {
    // Reuses the timed removal with a short 0.1 in place of the original seconds; does nothing
    // when no overlay is up.
    if (LoadAds* load = GameSetting::popupLoadAds.get()) load->SefDestroyLoad(0.1f);
}

namespace {

GameSettingAdsBodies bodies;
// The comma expression runs Install during static initialization and yields true for the constant.
// It must stay below bodies, since objects in one source file are initialized in order of
// definition.
const bool installedGameSettingAdsBodies = (Required<GameSettingAdsOps>::Install(&bodies), true);

}  // namespace
