#include "level/flow/TopBar.h"

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/flow/UIBoostInfo.h"
#include "level/flow/UIGameplayManager.h"
#include "tutorial/TutorialManage.h"

REGISTER_COMPONENT(TopBar);

namespace {
engine::Text* OptionalText(engine::Behaviour* owner, const char* path) {
    engine::Transform* t = owner->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}
}  // namespace

void TopBar::Awake() {
    NoteIsfinish = OptionalText(this, "Note");
    txtCusTime = OptionalText(this, "CusTime");
    txtScore = OptionalText(this, "Score");
    if (engine::Transform* pause = transform()->Find("ButtonPause"))
        if (auto* button = pause->gameObject()->GetComponent<engine::Button>()) {
            engine::Handle<TopBar> self(this);
            button->onClick.AddListener([self] {
                if (self) self->PauseGame();
            });
        }
    // The goal kinds of the data (coins, dishes, likes) map onto the bar's own numbering.
    levelType = GameSetting::Type_Level == 3 ? 2 : GameSetting::Type_Level == 2 ? 3 : 1;
}

void TopBar::Update() {
    const int score = GameSetting::Type_Level == 2   ? GameSetting::Current_Dishes
                      : GameSetting::Type_Level == 3 ? GameSetting::Current_Likes
                                                     : GameSetting::Current_Coins;
    ShowScore(score, GameSetting::GOAL);
    const bool tutorial = TutorialManage::Instance() && TutorialManage::Instance()->isTutorial;
    if (GameSetting::useBoost26 && !GameSetting::isOnPause && !tutorial)
        EventDispatcher::Instance().Dispatch(EventName::AutoServe);
}

void TopBar::ConvertIntToTime(int time) {
    shownTimes.push_back(time);
    if (!txtCusTime) return;
    const int shown = time < 0 ? 0 : time;
    const std::string seconds = std::to_string(shown % 60);
    txtCusTime->SetText(std::to_string(shown / 60) + ":" + (seconds.size() < 2 ? "0" : "") + seconds);
}

void TopBar::SetCusTimeValue(bool isCus, int value) {
    (void)isCus;
    shownCusValue = value;
    if (txtCusTime) txtCusTime->SetText(std::to_string(value));
}

void TopBar::ShowCloseCus(bool isActive) { closeShown = isActive; }
void TopBar::ShowLastOne() { lastOneShown = true; }

void TopBar::showTimeCusLevel() {
    if (++timeCusCalls_ >= 2) totalLevel = GameSetting::CUS_NUM;
    if (GameSetting::Mode_Level == 1) ConvertIntToTime(GameSetting::CUS_NUM);
    else SetCusTimeValue(true, GameSetting::CUS_NUM);
}

void TopBar::UpdateClockCombo(engine::GameObject* customer, engine::Vec3 position) {
    (void)customer;
    (void)position;
    ++comboServes;
}

void TopBar::RotateIfinish() { ++failureEffects; }

void TopBar::SetNote(const std::string& text) {
    if (NoteIsfinish) NoteIsfinish->SetText(text);
}

void TopBar::ShowScore(int score, int goal) {
    if (txtScore) txtScore->SetText(std::to_string(score) + " / " + std::to_string(goal));
}

void TopBar::PauseGame() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (GameSetting::isPauseGame || GameSetting::isGameLose) return;
    if (UIBoostInfo::userInteractBoostGamepause.empty()) UIBoostInfo::userInteractBoostGamepause.emplace_back("PauseGame");
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->onShowGamePause();
    GameSetting::isPauseGame = true;
}

void TopBar::OnApplicationPause(bool paused) {
    if (paused && !GameSetting::isGamewin) {
        // Only a heart the player has is held, and only one however often the leave is reported.
        if (GameSetting::isTruHeart || GameConstan::GetHeart() < 1) return;
        GameSetting::isTruHeart = true;
        DataManager* data = DataManager::GetInstance();
        if (data && data->m_DataCurrency().TimeHeart().empty())
            data->m_DataCurrency().SetTimeHeart(GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
        GameConstan::AddHeart(-1, false);
        return;
    }
    if (GameSetting::isTruHeart) {
        GameConstan::AddHeart(1, false);
        GameSetting::isTruHeart = false;
    }
}
