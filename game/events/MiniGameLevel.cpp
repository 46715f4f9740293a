#include "events/MiniGameLevel.h"

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ItemMiniGameLevel);
REGISTER_COMPONENT(MiniGameLevel);

namespace {

const TableinfoMiniGamePullPin* RowOf(int level) {
    for (const TableinfoMiniGamePullPin& row : ConnectDB::datasPullPin)
        if (row.Level == level) return &row;
    return nullptr;
}

// Five items a row fill the panel; the table has at most twenty levels.
constexpr int Columns = 5;
constexpr int MaxItems = 20;

}  // namespace

void ItemMiniGameLevel::Awake() {
    btnPlay = engine::Handle<engine::Button>(Require<engine::Button>("BtnPlay"));
    txtLevel = engine::Handle<engine::Text>(Require<engine::Text>("Title"));
    if (bindingFailed()) return;
    btnPlay->onClick.AddListener([self = engine::Handle<ItemMiniGameLevel>(this)] {
        if (self) self->ClickPlay();
    });
}

void ItemMiniGameLevel::SetLevel(int value) {
    level = value;
    if (txtLevel) txtLevel->SetText(I18nExtension::GetTextI18n("Level") + " " + std::to_string(level));
    if (btnPlay) btnPlay->interactable = Playable();
}

bool ItemMiniGameLevel::Playable() const {
    const TableinfoMiniGamePullPin* row = RowOf(level);
    DataManager* data = DataManager::GetInstance();
    if (!row || !data) return false;
    return row->LevelUnlock <= GameData::OnGetLevel(row->MapUnlock) && level <= data->m_DataCurrency().TotalLevelMiniGamePullPin();
}

void ItemMiniGameLevel::ClickPlay() {
    if (!Playable()) {
        engine::Log::Info("ItemMiniGameLevel: mini-game level " + std::to_string(level) + " is not open yet");
        return;
    }
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (MiniGameLevel* list = MiniGameLevel::Instance()) list->Hide();
    ConnectDBEvents::LoadGPMiniGamePullPin(level);
    GameSetting::LevelMiniGame = level;
    DataManager* data = DataManager::GetInstance();
    const int progress = data ? data->m_DataCurrency().TotalLevelMiniGamePullPin() : 1;
    GameSetting::isRewardPullPin = level == progress;
    // A level won before is played again for nothing.
    if (level < progress) GameSetting::RewardNum = {0, 0};
    engine::SceneManager::LoadScene(GameConstan::id_MiniGame);
}

void MiniGameLevel::Awake() {
    main_ = engine::Handle<engine::GameObject>(RequireChild("Main"));
    auto* close = Require<engine::Button>("Main/BtnClose");
    RequireChild("Main/Levels");
    if (bindingFailed()) return;
    close->onClick.AddListener([self = engine::Handle<MiniGameLevel>(this)] {
        if (self) self->Close();
    });
    BuildItems();
}

void MiniGameLevel::BuildItems() {
    engine::Transform* parent = transform()->Find("Main/Levels");
    const int count = std::min(static_cast<int>(ConnectDB::datasPullPin.size()), MaxItems);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::Prefabs::Instantiate("Prefabs/ItemMiniGameLevel", parent);
        ItemMiniGameLevel* item = go ? go->GetComponent<ItemMiniGameLevel>() : nullptr;
        if (!item) return;
        if (engine::RectTransform* rect = go->transform()->AsRect())
            rect->anchoredPosition = {static_cast<float>((i % Columns - 2) * 160), -55.f - static_cast<float>((i / Columns) * 110)};
        item->SetLevel(ConnectDB::datasPullPin[static_cast<size_t>(i)].Level);
        lstItemLevel.emplace_back(item);
    }
}

void MiniGameLevel::OnEnable() {
    SceneSingleton::OnEnable();
    if (main_) AnimShowPopup(main_.get());
    engine::Handle<MiniGameLevel> self(this);
    StartRoutine([](engine::Handle<MiniGameLevel> list) -> engine::Routine {
        co_await engine::Wait(0.001f);
        if (list) list->PlayShowPopupAnimation();
    }(self));
}

void MiniGameLevel::PlayShowPopupAnimation() {
    for (size_t i = 0; i < lstItemLevel.size(); ++i)
        if (lstItemLevel[i])
            StartRoutine(ShowPopupAnimation(engine::Handle<engine::GameObject>(lstItemLevel[i]->gameObject()),
                                            0.1f * static_cast<float>(i + 1), 0.1f, 0.4f, 1.025f, 1.f));
}

engine::Routine MiniGameLevel::ShowPopupAnimation(engine::Handle<engine::GameObject> obj, float duration, float delayShow,
                                                  float timeBack, float scaleBig, float scaleDefault) {
    if (!obj) co_return;
    obj->transform()->SetLocalScale({1, 1, 0});
    co_await engine::Wait(delayShow);
    co_await engine::Wait(duration);
    if (!obj) co_return;
    StartRoutine(FadeIn(obj, duration));
    engine::Tweens::Scale(obj->transform(), scaleBig, timeBack / 2).SetTarget(obj.get());
    co_await engine::Wait(timeBack / 2);
    if (!obj) co_return;
    engine::Tweens::Scale(obj->transform(), scaleDefault, timeBack / 2).SetEase(engine::Ease::OutBack).SetTarget(obj.get());
    co_await engine::Wait(timeBack / 2);
}

engine::Routine MiniGameLevel::FadeIn(engine::Handle<engine::GameObject> obj, float duration) {
    auto* group = obj ? obj->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) co_return;
    group->alpha = 0.f;
    engine::Tweens::Fade(group, 1.f, duration).SetTarget(obj.get());
    co_await engine::Wait(duration);
}

void MiniGameLevel::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    Hide();
}
