#pragma once
// The map's daily watch-ads ladder: each watched video climbs one step and pays that step's reward
// at once; after every fifth step the watch button rests. The ladder belongs to one server day and
// keeps the row of the ad segment it started the day with.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "data/database/AdsTableRows.h"
#include "data/database/ConnectDBAds.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/platform/DateTime.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class ItemAds;

class PopupWatchAds : public SceneSingleton<PopupWatchAds> {
public:
    // The ladder rows by ad segment, as the database loader read them.
    static inline std::map<int, ItemRewardAdsMap>& dicReward = ConnectDBAds::dicRewardAdsMap;

    static int CountWatchAdsReward();
    static void SetCountWatchAdsReward(int value);
    static std::string TimeWatchAds();
    static void SetTimeWatchAds(std::string_view value);
    static std::string DayLogin();
    static void SetDayLogin(std::string_view value);
    static std::string Data();
    static void SetData(std::string_view value);
    // The ladder starts again: its row, its day and its rest are emptied and its count is 0.
    static void ResetData();
    // Stamps the day when none is stamped; a stamp of an earlier day resets the ladder.
    static void CheckDay(engine::DateTime now);
    // Whether the stamped day lies before `now`'s: an earlier year, or an earlier day of the year.
    static bool DayOver(engine::DateTime stamp, engine::DateTime now);
    // The rest after a fifth step is running at `now`.
    static bool Resting(int timeRest, engine::DateTime now);
    // "05h07m": the hours part and the minutes of `left`, two digits each.
    static std::string HoursMinutes(engine::TimeSpan left);
    // A ladder list as the table writes it, "[14,15]" or "14,15"; entries that are not numbers end it.
    static std::vector<int> ParseList(const std::string& text);

    // The open popup; null when it is closed.
    static PopupWatchAds* instance() { return Current(); }

    static constexpr float ItemWidth = 200.f;
    // Steps the strip shows whole at a time: its view is exactly this many cells wide.
    static constexpr int ShownSteps = 5;
    // The first step cell in view with `count` steps climbed of `steps`: the next step stands in the
    // middle where it can, and the view never runs past either end of the ladder.
    static int FirstShown(int count, int steps);
    // Where the strip stands in its view for FirstShown: a ladder shorter than the view is centred.
    static float StripX(int count, int steps);

    ItemRewardAdsMap ItemReward;
    std::vector<int> RewardListType, RewardListQuantity;
    std::vector<engine::Handle<ItemAds>> lstItemAds;
    std::vector<std::pair<REWARD_TYPE, int>> RewardsAds;

    engine::Handle<engine::GameObject> imgBlack, bg, itemAds, objGem, btnScroll;
    engine::Handle<engine::RectTransform> parent;
    engine::Handle<engine::Button> btnWatch, btnClose;
    engine::Handle<engine::Image> imgWatch;
    engine::Handle<engine::Text> txtGem, txtTime, txtButton, txtContent;

    // Steps of the ladder; its lists may be shorter than the row says, and then only those count.
    int NumStep() const;
    // The transform of the last step cell; null without cells.
    engine::Transform* GetPosItemAdsMax() const;
    // The cell of the step the next video climbs; null once the ladder is done.
    engine::GameObject* NextStepCell() const;
    // Runs the strip to its end and hides the scroll button.
    void ScrollMax();
    void Watch();
    void Hide();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void LoadRow();
    void BuildStrip();
    void ScrollTo(int count);
    void ShowGems();
    void ApplyButtonState();
    void Refresh();
    void GrantStep(int index);
    engine::Routine AfterVideo();
    engine::Routine BoxSequence();

    bool watching_ = false;
};
