/*
 * Runs the tournament panel: a once-a-second countdown to the end held in GameSetting::EventInfo,
 * a play button that disappears when time is up, and a way into the information pages. Opening the
 * panel hides the map's navigation and stores a key for this tournament. Play and close differ
 * just in their sound; both end in BackToMap, which restores the navigation, lets the level
 * manager continue and destroys the panel.
 */
#include "events/FoodTournament.h"

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "core/util/GameUtils.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/ManageLevel.h"

REGISTER_COMPONENT(FoodTournament);

namespace {
std::string Two(int v) { return (v <= 9 ? "0" : "") + std::to_string(v); }
}  // namespace

std::string FoodTournament::CountdownText(engine::TimeSpan left) {
    // Zero already counts as over, while half a second left still reads "00:00:00", so the results
    // word appears only when the time has fully run out.
    if (left <= engine::TimeSpan::Zero) return engine::Localization::GetTranslation("FoodTournament/Results");
    const long long seconds = static_cast<long long>(left.TotalSeconds());
    return seconds < 1 ? "00:00:00" : GameUtils::TimeLeftText(seconds);
}

void FoodTournament::Awake() {
    btnClose = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnClose"));
    btnPlay = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnPlay"));
    btnInfo = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnInfo"));
    txtTime = engine::Handle<engine::Text>(Require<engine::Text>("BG/TxtTime"));
    if (engine::GameObject* black = RequireChild("ImgBlack")) imgBlack = engine::Handle<engine::GameObject>(black);
    if (engine::GameObject* panel = RequireChild("BG")) bg = engine::Handle<engine::GameObject>(panel);
    engine::Handle<FoodTournament> self(this);
    if (btnClose) btnClose->onClick.AddListener([self] { if (self) self->ClosePopup(); });
    if (btnPlay) btnPlay->onClick.AddListener([self] { if (self) self->ShowLevelPlay(); });
    if (btnInfo) btnInfo->onClick.AddListener([self] { if (self) self->ShowTut(); });
    // The first run comes without delay, so the label is filled before a full second has passed.
    InvokeRepeating("CountDown", [this] { CountDown(); }, 0.f, 1.f);
}

void FoodTournament::OnEnable() {
    SceneSingleton::OnEnable();
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    // The key carries the tournament's id, so every tournament gets its own mark; tournament 7
    // sets "ShowEvent7". With id 0 nothing is stored.
    if (GameSetting::EventInfo.id != 0) DataUtils::SetString("ShowEvent" + std::to_string(GameSetting::EventInfo.id), "Ok");
}

void FoodTournament::OnDestroy() {
    for (auto* button : {&btnClose, &btnPlay, &btnInfo})
        if (*button) (*button)->onClick.RemoveAllListeners();
    CancelInvoke("CountDown");
    SceneSingleton::OnDestroy();
}

// Time left is measured against the server-based clock, not taken from the device's own. The
// button and label are refreshed on every run, even when the end could not be read and the
// previous value is reused.
void FoodTournament::CountDown() {
    engine::DateTime end;
    // An unreadable end keeps the last time left.
    if (GameSetting::TryParseExactFormat(GameSetting::EventInfo.time_to, end)) timeSpan = end - TimeUtils::GetStableServerTime();
    if (btnPlay) btnPlay->gameObject()->SetActive(timeSpan > engine::TimeSpan::Zero);
    // The separate hour, minute and second strings are updated just within the last day and keep
    // their last values otherwise. The label doesn't use them; it gets its text from
    // CountdownText.
    if (timeSpan > engine::TimeSpan::Zero && timeSpan.Days() < 1) {
        strHours = Two(timeSpan.Hours());
        strMinutes = Two(timeSpan.Minutes());
        strSeconds = Two(timeSpan.Seconds());
    }
    if (txtTime) {
        txtTime->SetText(CountdownText(timeSpan));
        txtTime->gameObject()->SetActive(true);
    }
}

void FoodTournament::ShowTut() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (UIController* ui = UIController::Instance()) ui->InitPopupTutEvent();
}

void FoodTournament::ShowLevelPlay() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    BackToMap();
}

void FoodTournament::ClosePopup() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    BackToMap();
}

void FoodTournament::BackToMap() {
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    // Zero stands for no level picked yet. Only then is the level looked up and automatic opening
    // switched on; otherwise the manager's flag stays as it was, and CheckToShowAuto runs either
    // way.
    if (GameSetting::Num_LevelsTmp == 0) {
        GameSetting::Num_LevelsTmp = GameData::OnGetLevel(GameSetting::IDWorldMap);
        if (ManageLevel* levels = ManageLevel::Instance()) levels->isAutoShowLevel = true;
    }
    if (ManageLevel* levels = ManageLevel::Instance()) levels->CheckToShowAuto();
    // Destroying the panel comes last, after the navigation and the level manager have been dealt
    // with.
    engine::Destroy(gameObject());
}
