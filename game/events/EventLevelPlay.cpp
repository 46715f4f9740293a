/*
 * Takes a player into the bonus level of the current world, or to a map level when
 * `CheckFullLevel` says the worlds are not complete. `Play` leaves its choice in `GameSetting`
 * (level, restaurant, tier, bonus flag), loads the tables for it and opens the level screen, which
 * a routine then fills once that screen exists. `playgamelv` starts the level later from the same
 * `GameSetting` values, so `Play` has to run first. The popup itself closes on its button or on
 * either of two dispatched events, which it listens to from `Awake` until `OnDestroy`.
 */
#include "events/EventLevelPlay.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include <charconv>
#include <string>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/database/Common.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "core/play/ManageSprite.h"
#include "map/DragSelectLevel.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "map/TopBarMap.h"

REGISTER_COMPONENT(EventLevelPlay);

namespace {

// Runs during static initialisation, so the popup can be opened by name without other code
// mentioning this class.
const bool registered = PopupRegistry::Register("EventLevelPlay", "Prefabs/EventLevelPlay");

std::string BonusKey(int world) { return "BonusLevelWorld" + std::to_string(world); }

// The top bar writes its counts as plain numbers; anything else reads as 0.
int ShownNumber(const engine::Handle<engine::Text>& text) {
    if (!text) return 0;
    const std::string& s = text->text();
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole label has to be digits: "1250" gives 1250, while "12K" stops at the K and gives 0,
    // as does an empty label.
    return ec == std::errc() && end == s.data() + s.size() ? value : 0;
}

}  // namespace

int EventLevelPlay::BonusLevel(int world) {
    const std::string key = BonusKey(world);
    // The default is written back on the first read, so later reads of this world find a stored
    // level.
    if (!engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, world == 1 ? 31 : 21);
    return engine::Prefs::GetInt(key, world == 1 ? 31 : 21);
}

int EventLevelPlay::SelectRes(int world, int level) {
    // Levels 41 to 50 and those outside 21 to 60 fall into band 3. World 1, level 31 is row 0,
    // band 1, so restaurant 2; world 2, level 21 is row 1, band 0, so restaurant 4.
    const int band = level >= 21 && level <= 30 ? 0 : level >= 31 && level <= 40 ? 1 : level >= 51 && level <= 60 ? 2 : 3;
    static constexpr int restaurants[3][4] = {{3, 2, 3, 3}, {4, 6, 5, 6}, {7, 9, 8, 9}};
    // A world other than 1 and 2 shares the third row.
    const int row = world == 1 ? 0 : world == 2 ? 1 : 2;
    return restaurants[row][band];
}

void EventLevelPlay::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    main = engine::Handle<engine::GameObject>(RequireChild("Main"));
    btnPlay = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnPlay"));
    btnClose = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnClose"));
    // The callbacks hold a handle rather than `this`, and test it, because a click may arrive
    // after the popup is gone.
    engine::Handle<EventLevelPlay> self(this);
    if (btnPlay) btnPlay->onClick.AddListener([self] { if (self) self->Play(); });
    if (btnClose) btnClose->onClick.AddListener([self] {
        if (!self) return;
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
        self->Close();
    });
    EventDispatcher::Instance().AddListener<EventName::SwitchScene>(EVENT_HANDLER(Close));
    EventDispatcher::Instance().AddListener<EventName::CloseEventLevelPlay>(EVENT_HANDLER(Close));
    // Remembered so that `OnDestroy` removes the two listeners only if they were added.
    listening_ = true;
}

void EventLevelPlay::OnEnable() {
    SceneSingleton::OnEnable();
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    GameSetting::CheckScene(main.get(), imgBlack.get());
}

void EventLevelPlay::OnDestroy() {
    if (listening_) {
        EventDispatcher::Instance().RemoveListener<EventName::SwitchScene>(EVENT_HANDLER(Close));
        EventDispatcher::Instance().RemoveListener<EventName::CloseEventLevelPlay>(EVENT_HANDLER(Close));
        listening_ = false;
    }
    SceneSingleton::OnDestroy();
}

void EventLevelPlay::Close() { Hide(); }

void EventLevelPlay::Play() {
    // The bonus setup below is only for a complete player; the others leave here before any
    // `GameSetting` value is changed.
    if (!GameSetting::CheckFullLevel()) {
        PlayNotMax();
        return;
    }
    const int world = GameSetting::IDWorldMap;
    const int level = BonusLevel(world);
    GameSetting::Num_Levels = level;
    GameSetting::IDRestaurant = SelectRes(world, level);
    // The start screen plays the stage after Tier_Level; a bonus level is always stage 3.
    GameSetting::Tier_Level = 2;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    GameSetting::isUsingFaskcook = false;
    if (DataUtils::HasKey("BurnCondition")) DataUtils::DeleteKey("BurnCondition");
    const int restaurant = GameSetting::IDRestaurant;
    ConnectDB::LoadUnlockFood(restaurant);
    // The table name joins the restaurant and stage 3: restaurant 2 reads `Cus_Order23`.
    ConnectDB::LoadCusNum("Cus_Order" + std::to_string(restaurant) + "3", level);
    ConnectDB::LoadInfoGameplay(level, 3);
    Common::LoadFoodPrice(restaurant);
    ManageSprite::LoadSprite(restaurant);
    // The starting coins and gems come from the labels on the map's top bar; with no bar the
    // former values stay.
    if (TopBarMap* bar = TopBarMap::Instance()) {
        GameSetting::Current_Coins_Temp = ShownNumber(bar->txtsCoin);
        GameSetting::Current_Gems_Temp = ShownNumber(bar->txtsGem);
    }
    // Set before the level screen is opened, so code that runs during the opening already sees a
    // bonus level.
    GameSetting::IsBonusLevel = true;
    if (UIController* ui = UIController::Instance()) ui->InitLevelScreen(0);
    StartRoutine(FillScreen());
}

engine::Routine EventLevelPlay::FillScreen() {
    // The screen may not exist yet when `InitLevelScreen` returns, so its content waits for the
    // instance.
    co_await engine::WaitUntil([] { return LevelScreen::instance.get() != nullptr; });
    if (LevelScreen* screen = LevelScreen::instance.get()) screen->ShowContent();
}

void EventLevelPlay::TapLevel(int level) {
    ManageLevel* levels = ManageLevel::Instance();
    DragSelectLevel* button = levels ? levels->Button(level) : nullptr;
    if (!button) {
        engine::Log::Warning("EventLevelPlay: the map has no button for level " + std::to_string(level));
        return;
    }
    button->ClickButton();
    // The map scrolls by a zero-based index: level 12 scrolls to 11.
    levels->ScrollMap(level - 1, 0.1f);
}

// Taps the level reached unless the player stands exactly at the key gate with too few keys. With
// the gate at 21, a player on level 21 holding 20 keys goes on to 21; with 19 keys, levels 11 to
// 20 are tried in ascending order and the first one whose key is not won is tapped.
void EventLevelPlay::PlayNotMax() {
    const int world = GameSetting::IDWorldMap;
    const int key = GameSetting::GetKeyUnlock();
    indexLevelKey = key;
    const int level = GameData::OnGetLevel(0);
    DataManager* data = DataManager::GetInstance();
    // Without a data manager the player counts as having no keys.
    const int keys = data ? data->GetDataWorld(world).TotalKeys() : 0;
    if (level != key || keys >= key - 1) {
        TapLevel(level);
        return;
    }
    // Stuck at the key gate: the way on is the nearest level before it whose key is still to win.
    for (int candidate = key - 10; candidate <= key - 1; ++candidate)
        if (candidate >= 1 && !GameSetting::CheckKeyDone(world, candidate)) {
            TapLevel(candidate);
            return;
        }
}

void EventLevelPlay::playgamelv() {
    GameSetting::isStartGame = false;
    const int restaurant = GameSetting::IDRestaurant;
    AudioManage* audio = AudioManage::instance.get();
    if (audio && restaurant >= 2 && restaurant <= 4) audio->StopSound();
    if (restaurant == 2) GameSetting::CheckLoadBundleRes(2);
    // Reads the world and level that `Play` chose; the last argument is the stage.
    if (!Required<LevelGate>::Get().StartLevel(GameSetting::IDWorldMap, GameSetting::Num_Levels, 3))
        engine::Log::Warning("EventLevelPlay: bonus level " + std::to_string(GameSetting::Num_Levels) + " did not start");
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
}
