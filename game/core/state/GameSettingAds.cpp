#include "core/state/GameSettingAds.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"

void GameSettingAds::LoadAdsInter(int kind) { Required<GameSettingAdsOps>::Get().LoadAdsInter(kind); }
void GameSettingAds::showAdsGameWin(std::string_view placement, int level) {
    Required<GameSettingAdsOps>::Get().showAdsGameWin(placement, level);
}
void GameSettingAds::showAdsMisionBigDecorate(std::string_view placement) {
    Required<GameSettingAdsOps>::Get().showAdsMisionBigDecorate(placement);
}
void GameSettingAds::SetKeyWatchAdsX2() { Required<GameSettingAdsOps>::Get().SetKeyWatchAdsX2(); }
void GameSettingAds::InitLoadAds(float seconds) { Required<GameSettingAdsOps>::Get().InitLoadAds(seconds); }
void GameSettingAds::RemoveLoadAds() { Required<GameSettingAdsOps>::Get().RemoveLoadAds(); }

int GameSettingAds::LoadTypeAds() { return Required<GameSettingAdsStoreOps>::Get().LoadTypeAds(); }
