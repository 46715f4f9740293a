#include "features/DailyTaskController.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <utility>

#include "core/constants/GameConstan.h"
#include "core/constants/GetSpriteBoost.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/ButtonMap.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "shop/MaxController.h"

REGISTER_COMPONENT(DailyTaskItem);
REGISTER_COMPONENT(DailyTaskController);

namespace {

constexpr const char* RefreshAdsKey = "DAILYTASK_NUM_WATCHED_F5";

std::string DoneKey(int idTask) { return "DONE_DAILY_TASK" + std::to_string(idTask); }

void Sound(void (AudioManage::*play)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*play)();
}

template <class T> void Active(const engine::Handle<T>& c, bool on) {
    if (!c) return;
    if constexpr (std::is_same_v<T, engine::GameObject>) c->SetActive(on);
    else c->gameObject()->SetActive(on);
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

bool IsBooster(int kind) { return kind == 1 || (kind >= 3 && kind <= 11) || kind == 26; }

// The reward kinds of tasks, chests and gifts; any other kind grants nothing.
bool Grant(int kind, int amount, std::string_view description, bool timedAndHearts) {
    DataManager* data = DataManager::GetInstance();
    if (!data || amount <= 0) return false;
    if (kind == static_cast<int>(REWARD_TYPE::Coins)) {
        GameSetting::UpdateCoinGemEffect("", description, amount, 0, true);
    } else if (kind == static_cast<int>(REWARD_TYPE::Gems)) {
        GameSetting::UpdateCoinGemEffect("", description, 0, amount, true);
    } else if (IsBooster(kind) && (timedAndHearts || kind != 26)) {
        data->m_DataCurrency().AddBooster(kind == 26 ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(kind - 1), amount, "", "",
                                          nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    } else if (timedAndHearts && kind == static_cast<int>(REWARD_TYPE::HeartIntiny)) {
        GameConstan::AddInfinityHeart(amount);
    } else if (timedAndHearts && kind >= 28 && kind <= 32) {
        data->m_DataCurrency().AddBoostInfi(static_cast<REWARD_TYPE>(kind), amount);
    } else {
        return false;
    }
    return true;
}

void RefreshBadge() {
    if (ButtonMap* buttons = ButtonMap::Instance()) buttons->CheckShowNoticeDailyTask();
}

// The group (1..8) that shows the task today, else the first whose rows hold it, and the task's
// place in it; group 0 when none does.
std::pair<int, int> GroupOf(int idTask) {
    std::pair<int, int> first{0, 0};
    for (const auto& [group, tasks] : ConnectDB::_tableDailyTask)
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (tasks[i].IdTask != idTask) continue;
            if (DataUtils::GetInt("SHOW_DAILY_TASK" + std::to_string(group), 0) == static_cast<int>(i) + 1)
                return {group, static_cast<int>(i)};
            if (first.first == 0) first = {group, static_cast<int>(i)};
        }
    return first;
}

}  // namespace

// ---- a row ----

bool DailyTaskItem::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"id"}, error)) return false;
    if (props.contains("id")) {
        if (!props["id"].is_number_integer() || props["id"].get<int>() < 0 || props["id"].get<int>() >= DailyTaskController::Tasks) {
            error = "DailyTaskItem: id must be a row from 0 to 7";
            return false;
        }
        id = props["id"].get<int>();
    }
    return true;
}

void DailyTaskItem::Awake() { Bind(); }

// The screen lays its rows out as it opens, which can come before a row's own first frame.
void DailyTaskItem::Bind() {
    if (bound_) return;
    bound_ = true;
    txtName = engine::Handle<engine::Text>(Require<engine::Text>("Name"));
    txtProgress = engine::Handle<engine::Text>(Require<engine::Text>("Bar/Progress"));
    imgBar = engine::Handle<engine::Image>(Require<engine::Image>("Bar/Fill"));
    imgReward = engine::Handle<engine::Image>(Require<engine::Image>("Reward/Icon"));
    txtReward = engine::Handle<engine::Text>(Require<engine::Text>("Reward/Amount"));
    txtMedal = engine::Handle<engine::Text>(Require<engine::Text>("Medal/Count"));
    btnClaim = engine::Handle<engine::Button>(Require<engine::Button>("BtnClaim"));
    txtButton = engine::Handle<engine::Text>(Require<engine::Text>("BtnClaim/Label"));
    btnRefresh = engine::Handle<engine::Button>(Require<engine::Button>("BtnRefresh"));
    txtPrice = engine::Handle<engine::Text>(Require<engine::Text>("BtnRefresh/Price"));
    objDone = engine::Handle<engine::GameObject>(RequireChild("Done"));
    engine::Handle<DailyTaskItem> self(this);
    if (btnClaim) btnClaim->onClick.AddListener([self] { if (self) self->ClickBtnClaim(); });
    if (btnRefresh) btnRefresh->onClick.AddListener([self] { if (self) self->ClickbtnRefesh(); });
}

void DailyTaskItem::InitData(int index) {
    Bind();
    const auto& list = GameSetting::LstDailyObj;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        // Fewer tasks today than rows: the rest stay empty.
        idTask = 0;
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const DailyTaskObj& task = list[static_cast<size_t>(index)];
    idTask = task.idTask;
    Goal = task.Goal;
    Metal = task.Metal;
    rewardType = task.rewardType;
    numReward = task.numReward;
    scoreCurrent = GameSetting::GetScoreDailyTask(idTask);
    static const char* const nameTerms[] = {
        "DailyTask/DailyName1", "DailyTask/DailyName2", "DailyTask/DailyName3", "DailyTask/DailyName4",
        "DailyTask/DailyName5", "DailyTask/DailyName6", "DailyTask/DailyName7", "DailyTask/DailyName8",
        "DailyTask/DailyName9", "DailyTask/DailyName10", "DailyTask/DailyName11", "DailyTask/DailyName12",
        "DailyTask/DailyName13", "DailyTask/DailyName14", "DailyTask/DailyName15", "DailyTask/DailyName16",
        "DailyTask/DailyName17", "DailyTask/DailyName18", "DailyTask/DailyName19", "DailyTask/DailyName20",
        "DailyTask/DailyName21", "DailyTask/DailyName22", "DailyTask/DailyName23", "DailyTask/DailyName24",
        "DailyTask/DailyName25", "DailyTask/DailyName26", "DailyTask/DailyName27", "DailyTask/DailyName28",
        "DailyTask/DailyName29", "DailyTask/DailyName30", "DailyTask/DailyName31", "DailyTask/DailyName32",
    };
    // A task id the texts do not know shows no name rather than a missing term.
    std::string name = idTask >= 1 && idTask <= 32 ? I18nExtension::GetTextI18n(nameTerms[idTask - 1]) : std::string();
    if (auto at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, std::to_string(Goal));
    SetText(txtName, name);
    CheckData();
}

void DailyTaskItem::CheckData() {
    if (imgReward) {
        const GetSpriteBoost* sprites = GetSpriteBoost::Instance();
        const std::string sprite = sprites ? sprites->GetSprite(rewardType) : "";
        if (!sprite.empty()) imgReward->SetSprite(sprite);
    }
    SetText(txtReward, std::to_string(numReward));
    SetText(txtMedal, std::to_string(Metal));
    const std::string progress = std::to_string(scoreCurrent) + "/" + std::to_string(Goal);
    if (scoreCurrent < Goal) {
        Active(btnClaim, true);
        Active(objDone, false);
        if (imgBar) {
            imgBar->gameObject()->transform()->parent()->gameObject()->SetActive(true);
            imgBar->fillAmount = static_cast<float>(scoreCurrent) / static_cast<float>(Goal);
        }
        SetText(txtProgress, progress);
        SetText(txtButton, I18nExtension::GetTextI18n("Goto") + " >>");
        if (btnClaim) btnClaim->GetComponent<engine::Image>()->SetSprite("DailyTask/btn_blue");
        UpdateUIbtnRefreshClaim();
    } else if (DataUtils::HasKey(DoneKey(idTask))) {
        Active(btnClaim, false);
        if (imgBar) imgBar->gameObject()->transform()->parent()->gameObject()->SetActive(false);
        Active(objDone, true);
        Active(btnRefresh, false);
    } else {
        Active(btnClaim, true);
        Active(objDone, false);
        if (imgBar) {
            imgBar->gameObject()->transform()->parent()->gameObject()->SetActive(true);
            imgBar->fillAmount = 1.f;
        }
        SetText(txtProgress, progress);
        SetText(txtButton, I18nExtension::GetTextI18n("Clam"));
        if (btnClaim) btnClaim->GetComponent<engine::Image>()->SetSprite("UI2020/btn_green");
        Active(btnRefresh, false);
    }
}

void DailyTaskItem::ClickBtnClaim() {
    DailyTaskController* popup = DailyTaskController::intance();
    if (popup && popup->is_collecting_reward) return;
    Sound(&AudioManage::PlayButtonNormalClick);
    if (scoreCurrent < Goal) {
        // The way to the task's own place is the map's; the screen makes room for it.
        if (popup) popup->ClosedPopup();
        return;
    }
    // The claim mark goes first, so a second tap, a reopened screen or a restart finds it paid.
    if (isClaim || DataUtils::HasKey(DoneKey(idTask))) return;
    isClaim = true;
    DataUtils::SetString(DoneKey(idTask), "ok");
    if (!Grant(rewardType, numReward, "Reward_DailyTask", false))
        engine::Log::Warning("DailyTask: task " + std::to_string(idTask) + " has a reward kind tasks do not give (" +
                             std::to_string(rewardType) + "); the claim is marked");
    GameSetting::OnSetdataDailyTask();
    RefreshBadge();
    isClaim = false;
    if (popup) popup->Refresh();
}

int DailyTaskItem::NextTaskInGroup(int task) {
    const auto [group, place] = GroupOf(task);
    if (group == 0) return 0;
    const auto& rows = ConnectDB::_tableDailyTask.at(group);
    for (size_t step = 1; step < rows.size(); ++step) {
        const int candidate = rows[(static_cast<size_t>(place) + step) % rows.size()].IdTask;
        if (candidate != task) return candidate;
    }
    return 0;
}

void DailyTaskItem::UpdateUIbtnRefreshClaim() {
    // A group without another task has nothing to swap in, so its rows offer no refresh.
    const bool canSwap = scoreCurrent < Goal && NextTaskInGroup(idTask) != 0;
    Active(btnRefresh, canSwap);
    if (!canSwap) return;
    const ::DailyTaskRefresh price = ConnectDB::DailyTaskRefresh.value_or(::DailyTaskRefresh{});
    const bool ads = DataUtils::GetInt(RefreshAdsKey, 0) < price.NumAds;
    SetText(txtPrice, ads ? "" : std::to_string(price.Numprice));
    if (auto* image = btnRefresh->GetComponent<engine::Image>())
        image->SetSprite(ads ? "Map/icon_video" : price.Typeprice == 15 ? "UI2020/icon_gem" : "DailyTask/btn_refresh");
}

void DailyTaskItem::ClickbtnRefesh() {
    Sound(&AudioManage::PlayButtonNormalClick);
    if (refreshing_) return;
    // The price is taken only together with the task it buys.
    const int next = NextTaskInGroup(idTask);
    if (next == 0 || scoreCurrent >= Goal) {
        engine::Log::Info("DailyTask: task " + std::to_string(idTask) + " has no other task in its group; nothing is spent");
        return;
    }
    const ::DailyTaskRefresh price = ConnectDB::DailyTaskRefresh.value_or(::DailyTaskRefresh{});
    if (DataUtils::GetInt(RefreshAdsKey, 0) < price.NumAds) {
        WatchAds();
        return;
    }
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onShow(false, true, false, false);
    if (price.Typeprice != static_cast<int>(REWARD_TYPE::Gems) || price.Numprice <= 0) return;
    const int gems = GameConstan::GetGem();
    if (gems < price.Numprice) {
        if (UIController* ui = UIController::Instance()) ui->InitShopAI(price.Numprice - gems);
        return;
    }
    GameConstan::MinusGems("DailyTask", "RefreshDailyTask", price.Numprice, true);
    NewInitData(next);
}

void DailyTaskItem::WatchAds() {
    if (!GameConstan::HasInternet()) {
        if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
        return;
    }
    MaxController* ads = MaxController::Instance();
    if (!ads) return;
    refreshing_ = true;
    engine::Handle<DailyTaskItem> self(this);
    ads->ShowRewardedVideo([self](bool watched) {
        if (!self) return;
        self->refreshing_ = false;
        if (!watched) return;
        const int next = NextTaskInGroup(self->idTask);
        if (next == 0) return;
        DataUtils::SetInt(RefreshAdsKey, DataUtils::GetInt(RefreshAdsKey, 0) + 1);
        self->NewInitData(next);
        if (DailyTaskController* popup = DailyTaskController::intance())
            for (auto& row : popup->rows) if (row && row->gameObject()->activeSelf()) row->CheckData();
    }, "ReFresh_DaityTask", "Refresh_DaityTask");
}

void DailyTaskItem::NewInitData(int newTask) {
    const auto [group, place] = GroupOf(newTask);
    if (group == 0) return;
    DataUtils::SetInt("SHOW_DAILY_TASK" + std::to_string(group), place + 1);
    DataUtils::DeleteKey("ScoreTask" + std::to_string(idTask));
    DataUtils::DeleteKey("ScoreTask" + std::to_string(newTask));
    GameSetting::OnSetdataDailyTask();
    auto& list = GameSetting::LstDailyObj;
    const auto at = std::find_if(list.begin(), list.end(), [newTask](const DailyTaskObj& t) { return t.idTask == newTask; });
    if (at == list.end()) return;
    InitData(static_cast<int>(at - list.begin()));
}

// ---- the screen ----

bool DailyTaskController::Claimed(int index) { return DataUtils::GetString(ClaimKey(index), "") == "Ok"; }

int DailyTaskController::ChestNeeds(int index) { return index == 0 ? 2 : index == 1 ? 4 : 8; }

int DailyTaskController::CountClaimed() {
    int done = 0;
    for (const DailyTaskObj& task : GameSetting::LstDailyObj)
        if (DataUtils::HasKey(DoneKey(task.idTask))) ++done;
    return done;
}

void DailyTaskController::Awake() {
    ButtonClaimGift.clear();
    if (gameObject()->HasList("ButtonClaimGift"))
        for (const auto& go : gameObject()->List("ButtonClaimGift")) ButtonClaimGift.emplace_back(go);
    for (size_t i = 0; i < ButtonClaimGift.size(); ++i)
        if (auto* button = ButtonClaimGift[i] ? ButtonClaimGift[i]->GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener([self = engine::Handle<DailyTaskController>(this), i] {
                if (self) self->TapChest(static_cast<int>(i));
            });
    rows.clear();
    if (gameObject()->HasList("rows"))
        for (const auto& go : gameObject()->List("rows"))
            if (auto* row = go ? go->GetComponent<DailyTaskItem>() : nullptr) rows.emplace_back(row);
    if (engine::Transform* medal = transform()->Find("Main/Medal")) Medal = engine::Handle<engine::GameObject>(medal->gameObject());
    if (engine::Transform* t = transform()->Find("Main/Time")) txtTime = engine::Handle<engine::Text>(t->gameObject()->GetComponent<engine::Text>());
    if (engine::Transform* t = transform()->Find("Main/Progress/Count"))
        txtCount = engine::Handle<engine::Text>(t->gameObject()->GetComponent<engine::Text>());
    if (engine::Transform* t = transform()->Find("Main/Progress/Fill"))
        imgProgress = engine::Handle<engine::Image>(t->gameObject()->GetComponent<engine::Image>());
}

void DailyTaskController::OnEnable() {
    SceneSingleton::OnEnable();
    is_collecting_reward = false;
    if (ConnectDB::_tableDailyTask.empty()) ConnectDB::LoadDataDailyTask();
    if (ConnectDB::_tableGiftDailyTask.empty()) ConnectDB::LoadGiftDailyTask();
    ConnectDB::LoadDataFreshDailyTask();
    Refresh();
    MyFirebaseTracking::TrackShowPopup("DailyTask", STATE_POPUP::OPEN);
}

void DailyTaskController::OnDestroy() {
    MyFirebaseTracking::TrackShowPopup("DailyTask", STATE_POPUP::CLOSE);
    SceneSingleton::OnDestroy();
}

void DailyTaskController::Start() {
    // The screen's close button is ours: a plain hide would leave the map without its navigation.
    engine::Transform* close = transform()->Find("Main/BtnClose");
    if (auto* button = close ? close->gameObject()->GetComponent<engine::Button>() : nullptr) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = engine::Handle<DailyTaskController>(this)] {
            if (self) self->ClosedPopup();
        });
    }
    StartRoutine(Countdown());
}

void DailyTaskController::Refresh() {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]) rows[i]->InitData(static_cast<int>(i));
    AnimProcess();
}

void DailyTaskController::AnimProcess() {
    totalComplete = CountClaimed();
    if (txtCount) {
        txtCount->SetText(std::to_string(totalComplete) + "/" + std::to_string(Tasks));
        txtCount->gameObject()->SetActive(totalComplete < Tasks);
    }
    if (imgProgress) imgProgress->fillAmount = std::min(1.f, static_cast<float>(totalComplete) * 0.125f);
    for (size_t i = 0; i < ButtonClaimGift.size(); ++i) {
        if (!ButtonClaimGift[i]) continue;
        const int index = static_cast<int>(i);
        const bool ready = !Claimed(index) && (index == 2 ? totalComplete == Tasks : totalComplete >= ChestNeeds(index));
        if (engine::Transform* check = ButtonClaimGift[i]->transform()->Find("Check")) check->gameObject()->SetActive(Claimed(index));
        if (engine::Transform* glow = ButtonClaimGift[i]->transform()->Find("Glow")) glow->gameObject()->SetActive(ready);
    }
}

void DailyTaskController::TapChest(int index) {
    if (is_collecting_reward || Claimed(index)) return;
    const int done = CountClaimed();
    const bool ready = index == 2 ? done == Tasks : done >= ChestNeeds(index);
    if (ready) ClaimGift(index);
}

engine::Routine DailyTaskController::Countdown() {
    while (true) {
        CountTime();
        co_await engine::WaitRealtime(1.f);
    }
}

void DailyTaskController::CountTime() {
    engine::DateTime end;
    if (!GameSetting::TryParseExactFormat(DataUtils::GetString("COUNT_TIME_DAILYTASK_1", ""), end)) return;
    const engine::TimeSpan left = end - engine::Clock::Now();
    const long long seconds = static_cast<long long>(left.TotalSeconds());
    if (seconds <= 0) {
        ResetData();
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (txtTime) txtTime->SetText(text);
}

void DailyTaskController::ResetData() {
    if (UIMapHandle* map = UIMapHandle::Instance()) {
        map->ResetDataDaily();
        map->CheckRandomDaily();
    }
    Refresh();
}

void DailyTaskController::ClosedPopup() {
    if (BoxReward2020::Instance() || is_collecting_reward) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (UIMapHandle* map = UIMapHandle::Instance()) map->CheckShowAchievement();
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    Hide();
}

void DailyTaskController::ClaimGift(int index) {
    if (BoxReward2020::Instance()) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (Claimed(index)) return;
    const int set = DataUtils::GetInt("DAILY_TASK_GIFT", 1);
    const auto rowsOfSet = ConnectDB::_tableGiftDailyTask.find(set);
    if (index < 0 || rowsOfSet == ConnectDB::_tableGiftDailyTask.end() || index >= static_cast<int>(rowsOfSet->second.size())) {
        engine::Log::Warning("DailyTaskController: the \"DailyTaskGif\" table has no chest " + std::to_string(index + 1) +
                             " in gift set " + std::to_string(set) + "; nothing claimed");
        return;
    }
    DataUtils::SetString(ClaimKey(index), "Ok");
    RefreshBadge();
    const GiftBoxDaily& gift = rowsOfSet->second[static_cast<size_t>(index)];
    std::vector<std::pair<REWARD_TYPE, int>> shown;
    for (auto [kind, amount] : {std::pair{gift.Type1, gift.Num1}, std::pair{gift.TypeBoost1, gift.Numboost1},
                                std::pair{gift.TypeBoost2, gift.Numboost2}})
        if (kind >= 0 && Grant(kind, amount, "Reward_DailyTask", true)) shown.emplace_back(static_cast<REWARD_TYPE>(kind), amount);
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    if (!BoxReward2020::AddItems(shown)) engine::Log::Warning("DailyTaskController: no reward box opened; the chest was given unseen");
    AnimProcess();
}
