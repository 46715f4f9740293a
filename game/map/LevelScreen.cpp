/*
 * Runs the screen shown before a level, from filling in its texts and boosters to starting or
 * refusing the level. Awake finds the parts by path and binds the taps; OnEnable reads the
 * progress afresh, draws the content and starts the timed work, which OnDisable stops. Booster
 * choices live in GameSetting flags reached through one table, so taps, the countdown and the
 * drawing share the same state. Play checks the restaurant's content first, then records the play
 * and hands over to LevelGate.
 */
#include "map/LevelScreen.h"
#include "core/play/LevelGate.h"
#include "core/tutorial/TutorialGate.h"
#include "core/util/Required.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/util/Required.h"
#include "data/tracking/ByteBrewTracking.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "data/database/ConnectDB.h"
#include "data/database/ResMap.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "data/store/BoosterRecommend.h"
#include "map/ButtonMap.h"
#include "map/DragSelectLevel.h"
#include "map/LevelRestaurant.h"
#include "map/ManageLevel.h"
#include "map/MapHooks.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(LevelScreen);

namespace {

// The pointers lead to GameSetting's own flags, so writing through a row changes the game's state
// at once and no copy has to be kept in step.
struct BoosterRow {
    int id;
    bool* chosen;
    bool* unlimited;
    int* unlockLevel;
    const char* tutorial;
    const char* path;
};

// The order matters: Awake gives slot i the id and path of row i, so there must be at least as
// many rows as slots, and the recommended slot's index counts in the same order.
const BoosterRow Rows[] = {
    {1, &GameSetting::isNofire, &GameSetting::isBoost1INF, &GameSetting::lvUnlockBoost_1, "TUTORIAL_BOOST_1", "Boost1"},
    {6, &GameSetting::isUsingFaskcook, &GameSetting::isBoost6INF, &GameSetting::lvUnlockBoost_6, "TUTORIAL_BOOST_6", "Boost6"},
    {3, &GameSetting::isDoubleCoin, &GameSetting::isBoost3INF, &GameSetting::lvUnlockBoost_3, "TUTORIAL_BOOST_3", "Boost3"},
    {11, &GameSetting::useBoost11, &GameSetting::isBoost11INF, &GameSetting::lvUnlockBoost_11, "TUTORIAL_BOOST_11", "Boost11"},
    {26, &GameSetting::useBoost26, &GameSetting::isBoost26INF, &GameSetting::lvUnlockBoost_26, "TUTORIAL_BOOST_26", "Boost26"},
};

const BoosterRow* RowOf(int id) {
    for (const BoosterRow& row : Rows)
        if (row.id == id) return &row;
    return nullptr;
}

// The enum value lies one below the id, so 1 becomes 0 and 11 becomes 10; 26 does not follow this
// and is named outright.
BOOST_TYPE TypeOf(int id) { return id == 26 ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(id - 1); }

// An unknown id gives an empty text, which GetTimeCountDown answers with -1, the same as a spell
// that is not running.
std::string UnlimitedEnd(DataCurrency& currency, int id) {
    switch (id) {
        case 1: return currency.Boost1_Inf();
        case 3: return currency.Boost3_Inf();
        case 6: return currency.Boost6_Inf();
        case 11: return currency.Boost11_Inf();
        case 26: return currency.Boost26_Inf();
        default: return "";
    }
}

// A missing child gives an empty handle, which Show ignores, so a layout without that part still
// works.
engine::Handle<engine::GameObject> Child(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return t ? engine::Handle<engine::GameObject>(t->gameObject()) : engine::Handle<engine::GameObject>();
}

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Earlier listeners are dropped first, so the button runs just this one handler. The handle is
// resolved at the tap, which makes a tap after the screen is gone do nothing.
void Bind(engine::Transform* root, const char* path, engine::Handle<LevelScreen> self, void (LevelScreen::*fn)()) {
    engine::Transform* t = root->Find(path);
    auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, fn] {
        if (LevelScreen* screen = self.get()) (screen->*fn)();
    });
}

}  // namespace

bool LevelScreen::Configure(const engine::Json& props, std::string& error) { return engine::CheckKnownKeys(props, {}, error); }

void LevelScreen::Awake() {
    engine::Transform* root = transform();
    main_ = Child(root, "Main");
    for (size_t i = 0; i < boosters.size(); ++i) {
        BoosterSlot& slot = boosters[i];
        slot.id = Rows[i].id;
        const std::string base = std::string("Main/Boosters/") + Rows[i].path;
        slot.slot = Child(root, base);
        std::string missing;
        slot.bound = slot.view.Bind(slot.slot.get(), missing);
        // An unbound slot is logged and kept: ShowBoosters leaves out its drawing, while its
        // button, if there is one, still works.
        if (!slot.bound) engine::Log::Error("LevelScreen: booster slot part " + missing + " is missing");
        if (slot.slot)
            if (auto* button = slot.slot->GetComponent<engine::Button>()) slot.button = engine::Handle<engine::Button>(button);
    }
    engine::Handle<LevelScreen> self(this);
    Bind(root, "Main/BtnPlay", self, &LevelScreen::ClickButton);
    Bind(root, "Main/BtnClose", self, &LevelScreen::clickButtonClose);
    Bind(root, "Main/BtnFind", self, &LevelScreen::ClickFindKey);
    Bind(root, "Main/ExtraJob/BtnTutBonusLevel", self, &LevelScreen::OnclickBtnTutBonusLevel);
    Bind(root, "Main/Boosters/Boost1", self, &LevelScreen::UsingBosster1);
    Bind(root, "Main/Boosters/Boost3", self, &LevelScreen::UsingBosster3);
    Bind(root, "Main/Boosters/Boost6", self, &LevelScreen::UsingBosster6);
    Bind(root, "Main/Boosters/Boost11", self, &LevelScreen::UsingBosster11);
    Bind(root, "Main/Boosters/Boost26", self, &LevelScreen::UsingBosster26);
    BindGoalParts();
    decoNoel = Child(root, "Main/DecoNoel");
    SSPGroup = Child(root, "Main/SSPGroup");
    // Comes after the lookups above, since it shows decoNoel and moves SSPGroup.
    CheckDecoUi();
}

void LevelScreen::CheckDecoUi() {
    if (GameSetting::uiDecoGame != 1) return;
    Show(decoNoel, true);
    for (const auto& group : {SSPGroup, HardLevelGroup})
        if (group) group->transform()->SetLocalPosition({-375, 76, 0});
}

void LevelScreen::ResetData() {
    DataManager* data = DataManager::GetInstance();
    const int stars = data ? data->GetLevelStage(GameSetting::IDWorldMap, GameSetting::Num_Levels) : 0;
    // The stage to play is one above the stars held and stops at 3: 0 stars give stage 1, 2 give
    // 3, and 3 stay at 3.
    _levelStage = stars <= 2 ? stars + 1 : 3;
    newLevelUnlock = GameData::OnGetLevel(0);
    _indexLevelKey = GameSetting::GetKeyUnlock();
    maxLevelUnlockMap = GameSetting::IDWorldMap == 1 ? 90 : 130;
    if (!instance) TakeInstance();
    onClickPlay = false;
    refusedForContent_ = false;
    // Every showing starts with no booster chosen; unlimited ones are chosen again by their tick.
    for (const BoosterRow& row : Rows) *row.chosen = *row.unlimited = false;
    GameSetting::ResetAddScoreBoost();
    _rankCard = ConnectDB::GetCardLevel(GameSetting::Num_Levels, GameSetting::IDWorldMap);
    _rankKey = ConnectDB::GetKeyLevel(GameSetting::Num_Levels, GameSetting::IDWorldMap);
}

void LevelScreen::OnEnable() {
    is_block_click = false;
    // Done at the first enabling only; later showings go on with the count held in the member,
    // which ClickButton raises.
    if (!countRead_) {
        countRead_ = true;
        CountPlayLevel = engine::Prefs::GetInt("CountPlayLevel", 0);
        GameSetting::isFirstTimeLoginGame = false;
        ManageLevel::isBreakLevelDifferentGroup = false;
    }
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    DataManager* data = DataManager::GetInstance();
    const int stars = data ? data->GetLevelStage(GameSetting::IDWorldMap, GameSetting::Num_Levels) : 0;
    _levelStage = stars <= 2 ? stars + 1 : 3;
    newLevelUnlock = GameData::OnGetLevel(0);
    _indexLevelKey = GameSetting::GetKeyUnlock();
    TakeInstance();
    onClickPlay = false;
    // Unlimited boosters count as chosen while their spell runs.
    if (data)
        for (const BoosterRow& row : Rows) {
            // A spell counts as running while at least one whole second is left.
            const bool running = GetTimeCountDown(UnlimitedEnd(data->m_DataCurrency(), row.id)) >= 1;
            // Three cases: a running spell sets both flags, one that has ended clears both, and a
            // booster that was not unlimited keeps whatever choice the player made.
            if (running) *row.chosen = *row.unlimited = true;
            else if (*row.unlimited) *row.chosen = *row.unlimited = false;
            // Booster 1 has this further flag, which CountTimeBoosters clears too when the spell
            // ends.
            if (row.id == 1) GameSetting::isUseBoost1 = running;
        }
    // Hidden only in world 1 up to level 4; OnSettingButtons runs later and may still hide it.
    ShowUpgradeButton(GameSetting::IDWorldMap != 1 || newLevelUnlock > 4);
    // The bonus look stays; the content step puts the level's own title back.
    if (GameSetting::IsBonusLevel) ShowInfoBonusLevel();
    StartRoutine(showRecommendBubble());
    OnSettingButtons();
    ShowContent();
    StartRoutine(CountTimeBoosters());
    // Fills the list that the repeating call below reads, first after 2 seconds and then every 4.
    AddIconBoost();
    InvokeRepeating("AnimiconBoost", [this] { BoosterIconWobble::AnimiconBoost(lstIconBoost); }, 2.f, 4.f);
    InvokeRepeating("AnimRecommend", [this] { AnimRecommend(); }, 2.f, 4.f);
    // The hint asks for an upgrade only when this level needs item levels the player lacks.
    Show(Child(transform(), "Main/BtnUpgrade/ItTime"),
         ConnectDB::CheckShowItTimeToUp(GameSetting::IDRestaurant, GameSetting::Num_Levels, _levelStage) == 1);
    Required<TutorialGate>::Get().CheckUpgradeTutorial();
}

void LevelScreen::OnDisable() {
    // Everything after the base call undoes what OnEnable started; without it a second showing
    // would run two countdowns and leave the old bubble behind.
    SceneSingleton::OnDisable();
    GameSetting::isTapUnlock = false;
    EventDispatcher::Instance().Dispatch<EventName::DestroyHand>();
    StopAllRoutines();
    CancelInvoke();
    // The tween ends before its bubble is destroyed, so it has no chance to move an object that is
    // gone.
    tweenRecomment.Kill();
    if (cloneRecommend) engine::Destroy(cloneRecommend.get());
    cloneRecommend = {};
}

engine::Routine LevelScreen::showRecommendBubble() {
    // By the end of the frame OnEnable has finished drawing the slots the bubble is attached to.
    co_await engine::EndOfFrame();
    const int index = BoosterRecommend::StartScreenSlot(BoosterRecommend::Recommended());
    // A negative index means there is no slot here to recommend, and it must not reach the array
    // access below.
    if (index < 0) co_return;
    if (engine::GameObject* bubble = BoosterRecommend::ShowBubble(RecommentBubble, boosters[static_cast<size_t>(index)].slot.get()))
        cloneRecommend = engine::Handle<engine::GameObject>(bubble);
}

void LevelScreen::AnimRecommend() { BoosterRecommend::Wobble(cloneRecommend.get(), tweenRecomment); }

void LevelScreen::AddIconBoost() {
    // Emptied first, because each enabling fills the list again and the icons would otherwise be
    // in it twice.
    lstIconBoost.clear();
    for (const BoosterSlot& slot : boosters)
        if (slot.view.imgIcon) lstIconBoost.emplace_back(slot.view.imgIcon->gameObject());
}

void LevelScreen::SetTerm(const std::string& term, const char* path, const I18nParams& params) {
    engine::Transform* t = transform()->Find(path);
    if (auto* label = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr) I18nExtension::SetTextI18n(label, term, params);
}

void LevelScreen::SetText(const char* path, const std::string& text) {
    engine::Transform* t = transform()->Find(path);
    if (auto* label = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void LevelScreen::OnclickBtnTutBonusLevel() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // Only Main is hidden. The screen's object stays active, so OnDisable does not run and the
    // countdown goes on behind the popup.
    Show(main_, false);
    if (UIMapHandle::Instance()) EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    if (UIController* ui = UIController::Instance()) ui->InitPopupTutBonusLevel();
}

void LevelScreen::ShowContent() {
    // Level 12 at stage 2 reads "12-2"; an extra level has no stages to show and reads "12".
    const std::string number = isLevelExtra ? std::to_string(GameSetting::Num_Levels)
                                            : std::to_string(GameSetting::Num_Levels) + "-" + std::to_string(_levelStage);
    SetTerm("Level1", "Main/Title", {{"LEVEL", number}});
    GameSetting::NumLastLevelShow = GameSetting::Num_Levels;
    SetTerm(GameSetting::GoalTerm(), "Main/Goal", {{"GOAL", std::to_string(GameSetting::GOAL)}});
    Show(Child(transform(), "Main/ExtraJob"), isLevelExtra);
    LoadTarget();
    OnSetGoalLevel();
    ShowKeyCardMarkers();
    LoadStateRank();
    ShowRankProgress();
    ShowGemReward();
    ShowInfoHardLevel();
    UpdateUIHardLevel();
    ShowBoosters();
    ShowObject();
    ShowInfoSSP();
}

void LevelScreen::ShowObject() {
    GameSetting::ResetAddScoreBoost();
    Show(Child(transform(), "ImgBlack"), true);
    EventDispatcher::Instance().Dispatch<EventName::ShowHand>(1.0f);
}

void LevelScreen::ShowInfo(bool on) { Show(Child(transform(), "Main/Info"), on); }

LevelScreen::BoosterSlot* LevelScreen::SlotOf(int id) {
    for (BoosterSlot& slot : boosters)
        if (slot.id == id) return &slot;
    return nullptr;
}

bool LevelScreen::Chosen(int id) {
    const BoosterRow* row = RowOf(id);
    return row && *row->chosen;
}

// Gives 0 without a data manager or for an id outside the table, which UsingBooster treats as none
// owned.
int LevelScreen::Owned(int id) {
    DataManager* data = DataManager::GetInstance();
    return data && RowOf(id) ? data->m_DataCurrency().GetBoost(TypeOf(id)) : 0;
}

// Runs on showing, after a booster tap and each second from the countdown, so it must be cheap and
// safe to repeat. Unlimited wins over locked, locked over chosen, and the owned count is shown
// only when none of these holds.
void LevelScreen::ShowBoosters() {
    DataManager* data = DataManager::GetInstance();
    for (BoosterSlot& slot : boosters) {
        // Never null here, because Awake took each slot's id from the same table.
        const BoosterRow* row = RowOf(slot.id);
        // An unlimited booster cannot be tapped, so its choice cannot be switched off while the
        // spell runs.
        if (slot.button) slot.button->interactable = !*row->unlimited;
        if (!slot.bound) continue;
        ModelBooster& view = slot.view;
        if (*row->unlimited) {
            // The time left can be -1 when the end time is empty or unreadable; the text below
            // holds it at 0.
            const int left = data ? GetTimeCountDown(UnlimitedEnd(data->m_DataCurrency(), slot.id)) : 0;
            if (view.Textinf) view.Textinf->SetText(ButtonMap::GetTimeStringUIMap(std::max(0, left)));
            view.ShowBoostInf(boosterSprite_);
            if (view.imgIcon) view.imgIcon->gameObject()->SetActive(true);
            continue;
        }
        if (view.objTime) view.objTime->SetActive(false);
        const bool open = GameSetting::Num_Levels >= *row->unlockLevel || GameSetting::HasTutorial(row->tutorial);
        if (!open) view.ShowLockBoost(boosterSprite_);
        else if (*row->chosen) view.ShowUseBoost(boosterSprite_);
        else view.ShowUnlockBoost(boosterSprite_, Owned(slot.id));
    }
}

// Counts in real time, so a changed game time scale does not slow it. The loop has no end of its
// own and runs until OnDisable stops the routines.
engine::Routine LevelScreen::CountTimeBoosters() {
    while (true) {
        co_await engine::WaitRealtime(1.f);
        DataManager* data = DataManager::GetInstance();
        for (const BoosterRow& row : Rows)
            if (*row.unlimited && data && GetTimeCountDown(UnlimitedEnd(data->m_DataCurrency(), row.id)) < 1) {
                *row.chosen = *row.unlimited = false;
                if (row.id == 1) GameSetting::isUseBoost1 = false;
                // Booster 11 also has its stored end time emptied, so from then on it reads as -1.
                if (row.id == 11) data->m_DataCurrency().SetBoost11_Inf("");
            }
        ShowBoosters();
    }
}

// Gives -1 for an empty or unreadable end time, and zero or less once the time is over. Fractions
// are cut off: 0.9 seconds left gives 0, which callers asking for at least 1 take as ended. The
// time compared against comes from TimeUtils.
int LevelScreen::GetTimeCountDown(const std::string& endTime) {
    engine::DateTime end;
    if (endTime.empty() || !GameSetting::TryParseExactFormat(endTime, end)) return -1;
    return static_cast<int>((end - TimeUtils::GetStableServerTime()).TotalSeconds());
}

void LevelScreen::UsingBosster1() { UsingBooster(1); }
void LevelScreen::UsingBosster3() { UsingBooster(3); }
void LevelScreen::UsingBosster6() { UsingBooster(6); }
void LevelScreen::UsingBosster11() { UsingBooster(11); }
void LevelScreen::UsingBosster26() { UsingBooster(26); }

// A tap on a locked booster only explains the lock. On an open one it switches the choice if any
// are owned, clears a choice that has no stock behind it, and otherwise leads to the shop. Only
// the flag changes here; the owned count is not touched.
void LevelScreen::UsingBooster(int id) {
    const BoosterRow* row = RowOf(id);
    if (!row) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    const int reached = GameData::OnGetLevel(0);
    const bool tutorialDone = GameSetting::HasTutorial(row->tutorial);
    // Boosters 11 and 26 open by CheckUnlockLevel or the level reached, the others by their
    // finished tutorial or the level reached.
    const bool locked = (id == 11 || id == 26) ? !GameData::CheckUnlockLevel(*row->unlockLevel) && reached < *row->unlockLevel
                                               : !tutorialDone && reached < *row->unlockLevel;
    if (locked) {
        if (UIController* ui = UIController::Instance(); ui && GameSetting::STATUSGAME == STATUSGAME::SceneMap)
            if (BoosterSlot* slot = SlotOf(id); slot && slot->slot) {
                const int u = *row->unlockLevel;
                const std::string level = std::to_string(u >= 90 ? u - 90 : u) + "-1";
                const std::string world = engine::Localization::GetTranslation(u >= 90 ? "Map6" : "Map5");
                ui->InitPopupWarning(1, slot->slot.get(), engine::Localization::Translate("New_Text_UnlockAt_Boost", {level, world}),
                                     {0, 75, 0}, 1);
            }
        return;
    }
    const int owned = Owned(id);
    if (owned >= 1) *row->chosen = !*row->chosen;
    else if (*row->chosen) *row->chosen = false;
    else {
        // None owned: the shop's booster tab, and back to this screen when it closes.
        Closed();
        // The top bar is preferred when the map has one, and only that way marks the visit as a
        // booster purchase.
        if (TopBarMap* bar = TopBarMap::Instance()) {
            bar->BuyBossterOnLevel();
            GameSetting::isBuyBosster = true;
        } else if (UIController* ui = UIController::Instance()) {
            ui->InitPopupShop(GameSupport::TAB_IAP::BOOST, false, true);
        }
        return;
    }
    ShowBoosters();
}

void LevelScreen::ClickButton() {
    // Stops a double tap from counting and starting the level twice. OnEnable clears the flag for
    // the next showing, and playgamelv clears it when the level does not start.
    if (onClickPlay) return;
    onClickPlay = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    const int restaurant = GameSetting::IDRestaurant;
    // Without the restaurant's content nothing is played: no play is counted, nothing is spent.
    if (!LevelRestaurant::ContentReady(restaurant)) {
        refusedForContent_ = true;
        engine::Log::Warning("LevelScreen: restaurant " + std::to_string(restaurant) +
                             "'s content is not on this machine; level " + std::to_string(GameSetting::Num_Levels) +
                             " is not started");
        // Takes the map to the restaurant's first level. ScrollMap gets a position counted from
        // zero, so a restaurant starting at level 31 gives 30.
        for (const LevelRestaurant::Restaurant& r : LevelRestaurant::OfWorld(GameSetting::IDWorldMap))
            if (r.id == restaurant)
                if (ManageLevel* manager = ManageLevel::Instance()) manager->ScrollMap(r.LevelStart - 1, 0.5f);
        Closed();
        return;
    }
    ++CountPlayLevel;
    DataUtils::SetInt("CountPlayLevel", CountPlayLevel);
    ConnectDB::LoadUnlockFood(restaurant);
    if (DataUtils::HasKey("BurnCondition")) DataUtils::DeleteKey("BurnCondition");
    // The level scene may replace this one as playgamelv loads it: what Play records comes first.
    CheckPlayLevelBegin();
    // Tier_Level counts from 0, while the tracking gets it counted from 1.
    GameSetting::CurrentLevelTracking = GameSetting::SetCurrentLevelTracking(GameSetting::Num_Levels, GameSetting::Tier_Level + 1);
    ByteBrewTracking::TrackLevelStart();
    MyFirebaseTracking::TrackLevelEnd(GameSetting::Num_Levels, GameSetting::Tier_Level + 1, 0, 0);
    playgamelv();
}

// Written only while empty, so the mark is set at the first play in a restaurant and later plays
// leave it alone.
void LevelScreen::CheckPlayLevelBegin() {
    DataManager* data = DataManager::GetInstance();
    if (data && data->GetDataRes(GameSetting::IDRestaurant).PlayLevelBeginRes().empty())
        data->GetDataRes(GameSetting::IDRestaurant).SetPlayLevelBeginRes("ok");
}

void LevelScreen::playgamelv() {
    // The card and the key each belong to one stage of the level; the flags are on only when the
    // stage about to be played is that one.
    GameSetting::isAddCard = _levelStage == _rankCard;
    GameSetting::isAddKey = _levelStage == _rankKey;
    GameSetting::isStartGame = false;
    if (UIMapHandle* map = UIMapHandle::Instance()) map->SetPosMap();
    // An extra level is played as tier 4. Otherwise Tier_Level 0 to 2 becomes 1 to 3, and values
    // outside that range are pulled to the nearest end.
    const int tier = isLevelExtra ? 4 : std::clamp(GameSetting::Tier_Level + 1, 1, 3);
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    // On failure the scene stays, so Play is released again and the screen closes instead of
    // hanging open.
    if (!Required<LevelGate>::Get().StartLevel(GameSetting::IDWorldMap, GameSetting::Num_Levels, tier)) {
        onClickPlay = false;
        Closed();
    }
}

void LevelScreen::clickButtonClose() {
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLvClose();
    GameSetting::IsBonusLevel = false;
    // The screen stays up for another 0.1 seconds. Closed then deactivates the object and
    // OnDisable stops its routines, so no further step should be added after that call.
    StartRoutine(CloseLater());
}

engine::Routine LevelScreen::CloseLater() {
    co_await engine::Wait(0.1f);
    Closed();
}

void LevelScreen::Hide() { HideObject(); }

void LevelScreen::HideObject() {
    // The navigation comes back only in the map scene, since the screen may also be hidden
    // elsewhere.
    if (GameSetting::STATUSGAME == STATUSGAME::SceneMap) EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    gameObject()->SetActive(false);
}

// Beyond hiding, this plays the blue star animation on the button of LevelFindKey, with 0 taken as
// level 1. It is left out outside the map scene, while level 31 is the current one, or without a
// level manager.
void LevelScreen::Closed() {
    HideObject();
    if (GameSetting::STATUSGAME != STATUSGAME::SceneMap || GameSetting::Num_Levels == 31) return;
    ManageLevel* manager = ManageLevel::Instance();
    if (!manager) return;
    const int level = GameSetting::LevelFindKey;
    if (DragSelectLevel* button = manager->Button(level == 0 ? 1 : level)) button->InitStarAnim("Blue", true);
}

void LevelScreen::ShowUpgradeButton(bool show) {
    engine::Transform* upgrade = transform()->Find("Main/BtnUpgrade");
    engine::Transform* play = transform()->Find("Main/BtnPlay");
    engine::RectTransform* playRect = play ? play->AsRect() : nullptr;
    engine::RectTransform* upgradeRect = upgrade ? upgrade->AsRect() : nullptr;
    if (!playRect || !upgradeRect) return;
    upgrade->gameObject()->SetActive(show);
    // Play's own layout is stored once, before the first change. Each call starts from it, so
    // repeated hiding does not widen the button further and showing restores it exactly.
    if (!playLayout_) playLayout_ = {playRect->anchoredPosition(), playRect->sizeDelta()};
    auto [position, size] = *playLayout_;
    if (!show) {
        // Play takes the room of both buttons.
        const float left = position.x - size.x / 2;
        const float right = upgradeRect->anchoredPosition().x + upgradeRect->sizeDelta().x / 2;
        // With Play centred at -100 and 200 wide, and Upgrade at 150 and 200 wide, the edges are
        // -200 and 250, so Play moves to 25 and becomes 450 wide. This needs centred pivots and
        // the same anchors on both buttons.
        position.x = (left + right) / 2;
        size.x = right - left;
    }
    playRect->SetAnchoredPosition(position);
    playRect->SetSizeDelta(size);
}

void LevelScreen::OnSettingButtons() {
    engine::Transform* t = transform()->Find("Main/BtnUpgrade");
    auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // Runs after OnEnable's own choice, so hiding the button here has the last word.
    if (GameData::OnGetLevel(1) <= 4) ShowUpgradeButton(false);
    button->onClick.RemoveAllListeners();
    engine::Handle<LevelScreen> self(this);
    // The listener keeps this value, not the setting, so it has to be bound anew at each showing
    // to follow a change of restaurant.
    const int restaurant = GameSetting::IDRestaurant;
    button->onClick.AddListener([self, restaurant] {
        LevelScreen* screen = self.get();
        if (!screen) return;
        // Restaurant 1 opens its board directly; a later one first has its bundle loaded through
        // CheckLoadBundleRes, and only when its content is ready. In each case the screen hides
        // without the star animation that Closed would add.
        if (restaurant == 1) {
            screen->OnShowUpgradeRes();
        } else if (LevelRestaurant::ContentReady(restaurant)) {
            GameSetting::CheckLoadBundleRes(restaurant);
            screen->OnShowUpgradeRes();
        } else if (ManageLevel* levels = ManageLevel::Instance()) {
            // The board needs the restaurant's content: the map shows where it is fetched.
            const auto row = ResMap::dicRestaurant.find(restaurant);
            if (row != ResMap::dicRestaurant.end()) levels->ScrollMap(row->second.LevelScroll, 0.5f);
        }
        screen->Hide();
    });
}

void LevelScreen::OnShowUpgradeRes() {
    Required<MapUpgradeHooks>::Get().SetUpgradeFromIconMap(false);
    if (UIController* ui = UIController::Instance()) ui->InitPopupUpgrade();
}

// Picks one target level and taps its button on the map. While keys are short at the gate it looks
// for a missing key, otherwise it takes the newest level, and at the map's end it looks for a
// level below three stars.
void LevelScreen::ClickFindKey() {
    clickButtonClose();
    ManageLevel* manager = ManageLevel::Instance();
    DataManager* data = DataManager::GetInstance();
    if (!manager || !data) return;
    const int world = GameSetting::IDWorldMap;
    // A gate needs one key fewer than its number: at unlock level 31, 29 keys are short and 30 are
    // enough.
    const bool short_ = data->GetWorldMapKeys(world) < GameSetting::GetKeyUnlock() - 1;
    const int n = newLevelUnlock, k = _indexLevelKey, m = maxLevelUnlockMap;
    int target = 0;
    if ((n == k || n == m) && short_) {
        // Looks through the ten levels before the gate, 21 to 30 for gate 31, and stops at the
        // first without its key. The lower bound keeps the search from going below level 1.
        for (int level = std::max(1, k - 10); level <= k - 1; ++level)
            if (!GameSetting::CheckKeyDone(world, level)) {
                target = level;
                break;
            }
    } else if (n < m) {
        target = n;
    } else {
        // The search starts at the level on show, or at the map's end when there is none. It goes
        // down to level 1 first and climbs only if nothing was found: from 40 it tries 40 to 1,
        // then 40 to the end.
        const int from = GameSetting::Num_Levels == 0 ? m : GameSetting::Num_Levels;
        for (int level = from; level >= 1 && target == 0; --level)
            if (data->GetLevelStage(world, level) < 3) target = level;
        for (int level = from; level <= m && target == 0; ++level)
            if (data->GetLevelStage(world, level) < 3) target = level;
    }
    // With nothing left to find, the tap only closes the screen.
    if (target == 0) return;
    manager->Scrollmap1(target - 1);
    if (DragSelectLevel* button = manager->Button(target)) button->ClickButton();
}
