/*
 * Hands the advertisement calls to operations objects fetched through Required, so this layer
 * holds no pacing logic; the segment lookup uses a separate store object. SetKeyWatchAdsX2 instead
 * writes the shared state directly.
 */
#include "core/state/GameSettingAds.h"

#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "engine/platform/Clock.h"

void GameSettingAds::LoadAdsInter(int kind) { Required<GameSettingAdsOps>::Get().LoadAdsInter(kind); }
void GameSettingAds::showAdsGameWin(std::string_view placement, int level) {
    Required<GameSettingAdsOps>::Get().showAdsGameWin(placement, level);
}
void GameSettingAds::showAdsMisionBigDecorate(std::string_view placement) {
    Required<GameSettingAdsOps>::Get().showAdsMisionBigDecorate(placement);
}
void GameSettingAds::InitLoadAds(float seconds) { Required<GameSettingAdsOps>::Get().InitLoadAds(seconds); }
void GameSettingAds::RemoveLoadAds() { Required<GameSettingAdsOps>::Get().RemoveLoadAds(); }

int GameSettingAds::LoadTypeAds() { return Required<GameSettingAdsStoreOps>::Get().LoadTypeAds(); }

void GameSettingAds::SetKeyWatchAdsX2() {
    // Kept as UTC text in the preference store, so it outlives a restart; 1 below is
    // LoadAdsInter's win kind.
    GameSetting::TimeShowAdsInter = engine::Clock::UtcNow().ToString();
    GameSetting::currentTypeAds = 1;
}
