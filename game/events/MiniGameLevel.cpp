/*
 * Fills the list from the database table, shows each row as locked, won, newest or ahead, and
 * hands the chosen level to the puzzle scene through GameSetting. The player's progress and the
 * map's unlock decide both a row's look and whether its button plays or explains. HandOver is the
 * one place that writes the level's values, and it has to run before the scene or the info popup
 * that uses them is opened. Opening the list builds the rows in Awake and then fades them in by
 * routines that check their handles after each wait.
 */
#include "events/MiniGameLevel.h"

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/util/OptionalChild.h"
#include "core/ui/AudioManage.h"
#include "core/ui/PopupRegistry.h"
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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ItemMiniGameLevel);
REGISTER_COMPONENT(MiniGameLevel);

namespace {

// The result points into the shared table, so don't keep it across a reload by
// LoadInfoMiniGamePullPin. Null means that the table has no such level.
const TableinfoMiniGamePullPin* RowOf(int level) {
    for (const TableinfoMiniGamePullPin& row : ConnectDB::datasPullPin)
        if (row.Level == level) return &row;
    return nullptr;
}

// Five items a row fill the panel; the table has at most twenty levels.
constexpr int Columns = 5;
constexpr int MaxItems = 20;

}  // namespace

// Only the play button and the title are required; without them no listener is added. The other
// parts may be absent, so the code that uses them tests each handle first.
void ItemMiniGameLevel::Awake() {
    btnPlay = engine::Handle<engine::Button>(Require<engine::Button>("BtnPlay"));
    txtLevel = engine::Handle<engine::Text>(Require<engine::Text>("Title"));
    if (bindingFailed()) return;
    imgButton = engine::Handle<engine::Image>(btnPlay->GetComponent<engine::Image>());
    imgKhung = engine::Handle<engine::Image>(GetComponent<engine::Image>());
    objLock = OptionalChild(*this, "Lock");
    objTick = OptionalChild(*this, "Tick");
    objReward = OptionalChild(*this, "Reward");
    popupFinKey = OptionalChild(*this, "Hint");
    txtReward1 = OptionalChild<engine::Text>(*this, "Reward/Gem/Text");
    txtReward2 = OptionalChild<engine::Text>(*this, "Reward/Coin/Text");
    txtContent = OptionalChild<engine::Text>(*this, "Hint/Text");
    if (popupFinKey) popupFinKey->SetActive(false);
    // The listener holds a handle instead of a bare this, so a click that comes after the row is
    // gone does nothing.
    btnPlay->onClick.AddListener([self = engine::Handle<ItemMiniGameLevel>(this)] {
        if (self) self->ClickPlay();
    });
    if (auto* close = popupFinKey ? popupFinKey->GetComponent<engine::Button>() : nullptr)
        close->onClick.AddListener([self = engine::Handle<ItemMiniGameLevel>(this)] {
            if (self) self->CloseFinkey();
        });
}

namespace {

// Without a DataManager the progress counts as 1, which makes level 1 the newest.
int Progress() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->m_DataCurrency().TotalLevelMiniGamePullPin() : 1;
}

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// A level with no table row gets only its number and title. Playable then stays false, because it
// looks the row up again.
void ItemMiniGameLevel::SetLevel(int value) {
    if (const TableinfoMiniGamePullPin* row = RowOf(value)) {
        SetUI(*row);
        return;
    }
    level = value;
    if (txtLevel) txtLevel->SetText(I18nExtension::GetTextI18n("MiniGame/Title_level", {{"0", std::to_string(level)}}));
}

void ItemMiniGameLevel::SetUI(const TableinfoMiniGamePullPin& row) {
    level = row.Level;
    LevelUnlock = row.LevelUnlock;
    MapUnlock = row.MapUnlock;
    numReward = row.NumReward;
    // Both amounts are read by index below, so a shorter list is filled with zeros: {50} becomes
    // {50, 0}, coins 50 and gems 0.
    numReward.resize(2, 0);
    if (txtLevel) txtLevel->SetText(I18nExtension::GetTextI18n("MiniGame/Title_level", {{"0", std::to_string(level)}}));
    if (!CheckUnlock()) {
        if (imgButton) imgButton->SetSprite("UI2020/btn_grey");
        if (imgKhung) imgKhung->SetSprite("MiniGame/level_item_locked");
        Show(objLock, true);
        Show(objTick, false);
        Show(objReward, false);
        return;
    }
    if (imgKhung) imgKhung->SetSprite("MiniGame/level_item");
    Show(objLock, false);
    Show(objTick, false);
    const int newest = Progress();
    // With progress 5, level 3 is ticked and its reward zeroed, level 5 shows its reward, and
    // level 6 shows neither and keeps a grey button.
    if (level < newest) {
        Show(objReward, false);
        Show(objTick, true);
        numReward = {0, 0};
    } else {
        Show(objReward, level == newest);
    }
    if (imgButton) imgButton->SetSprite(level <= newest ? "UI2020/btn_green" : "UI2020/btn_grey");
    if (txtReward1) txtReward1->SetText(std::to_string(numReward[1]));
    if (txtReward2) txtReward2->SetText(std::to_string(numReward[0]));
}

bool ItemMiniGameLevel::CheckUnlock() const { return GameData::OnGetLevel(MapUnlock) >= LevelUnlock; }

// Three conditions must hold: a table row, the map's unlock, and progress. With progress 5, level
// 5 can be played and level 6 can't, even if the map has unlocked it.
bool ItemMiniGameLevel::Playable() const { return RowOf(level) && CheckUnlock() && level <= Progress(); }

void ItemMiniGameLevel::ClickPlay() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (!Playable()) {
        ClickFindKey();
        return;
    }
    if (MiniGameLevel* list = MiniGameLevel::Instance()) list->Hide();
    // The values must be in GameSetting before the scene is loaded, since the puzzle builds its
    // layout from them.
    HandOver();
    engine::SceneManager::LoadScene(GameConstan::id_MiniGame);
}

void ItemMiniGameLevel::HandOver() const {
    ConnectDBEvents::LoadGPMiniGamePullPin(level);
    GameSetting::LevelMiniGame = level;
    // True just for the newest level. With progress 5, replaying level 3 gives false here and the
    // zeroed numReward below.
    GameSetting::isRewardPullPin = level == Progress();
    // A level won before is played again for nothing.
    GameSetting::RewardNum = numReward;
}

void ItemMiniGameLevel::ClickFindKey() {
    if (!popupFinKey) return;
    std::string text;
    // An unlocked row that can't be played is waiting for earlier levels; a locked one names the
    // map level and restaurant. An index outside RestaurantName leaves the name empty instead of
    // reading past the list.
    if (CheckUnlock()) {
        text = I18nExtension::GetTextI18n("MiniGame/PassLevel");
    } else {
        const int restaurant = GameSetting::Get_CurrentRes(LevelUnlock, MapUnlock);
        const std::string name = restaurant >= 0 && restaurant < static_cast<int>(GameData::RestaurantName.size())
                                     ? GameData::RestaurantName[static_cast<size_t>(restaurant)]
                                     : std::string();
        text = I18nExtension::GetTextI18n("MiniGame/UnlockAt", {{"0", std::to_string(LevelUnlock)}, {"1", name}});
    }
    if (txtContent) txtContent->SetText(text);
    popupFinKey->SetActive(true);
    // Over the rows that come after it in the list.
    transform()->SetAsLastSibling();
}

void ItemMiniGameLevel::CloseFinkey() { Show(popupFinKey, false); }

void MiniGameLevel::Awake() {
    main_ = engine::Handle<engine::GameObject>(RequireChild("Main"));
    auto* close = Require<engine::Button>("Main/BtnClose");
    auto* info = Require<engine::Button>("Main/BtnInfo");
    // Checked here so that BuildItems can use the result of Find as the rows' parent without a
    // test of its own.
    RequireChild("Main/Levels");
    if (bindingFailed()) return;
    close->onClick.AddListener([self = engine::Handle<MiniGameLevel>(this)] {
        if (self) self->Close();
    });
    info->onClick.AddListener([self = engine::Handle<MiniGameLevel>(this)] {
        if (self) self->ClickInfo();
    });
    BuildItems();
}

void MiniGameLevel::BuildItems() {
    engine::Transform* parent = transform()->Find("Main/Levels");
    // Fresh rows at every opening: a won row's zeroed reward never reaches the table.
    ConnectDBEvents::LoadInfoMiniGamePullPin();
    const int count = std::min(static_cast<int>(ConnectDB::datasPullPin.size()), MaxItems);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::Prefabs::Instantiate("Prefabs/ItemMiniGameLevel", parent);
        ItemMiniGameLevel* item = go ? go->GetComponent<ItemMiniGameLevel>() : nullptr;
        if (!item) return;
        // Column 2 is the middle, at x 0. Item 0 lands at (-320, -55), and item 7, in column 2 of
        // the second row, at (0, -165).
        if (engine::RectTransform* rect = go->transform()->AsRect())
            rect->SetAnchoredPosition({static_cast<float>((i % Columns - 2) * 160), -55.f - static_cast<float>((i / Columns) * 110)});
        item->SetUI(ConnectDB::datasPullPin[static_cast<size_t>(i)]);
        lstItemLevel.emplace_back(item);
    }
}

void MiniGameLevel::ClickInfo() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    for (const auto& row : lstItemLevel) {
        // Looks for the row that equals the progress. None fits when the newest level is still
        // locked by the map or lies beyond the table, and then the call only logs.
        if (!row || row->level != Progress() || !row->Playable()) continue;
        row->HandOver();
        if (UIController* ui = UIController::Instance()) PopupRegistry::Open("UIInfoMinigame", *ui);
        return;
    }
    engine::Log::Info("MiniGameLevel: no level to play next, so no info to show");
}

void MiniGameLevel::OnEnable() {
    SceneSingleton::OnEnable();
    if (main_) AnimShowPopup(main_.get());
    engine::Handle<MiniGameLevel> self(this);
    // The handle is passed as a parameter, not captured: the lambda is a temporary that dies after
    // this statement, while parameters are copied into the coroutine and outlive the wait.
    StartRoutine([](engine::Handle<MiniGameLevel> list) -> engine::Routine {
        co_await engine::Wait(0.001f);
        if (list) list->PlayShowPopupAnimation();
    }(self));
}

void MiniGameLevel::PlayShowPopupAnimation() {
    // Row i waits 0.1 s plus its own duration, so the first starts at 0.2 s and the fifth at 0.6
    // s. The duration is also the fade time, so later rows fade in more slowly.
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
    // The list may be closed during a wait, so the handle is tested again after it and before the
    // object is used.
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
    // A row without a CanvasGroup skips the fade; its scale animation runs all the same.
    if (!group) co_return;
    group->SetAlpha(0.f);
    engine::Tweens::Fade(group, 1.f, duration).SetTarget(obj.get());
    co_await engine::Wait(duration);
}

void MiniGameLevel::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    Hide();
}
