/*
 * Records a won level, grants its rewards, plays the animated reward count and closes the screen
 * with the coins and gems flying to the top bar. Awake binds the widgets and fixes the gem reward;
 * OnEnable records the win if that is still to be done, then starts the show. The show is a chain
 * of coroutines that share CurrentCountCoin and CancelShow: items pop in, the dish coins count up,
 * and combos and tips add to the total until EndShow. The continue tap sets CancelShow through
 * FlyCoinGem, which cuts the counting short and runs the closing steps. OnDisable puts the widgets
 * back for the next showing, while the flags that guard against a second grant stay set.
 */
#include "level/flow/GameWin.h"

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/DataAchievement.h"
#include "data/stores/DataCurrency.h"
#include "data/stores/DataRestaurant.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "data/tracking/ByteBrewTracking.h"
#include "level/flow/LevelEndTracking.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/ControlStar.h"
#include "level/flow/GoalController.h"
#include "level/flow/RanDomRewardVideo.h"
#include "level/flow/SetKeyPrefsGameWin.h"
#include "level/flow/StopSoundClock.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "core/util/Required.h"
#include "map/BootScreens.h"
#include "core/ui/UIController.h"
#include "effects/AnimationController.h"
#include "engine/platform/Clock.h"
#include "events/AddScoreFoodFest.h"
#include "events/EventRacingControl.h"
#include "events/PushScoreEvent.h"
#include "features/AddScorePiggy.h"
#include "data/stores/DataEventRacing.h"
#include "data/stores/DataSeasonPass.h"
#include "data/stores/DataSeasonPassKey.h"
#include "map/ManageLevelExtras.h"
#include "map/ManageLevel.h"
#include "map/MiniTopbar.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(GameWin);

namespace {
// The position in this table is the item index shared by Items, txtCountItemTMP, EffectItems,
// isShowItem and the targets in ShowItems. FlyCoinGem also loops over the ranges Coins to Key and
// Card to SeasonPass, so a reordering changes what those loops cover.
constexpr const char* ItemPaths[GameWin::ItemCount] = {"Items/Coins", "Items/Gems", "Items/Card", "Items/Key",
                                                       "Items/SeasonPass", "Items/Tournament", "Items/Race"};
constexpr float CountSeconds = 0.2f;
// Works out to 0.1433 seconds before the first item appears.
constexpr float FirstRevealSeconds = 1.433f / 10;
constexpr float FadeSeconds = 0.5f;
constexpr float GrowSeconds = 0.4f;
constexpr float SettleSeconds = 0.2f;
// Reveal's scale sequence lasts this long, 0.4 + 0.2 = 0.6 seconds. The routines wait for it
// before they start counting, so a change to either part moves the whole show with it.
constexpr float PopInSeconds = GrowSeconds + SettleSeconds;
constexpr float HideSeconds = 0.2f;
// The closing fade's groups, by the design's names; entry 3 goes at once.
constexpr const char* HideGroupPaths[] = {"Panel", "Ribbon", "Title", "Rows"};

void DailyTask(int id) { GameSetting::AddScoreDailyTask(id, 1); }

void Achievement(int type) {
    if (DataManager* data = DataManager::GetInstance()) data->GetDataAchievement().AddScoreAchiment(type, 1);
}

void TrackPopup(bool open) {
    MyFirebaseTracking::TrackShowPopup("GameWin", open ? STATE_POPUP::OPEN : STATE_POPUP::CLOSE);
}

// The reached amount of the level's goal kind against the goal.
std::string GetGoal() {
    int reached = GameSetting::Current_Coins;
    if (GameSetting::Type_Level == 3) reached = GameSetting::Current_Likes;
    else if (GameSetting::Type_Level == 2) reached = GameSetting::Current_Dishes;
    return std::to_string(reached) + "/" + std::to_string(GameSetting::GOAL);
}
// Every particle effect on the object at `path` and below; a missing object leaves the show without them.
GameWin::Effects EffectsAt(engine::Transform* root, const std::string& path) {
    GameWin::Effects out;
    engine::Transform* t = root->Find(path);
    if (!t) {
        engine::Log::Error("GameWin: no effects at " + path + "; the show runs without them");
        return out;
    }
    for (engine::ParticleSystem* p : t->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        out.emplace_back(p);
    return out;
}

// Used for parts the show can do without: a missing object or component is logged and gives an
// empty handle, and Awake goes on. Code that uses such a handle has to test it first, unlike the
// widgets bound with Require.
template <class T> engine::Handle<T> Optional(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    T* found = t ? t->gameObject()->GetComponent<T>() : nullptr;
    if (!found) engine::Log::Error("GameWin: nothing to animate at " + path + "; the show runs without it");
    return engine::Handle<T>(found);
}

void PlayAll(const GameWin::Effects& effects) {
    for (const auto& e : effects)
        if (e) e->Play();
}

// The objects are deactivated as well as stopped, so SEtBackDefaul has to activate them again
// before PlayAll can show them at the next opening.
void StopAndHide(const GameWin::Effects& effects) {
    for (const auto& e : effects) {
        if (!e) continue;
        e->Stop(true);
        e->gameObject()->SetActive(false);
    }
}
}  // namespace

// Binding runs in two rounds, each closed by a bindingFailed check, because the lines after a
// check dereference the buttons bound before it. A failed binding leaves the rest of the setup
// undone, and OnEnable then returns before it records or shows anything.
void GameWin::Awake() {
    imgBlack = engine::Handle<engine::Image>(GetComponent<engine::Image>());
    if (!imgBlack) engine::Log::Error("GameWin: the screen has no backdrop image; it shows undimmed");
    btnTaptpContinue = Require<engine::Button>("BtnContinue");
    txtLevel = Require<engine::Text>("Title");
    // This is the same label as txtCountItemTMP[Coins], since both resolve to "Items/Coins/Count".
    // The dish count, the combos, the tips and the doubling therefore all continue one visible
    // number.
    txtCoinTotal = Require<engine::Text>("Items/Coins/Count");
    // The flight is optional. Without it coinFly_ stays empty and RewardAds counts the total up by
    // itself.
    if (engine::Transform* fly = transform()->Find("CoinFlyX2"))
        coinFly_ = engine::Handle<RanDomRewardVideo>(fly->gameObject()->GetComponent<RanDomRewardVideo>());
    for (int i = 0; i < ItemCount; ++i) {
        Items[i] = engine::Handle<engine::GameObject>(RequireChild(ItemPaths[i]));
        txtCountItemTMP[i] = Require<engine::Text>(std::string(ItemPaths[i]) + "/Count");
    }
    txtCombo_Tips = {engine::Handle<engine::GameObject>(RequireChild("Rows/Combos")),
                     engine::Handle<engine::GameObject>(RequireChild("Rows/Tips"))};
    txtCombo_tipTMP = {Require<engine::Text>("Rows/Combos/Amount"), Require<engine::Text>("Rows/Tips/Amount")};
    if (bindingFailed()) return;
    if (engine::Transform* t = transform()->Find("BtnContinue/Label"))
        I18nExtension::SetTextI18n(t->gameObject()->GetComponent<engine::Text>(), "Continue");
    if (engine::Transform* t = transform()->Find("Rows/Combos/Title"))
        I18nExtension::SetTextI18n(t->gameObject()->GetComponent<engine::Text>(), "Combos");
    if (engine::Transform* t = transform()->Find("Rows/Tips/Title"))
        I18nExtension::SetTextI18n(t->gameObject()->GetComponent<engine::Text>(), "Tips");
    btnTaptpContinue->onClick.AddListener([this] { btnGameWin(); });
    btnAdsX2Coin = Require<engine::Button>("BtnAdsX2Coin");
    imgCoinfly = engine::Handle<engine::GameObject>(RequireChild("Items/Coins/Icon"));
    imgGemfly = engine::Handle<engine::GameObject>(RequireChild("Items/Gems/Icon"));
    imgSSP = Require<engine::Image>("Items/SeasonPass/Icon");
    boostx2 = engine::Handle<engine::GameObject>(RequireChild("Items/Coins/BoostX2"));
    if (bindingFailed()) return;
    btnAdsX2Coin->onClick.AddListener([this] { WatchAdsGamewin(); });
    engine::Transform* root = transform();
    AnimMC = Optional<engine::SkeletonGraphic>(root, "AnimMC");
    AnimStartRuybon = Optional<engine::SkeletonGraphic>(root, "AnimStartRuybon");
    ParStarRange = Optional<engine::ParticleSystem>(root, "ParStarRange");
    EffectStar = EffectsAt(root, "EffectStar");
    EffectCanonPaper = EffectsAt(root, "Confetti");
    // The tournament item gets no effects, so its list stays empty and PlayAll does nothing for
    // it.
    for (int i = 0; i < ItemCount; ++i)
        if (i != Tournament) EffectItems[i] = EffectsAt(root, std::string(ItemPaths[i]) + "/Effects");
    lstLinecoinFly = EffectsAt(root, "Items/Coins/Icon/Trail");
    lstLineGemfly = EffectsAt(root, "Items/Gems/Icon/Trail");
    // A missing group is still pushed, as an empty handle, so the positions keep matching
    // HideGroupPaths. FlyCoinGem relies on that when it takes entry 3 as "Rows".
    for (const char* path : HideGroupPaths) GroupobjHide.push_back(Optional<engine::CanvasGroup>(root, path));
    if (engine::Transform* t = transform()->Find("BtnAdsX2Coin/Label"))
        I18nExtension::SetTextI18n(t->gameObject()->GetComponent<engine::Text>(), "DoubleCoinsAds");
    // Comes last in Awake, ahead of OnEnable and thus of RecordWin, which pays out rewardGem.
    FixRewardGem();
}

// The gem reward is fixed once, when the screen is first built for the level's win.
void GameWin::FixRewardGem() {
    if (rewardFixed_) return;
    rewardFixed_ = true;
    // Fixed before the win is recorded, while the stored stars still tell whether this stage was won.
    rewardGem = GoalController::WinGems();
    // With zero gems the rest follows by itself: RecordWin skips the gem payment, SetShowInfos
    // hides the gem item and FlyRewards leaves out the gem flight. The flag has to be read here
    // because OnDisable clears it.
    if (GameSetting::is_skip_level) rewardGem = 0;
}

void GameWin::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    GameSetting::isOnPause = true;
    StopSoundClock::StopSound();
    if (imgSSP) GameSetting::changeUISSP(imgSSP.get());
    if (isWinRecorded) {
        // Shown again for a win already recorded: the show runs, nothing is granted twice.
        engine::Log::Info("GameWin: the win of level " + std::to_string(GameSetting::Num_Levels) +
                          " is already recorded; showing it again");
    } else {
        // Has to run before StepShowWin: SetData works out _levelStage, which the title, the
        // ribbon's stars and the card and key checks then read.
        RecordWin();
    }
    StepShowWin();
    TrackPopup(true);
    // shownOnce_ is not reset by SEtBackDefaul, so closing and reopening this screen does not send
    // the level-complete tracking again.
    if (!shownOnce_) {
        shownOnce_ = true;
        FirstShowing();
    }
}

void GameWin::FirstShowing() {
    if (GameSetting::isPlayLevelExtra) ClearListLevelExtra();
    GameManage* level = GameManage::Instance();
    ByteBrewTracking::TrackLevelComplete(ByteBrewTracking::Params{
                                    {"Goal", GetGoal()},
                                    {"UsingNMC", std::to_string(level ? level->_countNeedMorCus : 0)},
                                    {"UsingNMT", std::to_string(level ? level->_countNeedMoreTimes : 0)},
                                    {"UsingUIChance", std::to_string(level ? level->_countBoostChance : 0)}});
}

// An extra level's season-pass records end in 4, and the map picks the restaurant a new extra level.
void GameWin::ClearListLevelExtra() {
    // For world 3 and level 12 the key becomes "3_124". It is set before the setters below run, so
    // that they work on the extra level's records.
    DataKey::DataSeasonPassKey::change_key =
        std::to_string(GameSetting::IDWorldMap) + "_" + std::to_string(GameSetting::Num_Levels) + "4";
    if (DataModel* model = DataManager::GetDataModel()) {
        DataSeasonPass& pass = model->dataSeasonPass;
        pass.SetSSP_FIRST_PLAY_LEVEL("");
        pass.SetSSP_LOSE_FIRST("");
        pass.SetSSP_LOSE_SECOND("");
        pass.SetSSP_SECOND_PLAYER_LEVEL("");
        pass.SetSSP_WIN_FIRST("");
        pass.SetSSP_WIN_SECOND("");
    }
    ManageLevelExtras::_idlevelExtraRes.erase(GameSetting::IDRestaurant);
}

// A race that runs undecided counts the win toward the player's goal.
void GameWin::AddScoreRacing() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataEventRacing& race = data->m_DataEventRacing();
    // The race must have been started, not be won yet and still be open for its button; otherwise
    // the win leaves the score alone.
    if (race.start() != 1 || race.isWinRacing() != 0 || !EventRacingControl::CanShowButton()) return;
    race.SetScoreUser(race.scoreUser() + 1);
    GameSetting::isShowRacing = true;
    GameSetting::isEffectKeyCard = true;
    // Runs after the score has been raised, so this win is already part of what is checked.
    EventRacingControl::checkWin();
}

void GameWin::PlayTextDoubleCoins() {
    // After the advertisement the doubled coins are paid already; the flight that ends here only
    // shows them. Paying again would give the level's coins three times.
    if (doubled_) {
        // Starts at the number that stood on the label before the doubling. CurrentCountCoin
        // cannot serve here, because RewardAds has already moved it to the new total.
        if (txtCoinTotal) StartRoutine(CountLabel(txtCoinTotal.get(), shownBeforeDouble_, GameSetting::Current_Coins, ""));
        return;
    }
    GameConstan::AddCoin("GAME_WIN", TYPE_ECONOMY::EARN, "Double_coin", GameSetting::Current_Coins, true, false, 1);
}

void GameWin::RecordWin() {
    // Set before anything is granted, so a second OnEnable takes the other branch even if one of
    // the steps below ends up hiding and showing the screen.
    isWinRecorded = true;
    // First of the steps because it sets _levelStage, which SetKeyPrefs, AddPiggyBankPoint and the
    // daily tasks use. It also reads the stored stage before SetKeyPrefs is handed the new one.
    SetData();
    AddScoreFoodFest::AddScore();
    SetKeyPrefsGameWin::SetKeyPrefs(_levelStage, _maxLevelWorld);
    AddScorePiggy::AddPiggyBankPoint(_levelStage);
    PushScoreEvent::PushScore();
    AddScoreDailyTaskAndAchievement();
    // Clears an expired cooldown now, because X2CoinAllowed later tests just whether the stored
    // time exists and does not look at its age.
    CheckTimeWatchAds();
    doubled_ = false;
    GameConstan::AddCoin("GAME_WIN", TYPE_ECONOMY::EARN, "win level", GameSetting::Current_Coins, true, false, 1);
    if (rewardGem > 0) GameConstan::AddGem("GameWin", TYPE_ECONOMY::EARN, "Bonus_Level", rewardGem, true);
    // The full-star reward is considered only while the restaurant's stored RewardFullStar is
    // empty; a filled entry skips the check altogether.
    if (DataManager* data = DataManager::GetInstance();
        data && data->GetDataRes(GameSetting::IDRestaurant).RewardFullStar().empty())
        RewardFullStarRes();
    AutoShowFirstLevelNextGroup();
    EventDispatcher::Instance().Dispatch<EventName::ShowGameWin>();
    GameSetting::SetlevelKey();
    ++GameSetting::CountWin;
    CaculaterAdsInter();
    ConnectDB::LoadFreeBoostAdsData();
    ++GameSetting::countWinCharacter;
    AddScoreRacing();
}

void GameWin::SetData() {
    // Keeps the number of the level just won. The group check in AutoShowFirstLevelNextGroup and
    // the group update after an advertisement use this copy instead of Num_Levels.
    GameSetting::Num_LevelsTmp = GameSetting::Num_Levels;
    DataManager* data = DataManager::GetInstance();
    const int stored = data ? data->GetLevelStage(GameSetting::IDWorldMap, GameSetting::Num_Levels) : 0;
    // The stage just won is one above the stored one, capped at 3: stored 0 gives 1, stored 2
    // gives 3, and a replay with 3 stored stays at 3.
    _levelStage = stored > 2 ? 3 : stored + 1;
    GameSetting::isShowChane = false;
    GameSetting::isUsedChanceBoost = false;
    // Counts recorded wins toward the rating prompt. checkShowPopUp compares it with Rate_Num when
    // the screen closes and sets it back to 0 once the prompt has had its turn.
    ++GameSetting::_showRate;
    ++GameSetting::_showSP;
    ++GameSetting::_NumberWinAds;
    engine::Prefs::SetInt("_NumberWinAds", GameSetting::_NumberWinAds);
}

void GameWin::AddScoreDailyTaskAndAchievement() {
    if (_levelStage == 3) {
        DailyTask(27);
        GameSetting::isEffect3star = true;
    }
    if (!GameSetting::BurnDaily) DailyTask(8);
    DailyTask(28);
    DailyTask(19);
    // The restaurant's own achievement first, then the world's shared one.
    static constexpr int own[] = {0, 10, 16, 13, 27, 30, 33, 36, 39, 42, 47, 50};
    const int r = GameSetting::IDRestaurant;
    if (r < 1 || r > 11) return;
    Achievement(own[r]);
    if (r >= 5 && r <= 8) Achievement(43);
    if (r >= 9) Achievement(44);
}

// The app-wide controller opens the restaurant's full-star reward once the map is back.
void GameWin::RewardFullStarRes() {
    // Looks at the stars after SetKeyPrefs has run, so the level just won can be the one that
    // completes the restaurant.
    if (!GameSetting::CheckFullStarRes(GameSetting::IDRestaurant)) return;
    if (!Required<BootScreens>::Get().ShowFullStar(GameSetting::IDRestaurant))
        engine::Log::Error("GameWin: no app controller to hand restaurant " + std::to_string(GameSetting::IDRestaurant) +
                           "'s full-star reward to");
}

// A group with every star sends the map on to the next group's first level when it comes back.
void GameWin::AutoShowFirstLevelNextGroup() {
    if (!GameSetting::CheckFullStarGroup(GameSetting::IDWorldMap, GameSetting::Num_LevelsTmp)) return;
    ManageLevel::UserinteractPopupUnlockgroup.clear();
    ManageLevel::isAutoFullStar = true;
    ManageLevel::isBreakLevelDifferentGroup = true;
    if (ManageLevel* list = ManageLevel::Instance()) list->isAutoShowLevel = true;
}

void GameWin::CaculaterAdsInter() {
    DataManager* data = DataManager::GetInstance();
    // The end-of-game advertisement counter grows only for players whose NoAds entry is empty.
    if (data && data->GetDataCurrency().NoAds().empty())
        engine::Prefs::SetInt("MaxAdsEndgameTemp", engine::Prefs::GetInt("MaxAdsEndgameTemp", 0) + 1);
}

namespace {

// Loads the table on first use and returns null when the table or its row 6 is absent, which both
// callers treat as no doubling. The pointer leads into the table itself, so use it at once and do
// not keep it across another load.
const TableFreeBoostAds* DoublingRow() {
    if (!ConnectDB::_tableFreeBoostAds) ConnectDB::LoadFreeBoostAdsData();
    if (!ConnectDB::_tableFreeBoostAds) return nullptr;
    auto it = ConnectDB::_tableFreeBoostAds->find(6);
    return it == ConnectDB::_tableFreeBoostAds->end() ? nullptr : &it->second;
}

}  // namespace

// The cooldown of the last doubling ends on the device's own clock.
void GameWin::CheckTimeWatchAds() {
    const std::string last = engine::Prefs::GetString("ADS_GAMEWIN_TIME_1", "");
    engine::DateTime at;
    const TableFreeBoostAds* row = DoublingRow();
    if (last.empty() || !row || !GameSetting::TryParseExactFormat(last, at)) return;
    // The row's Time is in minutes. With Time 5 and a doubling at 12:00:00 the stored time is
    // removed once the clock is past 12:05:00; exactly at that moment it still stands.
    if (at.AddSeconds(60.0 * row->Time) < engine::Clock::Now()) engine::Prefs::DeleteKey("ADS_GAMEWIN_TIME_1");
}

// Every condition must hold: a table row, the unlock level reached, no double-coin booster in this
// level, no cooldown stored and the level not skipped. The count of doublings taken must also be
// below the row's Quantity, so with Quantity 3 a fourth one is refused. The row is tested first
// because the last line dereferences it.
bool GameWin::X2CoinAllowed(bool skipped) {
    const TableFreeBoostAds* row = DoublingRow();
    if (!row || GameData::OnGetLevel(1) < GameSetting::LEVEL_UNLOCK_X2COIN_GAMEWIN || GameSetting::isDoubleCoin ||
        engine::Prefs::HasKey("ADS_GAMEWIN_TIME_1") || skipped)
        return false;
    return engine::Prefs::GetInt("ADS_GAMEWIN", 0) < row->Quantity;
}

void GameWin::ActivebtnAdsX2Coin() {
    // doubled_ is tested apart from the stored limits, so this win cannot be offered a second
    // doubling even when the cooldown and the quantity would allow one.
    if (btnAdsX2Coin) btnAdsX2Coin->gameObject()->SetActive(!doubled_ && X2CoinAllowed(GameSetting::is_skip_level));
}

void GameWin::WatchAdsGamewin() {
    if (doubled_ || isclick) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    engine::Handle<GameWin> self(this);
    MaxController::Instance()->ShowRewardedVideoFor(
        this,
        [self](bool rewarded) {
            GameWin* screen = self.get();
            // The result arrives later, possibly after the screen has closed. Nothing is paid
            // then, because the reward has to run as a coroutine on an active screen.
            if (!rewarded || !screen->gameObject()->activeInHierarchy()) return;
            GameSetting::SetLevelStartEndGroup(GameSetting::Num_LevelsTmp);
            screen->StartRoutine(screen->RewardAds());
        },
        "GameWin", "AdsGamewin");
}

engine::Routine GameWin::RewardAds() {
    co_await engine::EndOfFrame();
    // Tested again after the wait, since a continue tap or another reward callback may have come
    // in during the same frame. Setting doubled_ right after, with no wait in between, lets just
    // one of several pending routines pay.
    if (doubled_ || isclick) co_return;
    doubled_ = true;
    GameSetting::SetLevelStartEndGroup(GameSetting::Num_LevelsTmp);
    // These two entries are what X2CoinAllowed reads: the time starts the cooldown and the counter
    // uses up one of the allowed doublings.
    engine::Prefs::SetString("ADS_GAMEWIN_TIME_1", GameSetting::ConvertTimeToString(engine::Clock::Now()));
    engine::Prefs::SetInt("ADS_GAMEWIN", engine::Prefs::GetInt("ADS_GAMEWIN", 0) + 1);
    if (btnAdsX2Coin) btnAdsX2Coin->gameObject()->SetActive(false);
    // Paid before the animation starts, so leaving the screen during the flight or the count does
    // not cost the player the coins.
    GameConstan::AddCoin("Gamewin_Ads", TYPE_ECONOMY::EARN, "win level", GameSetting::Current_Coins, true, false, 1);
    GameSetting::CountWin = 0;
    // Taken before the event and before CurrentCountCoin is overwritten, since it is the start of
    // the count. Current_Coins is read afresh after the dispatch, so an amount changed by a
    // listener becomes the count's end.
    const int shown = CurrentCountCoin;
    // Doubling earns the level's coins once more.
    EventDispatcher::Instance().Dispatch<EventName::ScoreEarned>(EarnedScore{.coins = GameSetting::Current_Coins});
    CurrentCountCoin = GameSetting::Current_Coins;
    shownBeforeDouble_ = shown;
    // The coin counter flies onto the total first, when the screen has one; it hands over here.
    if (RanDomRewardVideo* fly = coinFly_.get()) {
        fly->gameObject()->SetActive(true);
        // Ends without counting, so that the label is driven once: PlayTextDoubleCoins starts that
        // count from shownBeforeDouble_.
        co_return;
    }
    co_await CountLabel(txtCoinTotal.get(), shown, GameSetting::Current_Coins, "");
}

void GameWin::StepShowWin() {
    for (auto* anim : {AnimMC.get(), AnimStartRuybon.get()})
        if (anim) anim->Initialize(true);
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack->gameObject(), 0.f);
    if (txtLevel) {
        const std::string level = std::to_string(GameSetting::Num_Levels);
        if (GameSetting::isPlayLevelExtra) I18nExtension::SetTextI18n(txtLevel.get(), "WinTitleExtra", {{"LEVEL", level}});
        else
            I18nExtension::SetTextI18n(txtLevel.get(), "WinTitle",
                                       {{"LEVEL", level}, {"STAGE", std::to_string(_levelStage)}});
        // Shown with the stars, on the next frame.
        txtLevel->gameObject()->SetActive(false);
    }
    // Continue is available from the first frame, so the player can cut the show short. The
    // doubling button waits for EndShow, when the level's own coins have been counted in full.
    if (btnTaptpContinue) btnTaptpContinue->gameObject()->SetActive(true);
    if (btnAdsX2Coin) btnAdsX2Coin->gameObject()->SetActive(false);
    // The ribbon lights as many stars as the stage won.
    if (engine::Transform* ribbon = transform()->Find("Ribbon"))
        if (auto* stars = ribbon->gameObject()->GetComponent<ControlStar>()) stars->numberStar = _levelStage;
    PlayAnim();
}

void GameWin::PlayAnim() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayGameWin();
    // Decides and hides the items before ShowItems starts, because that routine walks through
    // isShowItem.
    SetShowInfos();
    if (AnimStartRuybon) AnimStartRuybon->animationState().SetAnimation(0, "popup win", false);
    if (ParStarRange) ParStarRange->Play();
    timeAnimMC = 0.f;
    if (AnimMC) {
        AnimMC->animationState().SetAnimation(0, "popup win", false);
        // Read after the animation has been set, so it is the length of "popup win". SetLoopAnimMC
        // waits that long before it switches to the looping pose.
        timeAnimMC = AnimMC->AnimationDuration(AnimMC->animationName());
    }
    timeAnimStar = 1.433f;
    StartRoutine(SetLoopAnimMC());
    StartRoutine(ShowItems());
    StartRoutine(ShowEffectStar());
    StartRoutine(ShowCanonPaper());
}

engine::Routine GameWin::SetLoopAnimMC() {
    co_await engine::WaitRealtime(timeAnimMC);
    if (AnimMC) AnimMC->animationState().SetAnimation(0, "popup win_loop", true);
}

engine::Routine GameWin::ShowEffectStar() {
    co_await engine::NextFrame();
    PlayAll(EffectStar);
    // The tap may come before this frame, and btnGameWin has hidden the title by then; without the
    // isclick test it would reappear on a closing screen.
    if (txtLevel && !isclick) txtLevel->gameObject()->SetActive(true);
}

engine::Routine GameWin::ShowCanonPaper() {
    co_await engine::NextFrame();
    PlayAll(EffectCanonPaper);
}

// Builds the list of items from scratch on each showing and hides the widgets, which SEtBackDefaul
// leaves active.
void GameWin::SetShowInfos() {
    isShowItem.fill(false);
    isShowItem[Coins] = true;
    isShowItem[Gems] = rewardGem >= 1;
    if (!GameSetting::isPlayLevelExtra) {
        // Card and key belong to one particular stage of a level. If GetCardLevel gives 2, the
        // card shows when stage 2 has just been won and not at stage 1 or 3. Extra levels skip
        // both checks, so their entries stay false from the fill above.
        isShowItem[Card] = ConnectDB::GetCardLevel(GameSetting::Num_Levels, GameSetting::IDWorldMap) == _levelStage;
        isShowItem[Key] = ConnectDB::GetKeyLevel(GameSetting::Num_Levels, GameSetting::IDWorldMap) == _levelStage;
        if (isShowItem[Card] || isShowItem[Key]) GameSetting::isEffectKeyCard = true;
    }
    isShowItem[SeasonPass] = PointSSPWin >= 1;
    isShowItem[Tournament] = GameSetting::ScorePlus >= 1;
    for (int i = 0; i < ItemCount; ++i) {
        if (Items[i]) Items[i]->SetActive(false);
        if (txtCountItemTMP[i]) txtCountItemTMP[i]->SetText("0");
    }
    for (auto& row : txtCombo_Tips)
        if (row) row->SetActive(false);
}

// An item or row pops in: it fades in while it grows past its size and settles back.
void GameWin::Reveal(engine::GameObject* item) {
    if (!item) return;
    engine::Transform* t = item->transform();
    t->SetLocalScale({0, 0, 1});
    auto* group = item->GetComponent<engine::CanvasGroup>();
    if (group) group->SetAlpha(0.f);
    item->SetActive(true);
    if (group) engine::Tweens::Fade(group, 1.f, FadeSeconds).SetUpdate(true).SetTarget(item);
    engine::Sequence grow = engine::Tweens::NewSequence();
    grow.Append(engine::Tweens::Scale(t, engine::Vec3{1.1f, 1.1f, 1}, GrowSeconds))
        .Append(engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, SettleSeconds));
    grow.SetUpdate(true).SetTarget(item);
}

// An item pops in with its three effects.
void GameWin::RevealItem(int item) {
    Reveal(Items[item].get());
    PlayAll(EffectItems[item]);
}

// Each item reveals when the one before it starts counting; the coins' count starts the rows.
engine::Routine GameWin::ShowItems() {
    co_await engine::WaitRealtime(FirstRevealSeconds);
    // The coins' target is a placeholder, because CountCoinsFromDishes takes over that label. Card
    // and key count to 1.
    const int targets[ItemCount] = {0, rewardGem, 1, 1, PointSSPWin, GameSetting::ScorePlus, 1};
    for (int i = 0; i < ItemCount; ++i) {
        // After the continue tap the items behind the gems are skipped. Coins and gems still
        // appear, because their icons are where the closing flight starts.
        if (!isShowItem[i] || (i > Gems && CancelShow)) continue;
        RevealItem(i);
        co_await engine::WaitRealtime(PopInSeconds);
        if (i == Coins) {
            StartRoutine(CountCoinsFromDishes());
            continue;
        }
        // Started without waiting for it, so the count overlaps the next item's pop-in. With coins
        // and gems shown, coins appear at about 0.14 seconds, and at about 0.74 the coin count and
        // the gem reveal begin together.
        StartRoutine(CountLabel(txtCountItemTMP[i].get(), 0, targets[i], ""));
    }
}

// With the double-coin booster the count stops at half, the x2 badge shows, then it goes on.
engine::Routine GameWin::CountCoinsFromDishes() {
    engine::Text* label = txtCountItemTMP[Coins].get();
    const int dishes = GameSetting::Coin_New_DW;
    if (!GameSetting::isDoubleCoin || !boostx2) {
        co_await CountLabel(label, 0, dishes, "");
    } else {
        // Integer division: 45 coins stop at 22 while the badge shows, and the second count runs
        // from 22 to 45, so the odd coin is not lost.
        co_await CountLabel(label, 0, dishes / 2, "");
        CurrentCountCoin = dishes / 2;
        co_await ShowBoostX2();
        co_await CountLabel(label, dishes / 2, dishes, "");
    }
    // ShowCombos counts on from this value, so it has to be set before that routine starts.
    CurrentCountCoin = dishes;
    CompleteCountPriceFood = true;
    if (!isShowingCombo_Tips) {
        isShowingCombo_Tips = true;
        StartRoutine(ShowCombos());
    }
}

// Child 0 of the badge fades in and out, then child 1 does the same and stays about a second
// longer. The waits add up to 2.2 seconds, during which ShowItems keeps revealing the other items.
// The parts start from alpha 0, which SEtBackDefaul restores.
engine::Routine GameWin::ShowBoostX2() {
    const auto part = [this](int i) -> engine::CanvasGroup* {
        engine::Transform* t = boostx2 ? boostx2->transform()->GetChild(i) : nullptr;
        return t ? t->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
    };
    const auto fade = [](engine::CanvasGroup* g, float to, float seconds) {
        if (g) engine::Tweens::Fade(g, to, seconds).SetUpdate(true).SetEase(engine::Ease::Linear).SetTarget(g->gameObject());
    };
    co_await engine::WaitRealtime(0.1f);
    if (boostx2) boostx2->SetActive(true);
    fade(part(0), 1.f, 0.3f);
    co_await engine::WaitRealtime(0.6f);
    fade(part(0), 0.f, 0.1f);
    co_await engine::WaitRealtime(0.1f);
    fade(part(1), 1.f, 0.3f);
    co_await engine::WaitRealtime(0.3f + 1.f);
    fade(part(1), 0.f, 0.1f);
    co_await engine::WaitRealtime(0.1f);
}

// The combos row, then the tips row once the combos row has popped in; each count adds to the total.
engine::Routine GameWin::ShowCombos() {
    // After an early continue tap the two rows do not open at all. EndShow is then not reached
    // either, as it is called from the end of ShowTips.
    if (CancelShow) co_return;
    const int combos = GameSetting::Coins_Combo;
    Reveal(txtCombo_Tips[0].get());
    if (txtCombo_tipTMP[0]) txtCombo_tipTMP[0]->SetText("+0");
    co_await engine::WaitRealtime(PopInSeconds);
    // Starts the tips row alongside the combos count, so the two rows overlap instead of running
    // one after the other.
    StartRoutine(ShowTips());
    co_await CountLabel(txtCombo_tipTMP[0].get(), 0, combos, "+");
    // The total without the tips, which ShowTips adds afterwards. With 40 dish coins, 10 from
    // combos and 5 from tips, Current_Coins is 55 and the total runs 40 to 50 here, then 50 to 55.
    const int to = GameSetting::Current_Coins - GameSetting::Coins_Tip;
    co_await CountLabel(txtCoinTotal.get(), CurrentCountCoin, to, "");
    // Written after the count has finished. This is the signal ShowTips waits for, so setting it
    // earlier would let two counts write to the same label at once.
    CurrentCountCoin = to;
}

engine::Routine GameWin::ShowTips() {
    const int tips = GameSetting::Coins_Tip;
    Reveal(txtCombo_Tips[1].get());
    if (txtCombo_tipTMP[1]) txtCombo_tipTMP[1]->SetText("+0");
    co_await engine::WaitRealtime(PopInSeconds);
    co_await CountLabel(txtCombo_tipTMP[1].get(), 0, tips, "+");
    // The combos' total count may still be running.
    co_await engine::WaitUntil([this] { return CurrentCountCoin >= GameSetting::Current_Coins - GameSetting::Coins_Tip || CancelShow; });
    co_await CountLabel(txtCoinTotal.get(), CurrentCountCoin, GameSetting::Current_Coins, "");
    CurrentCountCoin = GameSetting::Current_Coins;
    EndShow();
}

void GameWin::EndShow() {
    // Writes the exact amount once more, whatever the counts before it left on the label.
    if (txtCoinTotal) txtCoinTotal->SetText(std::to_string(GameSetting::Current_Coins));
    // After the continue tap the screen is closing: neither button comes back.
    if (!isclick) {
        if (btnTaptpContinue) btnTaptpContinue->gameObject()->SetActive(true);
        ActivebtnAdsX2Coin();
    }
    // The hint hand points at the doubling to players who can take it.
    if (X2CoinAllowed(false)) EventDispatcher::Instance().Dispatch<EventName::DestroyHand>();
    else EventDispatcher::Instance().Dispatch<EventName::ShowHand>(0.5f);
    isShowEnded = true;
}

// Counts a label up on real time, so a paused game still shows its rewards.
engine::Routine GameWin::CountLabel(engine::Text* label, int from, int to, std::string prefix) {
    engine::Handle<engine::Text> shown(label);
    const float start = engine::Time::unscaledTime;
    for (;;) {
        // Progress is capped at 1, and CancelShow makes it 1 at once, so a cut-short count still
        // lands on its end value. From 20 to 50 the label reads 35 at half time; the cast drops
        // fractions on the way, and the last step gives exactly 50.
        const float t = CancelShow ? 1.f : std::min(1.f, (engine::Time::unscaledTime - start) / CountSeconds);
        if (shown) shown->SetText(prefix + std::to_string(from + static_cast<int>((to - from) * t)));
        if (t >= 1.f) co_return;
        co_await engine::NextFrame();
    }
}

void GameWin::btnGameWin() {
    // Takes the first tap only. isclick also keeps EndShow from bringing the buttons back and
    // RewardAds from paying once the screen is closing.
    if (isclick) return;
    if (GameSetting::isPlayLevelExtra) GameSetting::isShowKey = GameSetting::isShowCard = false;
    isclick = true;
    if (txtLevel) txtLevel->gameObject()->SetActive(false);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    // The boosters last for one level, so their flags are cleared on the way out. By now
    // CountCoinsFromDishes has had its use of isDoubleCoin or is being cut short.
    GameSetting::isNofire = GameSetting::isDoubleCoin = GameSetting::isUsingFaskcook = false;
    GameSetting::useBoost11 = GameSetting::useBoost26 = false;
    if (btnTaptpContinue) btnTaptpContinue->gameObject()->SetActive(false);
    if (btnAdsX2Coin) btnAdsX2Coin->gameObject()->SetActive(false);
    GameSetting::ResetAddScoreBoost();
    StartRoutine(FlyCoinGem());
    LevelEndTracking::Track(1, GameSetting::Current_Coins);
}

// Closes the screen by the same steps as a tap, but without setting isclick, changing the booster
// flags or tracking the level's end.
void GameWin::HideGamewin() { StartRoutine(FlyCoinGem()); }

engine::Routine GameWin::FlyCoinGem() {
    // Set before the first wait, so the running counts jump to their end values while the top bar
    // opens.
    CancelShow = true;
    const bool gems = isShowItem[Gems];
    // The mini top bar starts from the balances before this win and counts up as the rewards land.
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onShow(true, gems, false, false);
    else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, gems, false, false);
    // Looked up a second time, so that a bar which InitMiniTopbar brings up also receives its
    // starting numbers.
    if (MiniTopbar* bar = MiniTopbar::Instance())
        bar->SetCurrentCoinGemBoost(GameConstan::GetCoin(false, GameSetting::IDWorldMap) - GameSetting::Current_Coins,
                                    gems ? GameConstan::GetGem() - rewardGem : 0, 0, 0);
    co_await engine::WaitRealtime(0.3f);
    // Runs alongside this routine: its 0.5 second delay matches the wait below, so the groups fade
    // as the counts and items start to shrink.
    StartRoutine(HideItem(0.5f));
    FadeOutSkeleton(AnimStartRuybon.get());
    FadeOutSkeleton(AnimMC.get());
    if (GroupobjHide.size() > 3 && GroupobjHide[3]) GroupobjHide[3]->gameObject()->SetActive(false);
    StopAndHide(EffectStar);
    for (const Effects& effects : EffectItems) StopAndHide(effects);
    co_await engine::WaitRealtime(0.5f);
    // For coins and gems just the numbers shrink. Their items stay in place because the flight
    // starts from the icons inside them.
    for (int i = Coins; i <= Key; ++i) ShrinkAway(txtCountItemTMP[i] ? txtCountItemTMP[i]->gameObject() : nullptr);
    for (int i = Card; i <= SeasonPass; ++i) ShrinkAway(Items[i].get());
    if (!GameSetting::is_skip_level) FlyRewards();
    // FlyRewards hides this icon as well, but it does not run for a skipped level.
    if (imgCoinfly) imgCoinfly->SetActive(false);
    // Leaves time for the flight to land before the bar hides. A skipped level has no flight and
    // waits 0.5 seconds, which makes the closing about 1.8 seconds long in total instead of 3.7.
    co_await engine::WaitRealtime(GameSetting::is_skip_level ? 0.5f : 2.4f);
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(false);
    // The screen switches itself off half a second later, while checkShowPopUp goes ahead at once.
    // The handle is passed as a parameter because a coroutine keeps its parameters in its own
    // frame; a capture would live in the temporary lambda, which is gone by the first resume.
    StartRoutine([](engine::Handle<GameWin> self) -> engine::Routine {
        co_await engine::WaitRealtime(0.5f);
        if (self) self->gameObject()->SetActive(false);
    }(engine::Handle<GameWin>(this)));
    checkShowPopUp();
}

engine::Routine GameWin::HideItem(float delay) {
    co_await engine::WaitRealtime(delay);
    for (const auto& group : GroupobjHide)
        if (group) engine::Tweens::Fade(group.get(), 0.f, HideSeconds).SetUpdate(true).SetTarget(group->gameObject());
}

void GameWin::FadeOutSkeleton(engine::SkeletonGraphic* anim) {
    if (!anim) return;
    // The handle lets the completion callback find out whether the object still exists. The tween
    // targets the game object, not the skeleton component, so the Kill in SEtBackDefaul reaches
    // it.
    engine::Handle<engine::GameObject> go(anim->gameObject());
    engine::Tweens::Fade(anim, 0.f, HideSeconds).SetUpdate(true).SetTarget(go.get()).OnComplete([go] {
        if (go) go->SetActive(false);
    });
}

void GameWin::ShrinkAway(engine::GameObject* go) {
    if (!go) return;
    engine::Handle<engine::GameObject> shrinking(go);
    // Scales x and y to zero and keeps z at 1, the same flat scale Reveal starts from. The object
    // is deactivated at the end and restored by SEtBackDefaul.
    engine::Tweens::Scale(go->transform(), engine::Vec3{0, 0, 1}, HideSeconds).SetUpdate(true).SetTarget(go).OnComplete(
        [shrinking] {
            if (shrinking) shrinking->SetActive(false);
        });
}

// The coins, and the gems when won, fly from their items to the mini top bar; the icons that stood for
// them are hidden as they leave.
void GameWin::FlyRewards() {
    // Describes one flight: the icon it leaves from, what it carries, and the event and sound for
    // its landing. A null icon means that this reward does not fly, which is how a win without
    // gems skips the second entry.
    struct Flight {
        engine::GameObject* from;
        REWARD_TYPE kind;
        int value;
        void (*landed)();
        void (AudioManage::*sound)();
    };
    const Flight flights[] = {{imgCoinfly.get(), REWARD_TYPE::Coins, GameSetting::Current_Coins,
                               [] { EventDispatcher::Instance().Dispatch<EventName::AnimCoinTopbar>(); },
                               &AudioManage::PlayRunCoin},
                              {isShowItem[Gems] ? imgGemfly.get() : nullptr, REWARD_TYPE::Gems, rewardGem,
                               [] { EventDispatcher::Instance().Dispatch<EventName::AnimGemTopbar>(); }, &AudioManage::PlayRunGem}};
    for (const Flight& f : flights) {
        if (!f.from) continue;
        auto* image = f.from->GetComponent<engine::Image>();
        // Copied out because the landing callback runs after this method has returned, when the
        // flights array and the reference into it no longer exist.
        const auto landed = f.landed;
        const auto sound = f.sound;
        AnimationController::Move(image ? image->sprite() : std::string(), GameSetting::GetSize(f.kind, f.from),
                                  GameSetting::GetColor(f.kind), f.from->transform()->position(),
                                  GameSetting::GetPosEnd(f.kind),
                                  AnimationController::GiftMoveType::Multi_Bezier_Double,
                                  [landed, sound] {
                                      if (AudioManage* audio = AudioManage::instance.get()) (audio->*sound)();
                                      if (MiniTopbar* bar = MiniTopbar::Instance()) bar->UpdateTopbar(true, true, true, true);
                                      landed();
                                  },
                                  f.value);
        // Hidden only after its sprite, size and position have been handed to the animation.
        f.from->SetActive(false);
    }
}

void GameWin::checkShowPopUp() {
    UIGameplayManager* ui = UIGameplayManager::Instance();
    if (!ui) return;
    const int unlocked = GameData::OnGetLevel(0);
    // Rate_Num is tested before the modulo, which would divide by zero otherwise. With Rate_Num 3
    // the third win counted since the last reset is due, provided there is a connection and the
    // player is past the unlock level.
    const bool rateDue = GameSetting::_showRate >= 1 && GameSetting::Rate_Num > 0 &&
                         GameSetting::_showRate % GameSetting::Rate_Num == 0 && GameConstan::HasInternet() &&
                         unlocked > GameSetting::LEVEL_UNLOCK_RATE;
    // Being exactly at the unlock level leads to the rating step even when the counter is not due.
    // Any other undue case leaves the counter as it is, so the wins keep adding up.
    if (!rateDue && unlocked != GameSetting::LEVEL_UNLOCK_RATE) {
        ui->CheckShowWelcomePack();
        return;
    }
    // A stored "Rate" entry means the prompt is not shown again; the player goes straight on to
    // the map check.
    if (engine::Prefs::HasKey("Rate")) ui->CheckBackMap();
    else ui->onShowRate();
    GameSetting::_showRate = 0;
}

void GameWin::OnDisable() {
    SceneSingleton::OnDisable();
    EventDispatcher::Instance().Dispatch<EventName::ChangeActiveCoomingSoon>();
    GameSetting::isOnPause = false;
    // Done while closing, so the next OnEnable finds the widgets in their starting state before
    // StepShowWin arranges them.
    SEtBackDefaul();
    // Cleared here and not earlier, since FlyCoinGem and ActivebtnAdsX2Coin still read it while
    // the screen is open.
    GameSetting::is_skip_level = false;
    TrackPopup(false);
}

void GameWin::OnDestroy() {
    SceneSingleton::OnDestroy();
    GameSetting::isOnPause = false;
}

// Resets the state of one showing. isWinRecorded, shownOnce_, rewardFixed_ and doubled_ are left
// alone on purpose: they belong to the win, and clearing them would let a reopened screen grant or
// track it again.
void GameWin::SEtBackDefaul() {
    isclick = CancelShow = isShowEnded = CompleteCountPriceFood = isShowingCombo_Tips = false;
    CurrentCountCoin = 0;
    const auto restore = [](engine::GameObject* go) {
        if (!go) return;
        // Tweens are killed before the values are written; one still running would go on changing
        // the scale or alpha afterwards.
        engine::Tweens::Kill(go);
        go->transform()->SetLocalScale({1, 1, 1});
        if (auto* group = go->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.f);
        go->SetActive(true);
    };
    for (int i = 0; i < ItemCount; ++i) {
        // Items that were not won are activated here too. That is harmless because SetShowInfos
        // hides every item before the next show picks its own.
        restore(Items[i].get());
        if (!txtCountItemTMP[i]) continue;
        engine::GameObject* count = txtCountItemTMP[i]->gameObject();
        engine::Tweens::Kill(count);
        count->transform()->SetLocalScale({1, 1, 1});
        count->SetActive(true);
        txtCountItemTMP[i]->SetText("0");
    }
    for (engine::GameObject* icon : {imgCoinfly.get(), imgGemfly.get()}) {
        if (!icon) continue;
        icon->transform()->SetLocalScale({1, 1, 1});
        icon->SetActive(true);
    }
    for (int r = 0; r < 2; ++r) {
        restore(txtCombo_Tips[r].get());
        if (txtCombo_tipTMP[r]) txtCombo_tipTMP[r]->SetText("0");
    }
    for (auto* anim : {AnimMC.get(), AnimStartRuybon.get()}) {
        if (!anim) continue;
        engine::Tweens::Kill(anim->gameObject());
        anim->SetColorAlpha(1.f);
        anim->gameObject()->SetActive(true);
    }
    // The group hidden at once comes back with the others, or the next showing would lack it.
    for (const auto& group : GroupobjHide) {
        if (!group) continue;
        engine::Tweens::Kill(group->gameObject());
        group->SetAlpha(1.f);
        group->gameObject()->SetActive(true);
    }
    for (const Effects* list : {&EffectStar, &EffectCanonPaper})
        for (const auto& e : *list)
            if (e) e->gameObject()->SetActive(true);
    for (const Effects& effects : EffectItems)
        for (const auto& e : effects)
            if (e) e->gameObject()->SetActive(true);
    // The trails go the other way from the effects above: their resting state is hidden.
    for (const Effects* list : {&lstLinecoinFly, &lstLineGemfly})
        for (const auto& e : *list)
            if (e) e->gameObject()->SetActive(false);
    if (boostx2) {
        for (int i = 0; i < boostx2->transform()->childCount(); ++i) {
            engine::GameObject* part = boostx2->transform()->GetChild(i)->gameObject();
            engine::Tweens::Kill(part);
            // Back to transparent, so that ShowBoostX2 fades the parts in from nothing the next
            // time.
            if (auto* group = part->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0.f);
        }
        boostx2->SetActive(false);
    }
}
