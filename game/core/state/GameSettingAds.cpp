#include "core/state/GameSettingAds.h"
#include "core/state/GameSettingHooks.h"

namespace {
GameSettingAdsHooks& hooks = gameSettingAdsHooks;
}  // namespace

void GameSettingAds::LoadAdsInter(int kind) { if (hooks.LoadAdsInter) hooks.LoadAdsInter(kind); }
void GameSettingAds::showAdsGameWin(std::string_view placement, int level) {
    if (hooks.showAdsGameWin) hooks.showAdsGameWin(placement, level);
}
void GameSettingAds::showAdsMisionBigDecorate(std::string_view placement) {
    if (hooks.showAdsMisionBigDecorate) hooks.showAdsMisionBigDecorate(placement);
}
void GameSettingAds::SetKeyWatchAdsX2() { if (hooks.SetKeyWatchAdsX2) hooks.SetKeyWatchAdsX2(); }
void GameSettingAds::InitLoadAds(float seconds) { if (hooks.InitLoadAds) hooks.InitLoadAds(seconds); }
void GameSettingAds::RemoveLoadAds() { if (hooks.RemoveLoadAds) hooks.RemoveLoadAds(); }

int GameSettingAds::LoadTypeAds() { return hooks.LoadTypeAds ? hooks.LoadTypeAds() : 0; }
