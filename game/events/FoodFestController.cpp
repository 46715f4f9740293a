/*
 * Draws the festival's score against three chest thresholds, pays out the chests and counts down
 * to the festival's end. Awake binds the widgets once, while OnEnable restarts the pop-in and the
 * countdown and redraws everything, because the popup can be hidden and shown again. Thresholds
 * and rewards come from ConnectDB, score and claim keys from the saved player data. A click on a
 * chest goes through ClickChest, which either previews the rewards or records the claim, grants
 * them and hands the granted ones to the reward box.
 */
#include "events/FoodFestController.h"

#include <algorithm>
#include <cmath>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/GameUtils.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventRewards.h"
#include "map/ManageLevel.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "events/ReviewRewardMSB.h"

REGISTER_COMPONENT(FoodFestController);

namespace {

DataCommon* Common() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->common : nullptr;
}

// Types and Counts are parallel lists: entry i of one belongs to entry i of the other. Chests are
// numbered from 1, and a number other than 1 or 2 selects the third chest, as it does in Threshold
// and Claimed.
const std::vector<int>& Types(int n) {
    return n == 1 ? ConnectDB::IDReward1 : n == 2 ? ConnectDB::IDReward2 : ConnectDB::IDReward3;
}
const std::vector<int>& Counts(int n) {
    return n == 1 ? ConnectDB::CountReward1 : n == 2 ? ConnectDB::CountReward2 : ConnectDB::CountReward3;
}

void Set(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

std::string FoodFestController::CountdownText(double remaining) {
    if (remaining < 0) return "00:00:00";
    // Fractions are dropped, so 59.9 seconds count as 59 and anything below one second already
    // reads as zero.
    const long long total = static_cast<long long>(std::floor(remaining));
    if (total < 1) return "00:00:00";
    return GameUtils::TimeLeftText(total);
}

int FoodFestController::Threshold(int n) const {
    const FoodFestData& fest = ConnectDB::FoodFestData;
    return n == 1 ? fest.Point1 : n == 2 ? fest.Point2 : fest.Point3;
}

bool FoodFestController::Claimed(int n) const {
    DataCommon* common = Common();
    // Without loaded player data a chest counts as unclaimed; ClickChest makes its own check for
    // the data before it pays.
    if (!common) return false;
    return (n == 1 ? common->KeyClaimFoodFest1() : n == 2 ? common->KeyClaimFoodFest2() : common->KeyClaimFoodFest3()) == 1;
}

void FoodFestController::Awake() {
    btnPlay = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnPlay"));
    btnClose = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnClose"));
    txtTime = engine::Handle<engine::Text>(Require<engine::Text>("Main/TxtTime"));
    txtScore = engine::Handle<engine::Text>(Require<engine::Text>("Main/Bar/TxtScore"));
    txtPlay = engine::Handle<engine::Text>(Require<engine::Text>("Main/BtnPlay/Label"));
    process = engine::Handle<engine::Image>(Require<engine::Image>("Main/Bar/Fill"));
    if (engine::GameObject* marker = RequireChild("Main/Bar/Marker")) objRect = engine::Handle<engine::GameObject>(marker);
    if (engine::GameObject* black = RequireChild("ImgBlack")) imgBlack = engine::Handle<engine::GameObject>(black);
    if (engine::GameObject* panel = RequireChild("Main")) {
        bg = engine::Handle<engine::GameObject>(panel);
        // Remembered here, before OnEnable starts the first pop-in, so that every later opening
        // can begin from the true size.
        restingScale_ = panel->transform()->localScale();
    }
    // The listeners hold a handle instead of a bare pointer and test it on each click, so a click
    // that arrives after the popup is gone does nothing.
    engine::Handle<FoodFestController> self(this);
    for (int i = 0; i < 3; ++i) {
        const std::string chest = "Main/Chest" + std::to_string(i + 1);
        btnChest[i] = engine::Handle<engine::Button>(Require<engine::Button>(chest));
        clame[i] = engine::Handle<engine::Image>(Require<engine::Image>(chest));
        txtPoint[i] = engine::Handle<engine::Text>(Require<engine::Text>(chest + "/TxtPoint"));
        // Widget arrays count from 0 and chests from 1, hence i + 1 here and n - 1 wherever a
        // chest number indexes an array.
        if (btnChest[i]) btnChest[i]->onClick.AddListener([self, i] { if (self) self->ClickChest(i + 1); });
    }
    if (btnClose) btnClose->onClick.AddListener([self] { if (self) self->Close(); });
    if (btnPlay) btnPlay->onClick.AddListener([self] { if (self) self->ClickPlay(); });
}

void FoodFestController::OnEnable() {
    SceneSingleton::OnEnable();
    MyFirebaseTracking::TrackShowPopup("FoodFest", STATE_POPUP::OPEN);
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    if (bg) {
        // Shown again before its pop-in ended, the panel starts from its resting size, not the shrunk one.
        engine::Tweens::Kill(bg.get());
        bg->transform()->SetLocalScale(restingScale_);
        AnimShowPopup(bg.get());
    }
    GameSetting::CheckScene(bg.get(), imgBlack.get());
    if (GameSetting::TryParseExactFormat(DataUtils::GetString("TIME_END_FOODFEST"), timeEnd)) {
        // Cancelled first, so that opening the popup again does not leave two countdowns running.
        // The new one fires at once and then every second.
        CancelInvoke("CountDown");
        InvokeRepeating("CountDown", [this] { CountDown(); }, 0.f, 1.f);
    }
    // The navigation and the top bar are touched just when the map is present. Close undoes both.
    if (UIMapHandle::Instance()) {
        EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
        if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onShow(true, true, true, true);
        else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, true, true, true);
    }
    Set(txtPlay, engine::Localization::GetTranslation("FoodFest/E_btn_Play"));
    DrawChests();
    DrawProgress();
}

void FoodFestController::OnDisable() {
    SceneSingleton::OnDisable();
    MyFirebaseTracking::TrackShowPopup("FoodFest", STATE_POPUP::CLOSE);
}

void FoodFestController::OnDestroy() {
    for (auto* button : {&btnPlay, &btnClose, &btnChest[0], &btnChest[1], &btnChest[2]})
        if (*button) (*button)->onClick.RemoveAllListeners();
    SceneSingleton::OnDestroy();
}

void FoodFestController::DrawChests() {
    // Kept at 1 or more, because it divides the chest positions below and the third threshold
    // could be zero.
    const int last = std::max(1, Threshold(3));
    for (int n = 1; n <= 3; ++n) {
        engine::Image* chest = clame[n - 1].get();
        const bool claimed = Claimed(n);
        if (chest) chest->SetSprite(claimed ? Icon_claim : closedChest);
        if (txtPoint[n - 1]) {
            txtPoint[n - 1]->SetText(std::to_string(Threshold(n)));
            txtPoint[n - 1]->gameObject()->SetActive(!claimed);
        }
        if (chest) {
            const float c = n == 1 ? 240.f : n == 2 ? 242.5f : 247.f;
            // Places the chest along a 497-unit bar in proportion to its threshold, then shifts it
            // by its own offset. With thresholds 10, 20 and 50, chest 1 lands at 10 / 50 * 497 -
            // 240 = -140.6, chest 2 at -43.7 and chest 3 at 250. The cast keeps the division from
            // being done in whole numbers.
            engine::Vec3 pos{static_cast<float>(Threshold(n)) / last * 497.f - c, 6.f, 0.f};
            // The claimed picture of the last chest has its own fixed place.
            if (n == 3 && claimed) pos = {252.f, 9.f, 0.f};
            chest->gameObject()->transform()->SetLocalPosition(pos);
        }
    }
}

void FoodFestController::DrawProgress() {
    DataCommon* common = Common();
    const int s = common ? common->ScoreFoodFest() : 0;
    // With no points yet, the bar, score and marker keep the look they already have.
    if (s < 1) return;
    const float fill = std::min(1.f, static_cast<float>(s) / std::max(1, Threshold(3)));
    if (process) process->SetFillAmount(fill);
    Set(txtScore, std::to_string(s));
    // The marker travels 392 units centred on zero: an empty bar puts it at -196, a half-full one
    // at 0 and a full one at 196. Fill is capped at 1, so points beyond the last threshold don't
    // push it off the end.
    if (objRect) objRect->transform()->SetLocalPosition({fill * 392.f - 196.f, -173.f, 0.f});
    if (s >= Threshold(3)) Set(txtPlay, engine::Localization::GetTranslation("FoodFest/E_OK"));
}

// The run that first finds the end passed still writes the zero text, and then stops the
// repetition.
void FoodFestController::CountDown() {
    const double remaining = (timeEnd - engine::Clock::UtcNow()).TotalSeconds();
    Set(txtTime, CountdownText(remaining));
    if (remaining < 0) CancelInvoke("CountDown");
}

// The score decides first: below the threshold the chest previews, whatever its claim key says.
// Both reward lists are members reused between clicks, so each use starts from a cleared list.
void FoodFestController::ClickChest(int n) {
    ReviewReward.clear();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    DataCommon* common = Common();
    if (!common) return;
    const std::vector<int>& types = Types(n);
    const std::vector<int>& counts = Counts(n);
    // Limited to the shorter list, so a type without a count, or a count without a type, is
    // ignored.
    const size_t pairs = std::min(types.size(), counts.size());
    if (common->ScoreFoodFest() < Threshold(n)) {
        for (size_t i = 0; i < pairs; ++i)
            if (EventRewards::FoodFestPays(types[i])) ReviewReward.emplace_back(static_cast<REWARD_TYPE>(types[i]), counts[i]);
        UIController* ui = UIController::Instance();
        engine::Button* chest = btnChest[n - 1].get();
        if (!ui || !chest) return;
        const engine::Vec3 at = chest->gameObject()->transform()->position();
        ui->InitReviewRewardFoodFest({at.x, at.y + 1.5f, 0.f});
        if (ReviewRewardMSB* preview = ReviewRewardMSB::Instance())
            for (const auto& [type, amount] : ReviewReward) preview->CreateOneItem(type, amount);
        ReviewReward.clear();
        return;
    }
    // An open reward box also blocks the claim, so a second chest can't be paid while the first
    // one's rewards are on show.
    if (Claimed(n) || BoxReward2020::Instance()) return;
    // Claimed before anything is paid, so a second tap, a reopened popup or a restart pays nothing more.
    if (n == 1) common->SetKeyClaimFoodFest1(1);
    else if (n == 2) common->SetKeyClaimFoodFest2(1);
    else common->SetKeyClaimFoodFest3(1);
    DataUtils::SetString("CLAIM_BOX_FOODFEST" + std::to_string(n), "ok");
    Rewards.clear();
    for (size_t i = 0; i < pairs; ++i)
        if (EventRewards::GrantFoodFest(types[i], counts[i])) Rewards.emplace_back(static_cast<REWARD_TYPE>(types[i]), counts[i]);
    DrawChests();
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    if (!BoxReward2020::AddItems(Rewards)) engine::Log::Warning("FoodFestController: no reward box opened; the chest was given unseen");
    Rewards.clear();
}

// Close runs first to bring the map's controls back; what follows works on the level manager and
// shared settings, not on this popup's members.
void FoodFestController::ClickPlay() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    Close();
    if (ManageLevel* levels = ManageLevel::Instance()) {
        // Zero means no level has been picked yet, so the one GameData gives for the current world
        // map is used.
        if (GameSetting::Num_LevelsTmp == 0) GameSetting::Num_LevelsTmp = GameData::OnGetLevel(GameSetting::IDWorldMap);
        levels->isAutoShowLevel = true;
        levels->CheckToShowAuto();
    }
}

void FoodFestController::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(true);
    if (UIMapHandle* map = UIMapHandle::Instance()) map->CheckInitEventRacing();
    Hide();
}
