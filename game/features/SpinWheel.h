#pragma once
// The lucky wheel of the map: eight segments drawn by the table's percentages, paid by the day's free
// spins, by spins earned with rewarded videos, or with gems. A drawn prize is kept in the preference
// store until it is claimed, so closing the game during the spin or the flight neither loses it nor
// pays it twice.
#include <array>
#include <functional>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
enum class REWARD_TYPE : int;

class SpinWheel : public SceneSingleton<SpinWheel, PopupBase> {
    enum class Face { None, Free, AfterVideo, Video, Gem };

public:
    static SpinWheel* Instance() { return Current(); }

    // The stop angle of each segment, in segment order.
    static constexpr std::array<float, 8> StopAngles{-2812, -2992, -2902, -3127, -3037, -2947, -2857, -3082};
    // The drawn segment that waits for its claim; absent while none does.
    static constexpr const char* PendingKey = "SPIN_WHEEL_PRIZE";

    bool Spin = false;
    int index = 0;
    int randRatio = 0;
    std::array<float, 8> spinAray = StopAngles;

    engine::Handle<engine::GameObject> Wheel, objSpinCoins, objGroupButton, btnOK, PopupRewardIAP, groupReward,
        imgBlack, Main, rewardClone;
    engine::Handle<engine::Button> btnSpin, btnClose, btnClam;
    engine::Handle<engine::Text> txtFree, txtCoins;
    engine::Handle<engine::Image> imgIconbtnSpin, imgCoin, imgCoin1;
    std::vector<engine::Handle<engine::GameObject>> LstObjReward;
    std::vector<engine::Handle<engine::Text>> lstTxtReward, txtSpin;
    std::vector<engine::Handle<engine::Image>> imgBoostReward, imgBoost;

    NamePopups GetNamePopup() override { return NamePopups::SpinWheel; }

    // The segment a draw r (1..100) falls in by the live percentages.
    static int SegmentFor(int r);
    // Segments 3 and 4 wait for their boosters' unlock levels.
    static bool SegmentAllowed(int segment);
    // One draw from the seeded random source, drawn again while the segment is not allowed. When no
    // draw can give an allowed segment the wheel gives segment 0 and says why in the log.
    static int RollSegment(int* drawn = nullptr);
    // "15m" or "15m30" for seconds of an unlimited booster, the plain count otherwise.
    static std::string AmountLabel(int rewardType, int amount);

    void UpdateUISpinWheel();
    // The spin button spins without a price: a free spin of the day or one earned by a video.
    bool FreeSpinOffered() const { return face_ == Face::Free || face_ == Face::AfterVideo; }
    void DoSpin();
    void DoSpinConvert(int gemSpin);
    void HidenBoot();
    void HidenHead();
    void Hiden();
    void Clam();
    void Close();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetFace(Face face);
    void OnTapSpin();
    void OnclickBtnWatchAds();
    engine::Routine RewardAds();
    void StartCheckTimeAds();
    void StopCheckTimeAds();
    void CheckTimeAds();
    bool CoolDownOver() const;
    void Roll();
    void ShowStep2();
    void WriteLabels();
    void AddRewardBoost(int k);
    void HidenCoinGem(int coins, int gems);
    void UIEffectRewardSpin(REWARD_TYPE type, std::function<void()> action);
    void HideRewardView(bool refreshTopbar);
    void SetFreeLabel(int count, int total);
    void ShowSegmentDisplay(int segment);

    Face face_ = Face::None;
    bool checkingTime_ = false;
    bool claiming_ = false;
};
