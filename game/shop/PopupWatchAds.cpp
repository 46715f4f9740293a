/*
 * Runs a ladder of rewarded videos whose progress is kept in DataUtils rather than in the popup,
 * so a newly opened popup carries on where the last one stopped. Opening checks the day, loads the
 * ladder row, builds one cell per step and then starts a once-a-second Refresh that drives the
 * countdowns and the button. A press goes through Watch to the ad, and a rewarded video starts
 * AfterVideo, which stores the new count, then pays through GrantStep and shows the gain through
 * BoxSequence. The row's two lists are read by the same index, and NumStep is the bound that keeps
 * both reads in range.
 */
#include "shop/PopupWatchAds.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingAds.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataUtils.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/BoxReward2020.h"
#include "engine/core/JsonParse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "map/ButtonMap.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "nlohmann/json.hpp"
#include "shop/AdsRewardGrant.h"
#include "shop/ItemAds.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(PopupWatchAds);

namespace {
constexpr const char* CountKey = "CountWatchAdsReward";
constexpr const char* RestKey = "TimeWatchAds";
constexpr const char* DayKey = "DayLogin";
constexpr const char* DataKey = "Data";
const engine::Color Grey{83 / 255.f, 83 / 255.f, 84 / 255.f, 1.f};
const engine::Color Green{17 / 255.f, 92 / 255.f, 2 / 255.f, 1.f};
constexpr const char* ActiveSprite = "WatchAds/btn_watch";
constexpr const char* InactiveSprite = "WatchAds/btn_watch_off";

// An empty text means that no stamp is set and is not given to the parser. `time` is meant for use
// after a true result only, which is why callers test the result first.
bool ParseTime(const std::string& text, engine::DateTime& time) {
    return !text.empty() && GameSetting::TryParseExactFormat(text, time);
}

// The keys written here must stay the same as those RowFromJson reads, because a renamed key would
// read back as 0 or an empty text without an error.
std::string RowJson(const ItemRewardAdsMap& row) {
    return nlohmann::json{{"ID", row.ID},
                          {"Type", row.Type},
                          {"NumStep", row.NumStep},
                          {"LstIDReward", row.LstIDReward},
                          {"LstNumReward", row.LstNumReward},
                          {"TimeRest", row.TimeRest}}
        .dump();
}

// Fails only when the text yields no JSON object. A field that is absent or of another type
// becomes 0 or an empty text, so "{}" reads successfully and gives a ladder without steps.
bool RowFromJson(const std::string& text, ItemRewardAdsMap& row) {
    const nlohmann::json json = engine::ParseJson(text);
    if (!json.is_object()) return false;
    auto number = [&](const char* key) { return json.contains(key) && json[key].is_number_integer() ? json[key].get<int>() : 0; };
    auto words = [&](const char* key) { return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : std::string(); };
    row.ID = number("ID");
    row.Type = words("Type");
    row.NumStep = number("NumStep");
    row.LstIDReward = words("LstIDReward");
    row.LstNumReward = words("LstNumReward");
    row.TimeRest = number("TimeRest");
    return true;
}
}  // namespace

int PopupWatchAds::CountWatchAdsReward() { return DataUtils::GetInt(CountKey, 0); }
void PopupWatchAds::SetCountWatchAdsReward(int value) { DataUtils::SetInt(CountKey, value); }
std::string PopupWatchAds::TimeWatchAds() { return DataUtils::GetString(RestKey, ""); }
void PopupWatchAds::SetTimeWatchAds(std::string_view value) { DataUtils::SetString(RestKey, value); }
std::string PopupWatchAds::DayLogin() { return DataUtils::GetString(DayKey, ""); }
void PopupWatchAds::SetDayLogin(std::string_view value) { DataUtils::SetString(DayKey, value); }
std::string PopupWatchAds::Data() { return DataUtils::GetString(DataKey, ""); }
void PopupWatchAds::SetData(std::string_view value) { DataUtils::SetString(DataKey, value); }

void PopupWatchAds::ResetData() {
    // With the row emptied, the next LoadRow takes one from dicReward again, so a changed ad
    // segment takes effect here and not in the middle of a ladder.
    SetData("");
    SetDayLogin("");
    SetTimeWatchAds("");
    SetCountWatchAdsReward(0);
}

bool PopupWatchAds::DayOver(engine::DateTime stamp, engine::DateTime now) {
    // The year is compared first because the day number starts again in January: from 31 December
    // 2024 (day 366) to 1 January 2025 (day 1) the day test alone would say that no day has
    // passed.
    if (stamp.Year() < now.Year()) return true;
    return stamp.DayOfYear() < now.DayOfYear();
}

void PopupWatchAds::CheckDay(engine::DateTime now) {
    // Written only when there is no stamp, so opening the popup again on the same day keeps the
    // first one and the count with it.
    if (DayLogin().empty()) SetDayLogin(GameSetting::ConvertTimeToString(now));
    engine::DateTime stamp;
    if (ParseTime(DayLogin(), stamp) && DayOver(stamp, now)) ResetData();
}

// The end of the rest is exclusive: begun at 10:00 with a `timeRest` of 30 minutes, it is running
// at 10:29 and over at 10:30. A missing or unreadable start means no rest.
bool PopupWatchAds::Resting(int timeRest, engine::DateTime now) {
    engine::DateTime began;
    return ParseTime(TimeWatchAds(), began) && began.AddMinutes(timeRest) > now;
}

std::string PopupWatchAds::HoursMinutes(engine::TimeSpan left) {
    char text[16];
    // Seconds are cut off, not rounded: 5 h 7 min 59 s gives "05h07m", and the last minute of a
    // countdown reads "00h00m".
    std::snprintf(text, sizeof text, "%02dh%02dm", left.Hours(), left.Minutes());
    return text;
}

// Brackets, commas and spaces all count as separators, so "[14,15]" and "14 15" both give 14 and
// 15. What was read before a bad entry is kept: "14,x,3" gives just 14. A number too large for an
// int ends the list in the same way.
std::vector<int> PopupWatchAds::ParseList(const std::string& text) {
    std::vector<int> values;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        while (at < end && (*at == '[' || *at == ']' || *at == ',' || *at == ' ')) ++at;
        if (at == end) break;
        int value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc()) {
            engine::Log::Warning("RewardAdsMap: the step list \"" + text + "\" holds a value that is not a number");
            break;
        }
        values.push_back(value);
        // Reading goes on right behind the digits, so each round moves `at` forward and the loop
        // ends.
        at = next;
    }
    return values;
}

// The bound for every index into the two reward lists. A row of 10 steps with 8 types and 9
// quantities has 8 usable steps, and a negative step number gives 0.
int PopupWatchAds::NumStep() const {
    const size_t listed = std::min(RewardListType.size(), RewardListQuantity.size());
    return std::max(0, std::min(ItemReward.NumStep, static_cast<int>(listed)));
}

void PopupWatchAds::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    bg = engine::Handle<engine::GameObject>(RequireChild("BG"));
    objGem = engine::Handle<engine::GameObject>(RequireChild("BG/Gem"));
    txtGem = Require<engine::Text>("BG/Gem/Text");
    txtTime = Require<engine::Text>("BG/Time/Text");
    txtContent = Require<engine::Text>("BG/Content");
    if (engine::GameObject* strip = RequireChild("BG/Rewards/Holder/Content"))
        parent = engine::Handle<engine::RectTransform>(strip->transform()->As<engine::RectTransform>());
    itemAds = engine::Handle<engine::GameObject>(RequireChild("BG/Rewards/Holder/Content/ItemAds"));
    btnScroll = engine::Handle<engine::GameObject>(RequireChild("BG/BtnScroll"));
    btnWatch = Require<engine::Button>("BG/BtnWatch");
    imgWatch = Require<engine::Image>("BG/BtnWatch");
    txtButton = Require<engine::Text>("BG/BtnWatch/Label");
    btnClose = Require<engine::Button>("BG/BtnClose");
    // The code below and in OnEnable uses these handles without testing them, so both methods stop
    // here when a required child was not found.
    if (bindingFailed()) return;
    // This cell is the template that BuildStrip copies, so it must not be seen as a step itself.
    itemAds->SetActive(false);
}

void PopupWatchAds::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    engine::Handle<PopupWatchAds> self(this);
    // Enabling can happen more than once for the same object. Without the clearing, each time
    // would add another listener and one click would run Watch repeatedly.
    btnWatch->onClick.RemoveAllListeners();
    btnWatch->onClick.AddListener([self] {
        if (self) self->Watch();
    });
    btnClose->onClick.RemoveAllListeners();
    btnClose->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    if (auto* scroll = btnScroll->GetComponent<engine::Button>()) {
        scroll->onClick.RemoveAllListeners();
        scroll->onClick.AddListener([self] {
            if (self) self->ScrollMax();
        });
    }
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onShow(true, true, false, true);
    // The order matters from here on: CheckDay may empty the stored row that LoadRow reads,
    // BuildStrip needs the lists LoadRow fills, and ScrollTo needs the step count that comes from
    // them.
    CheckDay(TimeUtils::GetStableServerTime());
    LoadRow();
    BuildStrip();
    ScrollTo(CountWatchAdsReward());
    // Ends a timer left from an earlier enable, so that two never tick side by side.
    CancelInvoke("Refresh");
    InvokeRepeating("Refresh", [this] { Refresh(); }, 0.f, 1.f);
    MyFirebaseTracking::TrackShowPopup("DailyWatchAds", STATE_POPUP::OPEN);
}

void PopupWatchAds::OnDestroy() {
    SceneSingleton::OnDestroy();
    // Reported here and not in Hide, so the close is tracked also when something else destroys the
    // popup.
    MyFirebaseTracking::TrackShowPopup("DailyWatchAds", STATE_POPUP::CLOSE);
}

void PopupWatchAds::LoadRow() {
    // A stored row wins over the current segment. The segment is looked up only when nothing is
    // stored, which is the case on first use and after ResetData.
    if (Data().empty()) {
        const int segment = GameSettingAds::LoadTypeAds();
        const auto row = dicReward.find(segment);
        if (row == dicReward.end())
            engine::Log::Warning("RewardAdsMap: no ladder for ad segment " + std::to_string(segment) + "; the ladder is empty");
        else
            SetData(RowJson(row->second));
    }
    // Blanked first, so a load that finds no row leaves no steps behind from an earlier one.
    ItemReward = {};
    if (!Data().empty() && !RowFromJson(Data(), ItemReward)) {
        engine::Log::Warning("PopupWatchAds: the stored ladder does not read; the day's ladder starts again");
        SetData("");
        ItemReward = {};
    }
    RewardListType = ParseList(ItemReward.LstIDReward);
    RewardListQuantity = ParseList(ItemReward.LstNumReward);
    // Both lists must reach the row's step number: with 10 steps, 10 types and 7 quantities the
    // shorter list decides, and the ladder ends after step 7.
    if (static_cast<int>(std::min(RewardListType.size(), RewardListQuantity.size())) < ItemReward.NumStep)
        engine::Log::Warning("RewardAdsMap: row " + std::to_string(ItemReward.ID) + " lists fewer rewards than its " +
                             std::to_string(ItemReward.NumStep) + " steps; only the listed ones count");
}

void PopupWatchAds::BuildStrip() {
    // Enabling again rebuilds the strip, so the former copies go first. A handle may already be
    // empty if its cell was destroyed elsewhere.
    for (auto& cell : lstItemAds)
        if (cell) engine::Destroy(cell->gameObject());
    lstItemAds.clear();
    for (int i = 0; i < NumStep(); ++i) {
        engine::GameObject* copy = engine::Instantiate(itemAds.get(), parent.get());
        copy->SetName("ItemAds" + std::to_string(i + 1));
        // Cells stand ItemWidth apart with half a cell of offset: x is 100, 300, 500 and so on.
        // StripX counts in the same width, so the two must change together.
        if (auto* rect = copy->transform()->As<engine::RectTransform>())
            rect->SetAnchoredPosition({ItemWidth * (static_cast<float>(i) + 0.5f), 0.f});
        ItemAds* cell = copy->GetComponent<ItemAds>();
        copy->SetActive(true);
        // All copies come from one template, so either each of them has an ItemAds or none has.
        // That keeps a cell's index in lstItemAds equal to its step index, which NextStepCell
        // relies on.
        if (!cell) continue;
        cell->SetUI(i + 1, RewardListType[static_cast<size_t>(i)], RewardListQuantity[static_cast<size_t>(i)]);
        lstItemAds.emplace_back(cell);
    }
    ShowGems();
    ApplyButtonState();
}

// Adds up the gem steps only. With 5 gems on step 2, 10 on step 7 and three steps climbed, index 1
// is below the count and index 6 is not, so the text is "5/15".
void PopupWatchAds::ShowGems() {
    int total = 0, earned = 0;
    const int count = CountWatchAdsReward();
    for (int i = 0; i < NumStep(); ++i) {
        if (RewardListType[static_cast<size_t>(i)] != static_cast<int>(REWARD_TYPE::Gems)) continue;
        total += RewardListQuantity[static_cast<size_t>(i)];
        if (i < count) earned += RewardListQuantity[static_cast<size_t>(i)];
    }
    txtGem->SetText(std::to_string(earned) + "/" + std::to_string(total));
}

// Two cells are kept to the left of the next step. With 12 steps, a count of 6 gives 4, so cells 4
// to 8 are in view and 6 is in the middle; a count of 1 gives 0 and a count of 12 gives 7. The
// inner max keeps the upper limit from falling below 0 on short ladders, which std::clamp
// requires.
int PopupWatchAds::FirstShown(int count, int steps) {
    return std::clamp(count - ShownSteps / 2, 0, std::max(0, steps - ShownSteps));
}

// With 12 steps and 6 climbed the strip moves to -800. A ladder of 3 steps leaves two cells spare,
// and half of that puts it at 200.
float PopupWatchAds::StripX(int count, int steps) {
    const float spare = static_cast<float>(std::max(0, ShownSteps - steps)) * ItemWidth / 2.f;
    return spare - ItemWidth * static_cast<float>(FirstShown(count, steps));
}

void PopupWatchAds::ScrollTo(int count) { parent->SetAnchoredPosition({StripX(count, NumStep()), 0.f}); }

void PopupWatchAds::ScrollMax() {
    // The last cells fill the view, so the last gift is in it and no empty slot follows.
    if (parent) parent->SetAnchoredPosition({StripX(NumStep(), NumStep()), parent->anchoredPosition().y});
    if (btnScroll) btnScroll->SetActive(false);
}

engine::GameObject* PopupWatchAds::NextStepCell() const {
    // The count of climbed steps is also the index of the next one: after three steps, index 3 is
    // the fourth cell.
    const size_t next = static_cast<size_t>(std::max(0, CountWatchAdsReward()));
    if (next >= lstItemAds.size() || !lstItemAds[next]) return nullptr;
    return lstItemAds[next]->gameObject();
}

engine::Transform* PopupWatchAds::GetPosItemAdsMax() const {
    if (lstItemAds.empty() || !lstItemAds.back()) return nullptr;
    return lstItemAds.back()->transform();
}

void PopupWatchAds::ApplyButtonState() {
    const engine::DateTime now = TimeUtils::GetStableServerTime();
    auto look = [&](bool on) {
        btnWatch->interactable = on;
        imgWatch->SetSprite(on ? ActiveSprite : InactiveSprite);
        if (auto* outline = txtButton->GetComponent<engine::Outline>()) outline->SetEffectColor(on ? Green : Grey);
        if (auto* shadow = txtButton->GetComponent<engine::Shadow>()) shadow->SetEffectColor(on ? Green : Grey);
    };
    // The rest is tested before the end of the ladder. If the last step also starts a rest, the
    // rest text shows until it is over, and then the button stays off through the check at the
    // end.
    if (Resting(ItemReward.TimeRest, now)) {
        look(false);
        txtContent->SetText(engine::Localization::Translate("Popup/BtnAdsMap_4"));
        return;
    }
    look(true);
    txtContent->SetText(engine::Localization::Translate("Popup/WatchAdsContent"));
    if (CountWatchAdsReward() >= NumStep()) look(false);
}

void PopupWatchAds::Refresh() {
    const engine::DateTime now = TimeUtils::GetStableServerTime();
    // Steps past the view's right edge are left to scroll to.
    if (parent && parent->anchoredPosition().x > StripX(NumStep(), NumStep()) + 1.f)
        btnScroll->SetActive(true);
    engine::DateTime day;
    if (ParseTime(DayLogin(), day)) {
        // The ladder's day ends at the midnight after its stamp: stamped on 3 May at 18:30, the
        // time left at 21:15 reads "02h45m".
        const engine::DateTime end = day.Date().AddDays(1);
        if (end > now) txtTime->SetText(HoursMinutes(end - now));
    }
    engine::DateTime began;
    if (ParseTime(TimeWatchAds(), began) && began.AddMinutes(ItemReward.TimeRest) > now) {
        txtButton->SetText(HoursMinutes(began.AddMinutes(ItemReward.TimeRest) - now));
        // While resting, the button label is the countdown and the look is left alone. The first
        // tick after the rest gets past this return, and ApplyButtonState turns the button on
        // again.
        return;
    }
    const std::string watch = engine::Localization::Translate("watch");
    txtContent->SetText(watch);
    txtButton->SetText(watch);
    ApplyButtonState();
}

void PopupWatchAds::Watch() {
    // Checks again what the button's look already shows, because the look is renewed by timer and
    // can lag behind. It also refuses while a step is still being booked or a reward box is open.
    if (watching_ || CountWatchAdsReward() >= NumStep() || BoxReward2020::Instance() ||
        Resting(ItemReward.TimeRest, TimeUtils::GetStableServerTime()))
        return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    engine::Handle<PopupWatchAds> self(this);
    MaxController::Instance()->ShowRewardedVideoFor(
        this,
        [self](bool rewarded) {
            if (rewarded) self->StartRoutine(self->AfterVideo());
        },
        "WatchAds_BtnMap", "WatchAds_BtnMap",
        [] {
            if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
        });
}

engine::Routine PopupWatchAds::AfterVideo() {
    // One video climbs one step, however often the button was pressed while it played.
    watching_ = true;
    co_await engine::Wait(0.1f);
    const int count = CountWatchAdsReward() + 1;
    // The count is stored before anything that depends on it, since ApplyButtonState, ShowGems and
    // NextStepCell read it from the store.
    SetCountWatchAdsReward(count);
    // Counts 5, 10, 15 and so on begin a rest. The stamp has to be written before
    // ApplyButtonState, which finds the rest through it.
    if (count % 5 == 0) {
        SetTimeWatchAds(GameSetting::ConvertTimeToString(TimeUtils::GetStableServerTime()));
        ApplyButtonState();
    }
    if (count == NumStep())
        if (ButtonMap* buttons = ButtonMap::Instance())
            if (buttons->noticeWatchAds) buttons->noticeWatchAds->SetActive(false);
    ScrollTo(count);
    ShowGems();
    // `count` already includes this step while the lists start at 0, so the first video pays index
    // 0.
    GrantStep(count - 1);
    watching_ = false;
}

void PopupWatchAds::GrantStep(int index) {
    if (index >= 0 && index < NumStep()) {
        const auto type = static_cast<REWARD_TYPE>(RewardListType[static_cast<size_t>(index)]);
        const int quantity = RewardListQuantity[static_cast<size_t>(index)];
        // Booster 2, booster 12 and cards are no ladder rewards; such a step counts and pays nothing.
        const bool paid = type != REWARD_TYPE::CookDouble && type != REWARD_TYPE::EasyCombo && type != REWARD_TYPE::Card;
        // Only what was really granted is noted, so the box never lists a reward that Grant turned
        // down.
        if (paid && AdsRewardGrant::Grant(type, quantity, "ADS_BUTTON_MAP", "Reward Watch Ads"))
            RewardsAds.emplace_back(type, quantity);
    }
    // Both daily tasks advance and the box is asked for whether or not the step paid something.
    GameSetting::AddScoreDailyTask(9, 1);
    GameSetting::AddScoreDailyTask(10, 1);
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    StartRoutine(BoxSequence());
}

engine::Routine PopupWatchAds::BoxSequence() {
    // InitBoxReward is not relied on to have the box ready at once, so the items are added when
    // its instance appears.
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() != nullptr; });
    if (BoxReward2020* box = BoxReward2020::Instance())
        for (const auto& [type, value] : RewardsAds) box->CreateOneItems(type, value, true);
    // Emptied once handed over; otherwise the next step's box would show these rewards a second
    // time.
    RewardsAds.clear();
    // The UI update is held back until the box has closed.
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() == nullptr; });
    EventDispatcher::Instance().Dispatch<EventName::UpdateUI>(false);
}

// Undoes what OnEnable did to the navigation and the mini top bar, then destroys the popup.
// Nothing is saved here because each step was stored when it was climbed.
void PopupWatchAds::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onHide(true);
    engine::Destroy(gameObject());
}
