#include "level/flow/DontGiveUp.h"

#include <algorithm>

#include <string>
#include <utility>

#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/util/TimeUtils.h"
#include "data/store/GameData.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/SeasonPassManager.h"
#include "level/play/GameManage.h"
#include "map/MiniTopbar.h"

REGISTER_COMPONENT(DontGiveUp);

namespace {

// A part of the season and tournament lines; the festival's reminder has none.
template <class T>
engine::Handle<T> Optional(engine::Transform* root, const char* path) {
    engine::Transform* found = root->Find(path);
    return engine::Handle<T>(found ? found->gameObject()->GetComponent<T>() : nullptr);
}

}  // namespace

void DontGiveUp::Awake() {
    content_ = Require<engine::Text>("Panel/Content");
    auto* keep = Require<engine::Button>("Panel/BtnKeepPlaying");
    auto* give = Require<engine::Button>("Panel/BtnGiveUp");
    if (bindingFailed()) return;
    GameSetting::CheckScene(RequireChild("Panel"), RequireChild("ImgBlack"));
    engine::Transform* root = transform();
    if (engine::Transform* line = root->Find("Panel/SSP")) objSSP = engine::Handle<engine::GameObject>(line->gameObject());
    if (engine::Transform* line = root->Find("Panel/Event")) objEvent = engine::Handle<engine::GameObject>(line->gameObject());
    imgTarget = Optional<engine::Image>(root, "Panel/SSP/Icon");
    txtSore = Optional<engine::Text>(root, "Panel/SSP/Score");
    txtScoreEvent = Optional<engine::Text>(root, "Panel/Event/Score");
    engine::Handle<DontGiveUp> self(this);
    keep->onClick.AddListener([self] { if (self) self->KeepPlay(); });
    give->onClick.AddListener([self] { if (self) self->Hide(); });
    UpdateUI();
}

void DontGiveUp::OnEnable() {
    SceneSingleton::OnEnable();
    MyFirebaseTracking::TrackShowPopup("DontGiveUp", STATE_POPUP::OPEN);
}

void DontGiveUp::UpdateUI() {
    // What giving up loses: the level's season points, else the tournament points at stake; a line
    // about losing nothing is not shown.
    const EventTournamentInfo& stake = GameSetting::EventInfo;
    const int eventPoints =
        stake.id == 0 ? 0 : GameSetting::ScorePlus + engine::Prefs::GetInt("Score_Event" + std::to_string(stake.id), 0);
    const int lost = ValueContent > 0 ? ValueContent : std::max(0, eventPoints);
    if (content_) {
        content_->gameObject()->SetActive(lost > 0);
        if (lost > 0) I18nExtension::SetTextI18n(content_.get(), "DontGiveUpPoints", {{"POINTS", std::to_string(lost)}});
    }
    if (imgTarget) GameSetting::changeUISSP(imgTarget.get());
    const EventTournamentInfo& event = GameSetting::EventInfo;
    engine::DateTime end;
    if (GameSetting::TryParseExactFormat(event.time_to, end)) timeSpanEvent = end - TimeUtils::GetStableServerTime();
    const int reached = GameData::OnGetLevel(1);
    if (objSSP) {
        GameManage* level = GameManage::Instance();
        const bool earns = level && level->CheckLevelPoint().first;
        const bool shown = earns && reached >= GameSetting::LEVEL_UNLOCK_SSP && SeasonPassManager::CanShowButton();
        objSSP->SetActive(shown);
        if (shown && txtSore) txtSore->SetText(std::to_string(ValueContent));
    }
    if (!objEvent || event.id == 0) return;
    const int score = GameSetting::ScorePlus + engine::Prefs::GetInt("Score_Event" + std::to_string(event.id), 0);
    const bool shown = reached >= GameSetting::LevelOpenEvent && score > 0 && timeSpanEvent.TotalSeconds() > 0;
    objEvent->SetActive(shown);
    if (shown && txtScoreEvent) txtScoreEvent->SetText(std::to_string(score));
}

void DontGiveUp::KeepPlay() {
    if (closed_) return;
    closed_ = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    PopupBase::Hide();
}

void DontGiveUp::Hide() {
    if (closed_) return;
    closed_ = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onHide(true);
    std::function<void()> action = std::move(giveUp);
    PopupBase::Hide();
    if (action) action();
}

void DontGiveUp::OnDestroy() {
    if (content_) {
        if (engine::Transform* keep = transform()->Find("Panel/BtnKeepPlaying"))
            if (auto* button = keep->gameObject()->GetComponent<engine::Button>()) button->onClick.RemoveAllListeners();
        if (engine::Transform* give = transform()->Find("Panel/BtnGiveUp"))
            if (auto* button = give->gameObject()->GetComponent<engine::Button>()) button->onClick.RemoveAllListeners();
    }
    ValueContent = 0;
    MyFirebaseTracking::TrackShowPopup("DontGiveUp", STATE_POPUP::CLOSE);
    SceneSingleton::OnDestroy();
}
