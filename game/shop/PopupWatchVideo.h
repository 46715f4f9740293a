#pragma once
// The reward popup after a map video: the player takes the amount shown, or watches one more video
// to double it. A doubled offer takes itself after 10 s.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class PopupWatchVideo : public SceneSingleton<PopupWatchVideo, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static PopupWatchVideo* Instance() { return Current(); }
    NamePopups GetNamePopup() override { return NamePopups::WatchVideo; }

    // The tier a draw from 0 to 99 falls in (1 to 4) by the cumulative rates.
    static int TierFor(int draw);
    // Gives the tiers their amounts and rates when no setting has.
    static void SupplyTiers();
    static constexpr float AutoClaimSeconds = 10.f;

    engine::Handle<engine::Text> txtRewardNum;
    engine::Handle<engine::GameObject> imgBlack, bg, btnDoubleReward, btnClaim;
    engine::Handle<engine::Image> imgReward;
    std::string sprGem2 = "UI2020/icon_gem", sprGem3 = "UI2020/icon_gem_pack", sprGem5 = "UI2020/icon_gem_chest",
                sprCoin = "UI2020/icon_coin";
    int Value_reward_video = 0;
    bool Click_claim_auto = false;
    float speedEffect = 5.5f;
    float radius = -1.f;

    void Close();
    void Continue();
    void ClaimReward();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetReward();
    engine::Routine AutoClaim();
    engine::Routine AfterDoubleVideo();
    void Fly();
    bool asking_ = false;
};
