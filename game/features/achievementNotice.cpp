#include "features/achievementNotice.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"

#include "core/events/EventDispatcher.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/AchievementItem.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(achievementNotice);

void achievementNotice::Awake() {
    txtConten = Require<engine::Text>("Banner/Content");
    auto* button = Require<engine::Button>("Banner");
    if (bindingFailed()) return;
    engine::Handle<achievementNotice> self(this);
    button->onClick.AddListener([self] {
        if (self) self->ClickButton();
    });
}

void achievementNotice::OnEnable() {
    PopupBase::OnEnable();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayCongrat();
    if (txtConten) txtConten->gameObject()->SetActive(false);
    Showing = true;
    EventDispatcher::Instance().Dispatch<EventName::ShowAchievementNotice>();
    SetConten();
    if (DataManager* data = DataManager::GetInstance()) data->GetDataAchievement().ShowAchieNotice = false;
    if (Required<TutorialGate>::Get().StepShowing()) {
        Hide();
        return;
    }
    StartRoutine(HideLater());
}

engine::Routine achievementNotice::HideLater() {
    co_await engine::Wait(5.f);
    Hide();
}

void achievementNotice::SetConten() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataAchievement& store = data->GetDataAchievement();
    const int types = static_cast<int>(ConnectDB::_tableAchievement.size());
    for (int type = 1; type <= types; ++type) {
        auto it = ConnectDB::_tableAchievement.find(type);
        if (it == ConnectDB::_tableAchievement.end()) continue;
        const TableAchievement& row = it->second;
        const int score = store.GetScoreAchiment(type);
        const int thresholds[] = {row.Level1, row.Level2, row.Level3, row.Level4, row.Level5};
        const std::string key = "ShowAchievementNum" + std::to_string(type);
        for (int t = 1; t <= 5; ++t) {
            if (score < thresholds[t - 1] || DataUtils::GetInt(key, 0) >= t || row.NumAchivement <= t - 1) continue;
            const std::string term = Name + std::to_string(type) + (type == 11 ? "b" : "");
            const std::string shown = engine::Localization::GetTranslation(term);
            text = type == 23 ? shown : engine::Localization::Format(shown, {AchievementItem::Numeral(t)});
            if (txtConten) {
                txtConten->gameObject()->SetActive(true);
                txtConten->SetText(text);
            }
            DataUtils::SetInt(key, t);
        }
    }
}

void achievementNotice::Hide() {
    Showing = false;
    if (UIMapHandle* map = UIMapHandle::Instance()) map->isShowAchie = false;
    StopAllRoutines();
    PopupBase::Hide();
}

void achievementNotice::ClickButton() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (UIController* ui = UIController::Instance()) ui->InitPopupUIAchievements();
    if (UIMapHandle* map = UIMapHandle::Instance()) {
        EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
        map->isShowAchie = false;
    }
    Showing = false;
    StopAllRoutines();
    PopupBase::Hide();
}

void achievementNotice::OnDisable() {
    Showing = false;
    PopupBase::OnDisable();
}

void achievementNotice::OnDestroy() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->StopSound();
    Showing = false;
    if (UIMapHandle* map = UIMapHandle::Instance()) {
        UIMapHandle::InitPopupAchie = false;
        map->isShowAchie = false;
    }
    PopupBase::OnDestroy();
}
