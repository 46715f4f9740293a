// The one popup the map opens by itself at the end of its start-up chain.
#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "core/util/Required.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataModel.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "data/stores/DataEventRacing.h"
#include "data/stores/PointSeasonPass.h"
#include "effects/BoxReward2020.h"
#include "effects/FeaturePopupState.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "effects/WelcomeBack.h"
#include "map/FullStar.h"
#include "map/ManageLevel.h"
#include "data/database/MapData.h"
#include "map/MapHooks.h"
#include "map/UIMapHandle.h"

namespace {

// Asks a fixed list of candidates in turn and stops at the first that claims the map: the
// welcome-back gift, a world not yet opened, the no-ads offer, the daily bonus, sales, events, the
// piggy bank, and last the level screen. InitAutoShowPopup drives this, and the helpers it asks
// answer true when they claimed the turn. Their conditions live in saved keys, GameSetting flags
// and the stores, and many are used up as a popup opens, so asking a helper has effects. What must
// wait for the screen runs on as a routine after the decision.
constexpr const char* WelcomeBackKey = "TIMEWELCOMEBACK_1";

int Level() { return GameData::OnGetLevel(1); }

std::string NowText() { return GameSetting::ConvertTimeToString(engine::Clock::UtcNow()); }

// Absent, empty and unparsable texts are all "no time".
bool ReadTime(std::string_view key, engine::DateTime& out) {
    if (!DataUtils::HasKey(key)) return false;
    return GameSetting::TryParseExactFormat(DataUtils::GetString(key, ""), out);
}

// Strictly later, and false when the key holds no readable time, so an event or offer without a
// stored end counts as over.
bool Later(std::string_view key, engine::DateTime than) {
    engine::DateTime t;
    return ReadTime(key, t) && t > than;
}

// Gives the reward at once; the box that opens later only displays it. A type without a branch
// here gives nothing, so this chain and Grants have to list the same types.
void GrantWelcomeBack(int type, int quantity) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    if (type == static_cast<int>(REWARD_TYPE::HeartIntiny)) {
        GameConstan::AddInfinityHeart(quantity);
    } else if (type == 1 || (type >= 3 && type <= 11)) {
        // Booster rewards sit one above their BOOST_TYPE value: type 1 adds booster 0 and type 11
        // adds booster 10. Type 2 is left out of the condition and so adds no booster.
        data->m_DataCurrency().AddBooster(static_cast<BOOST_TYPE>(type - 1), quantity, "WelcomeBack", "WelcomeBack");
    } else if (type == static_cast<int>(REWARD_TYPE::Heart)) {
        GameConstan::AddHeart(quantity);
    } else if (type == static_cast<int>(REWARD_TYPE::Coins)) {
        GameConstan::AddCoin("WelcomeBack", TYPE_ECONOMY::EARN, "Reward_WelcomeBack", quantity);
    } else if (type == static_cast<int>(REWARD_TYPE::Gems)) {
        GameConstan::AddGem("WelcomeBack", TYPE_ECONOMY::EARN, "Reward_WelcomeBack", quantity);
    } else if (type >= static_cast<int>(REWARD_TYPE::SupperCook_Inf) && type <= static_cast<int>(REWARD_TYPE::HelpingHand_Inf)) {
        data->m_DataCurrency().AddBoostInfi(static_cast<REWARD_TYPE>(type), quantity, "WelcomeBack", "WelcomeBack");
    }
}

// The types GrantWelcomeBack can pay out. A type admitted here without a branch there would appear
// in the box although the player received nothing. Types 2 and 12 and the -1 of a row without a
// type are turned away.
bool Grants(int type) {
    return type == 0 || type == 1 || (type >= 3 && type <= 11) || type == 13 || type == 14 || type == 15 ||
           (type >= 28 && type <= 32);
}

}  // namespace

// The order of the checks is the priority of the popups, and each return ends the turn so that two
// cannot open together. The name is cleared first, so an early return without a choice leaves it
// empty.
void UIMapHandle::InitAutoShowPopup() {
    lastAutoPopup_.clear();
    UIController* ui = UIController::Instance();
    DataManager* data = DataManager::GetInstance();
    if (!ui || !data) return;
    // The player got there first: what they opened keeps the screen and their taps.
    if (ScreenOpenOverMap()) {
        engine::Log::Info("Map: a screen is open, so no popup opens by itself over it");
        return;
    }
    if (SetTimeWelcomeback()) {
        lastAutoPopup_ = "WelcomeBack";
        return;
    }
    // In a world whose first restaurant is still locked, no offer or event is considered. The
    // choice is recorded as the level screen and a temporary level of 0 is raised to 1, but
    // waitShowLevelScene is not started on this path.
    if (GameSetting::IDWorldMap != 1) {
        auto row = MapData::map.find(GameSetting::IDWorldMap);
        if (row != MapData::map.end() && data->GetDataRes(row->second.ResStart).UnlockRes().empty()) {
            if (GameSetting::Num_LevelsTmp == 0) GameSetting::Num_LevelsTmp = 1;
            lastAutoPopup_ = "LevelScreen";
            return;
        }
    }
    const int level = Level();
    const int noAdsLevel = ConnectDB::_objIAP.LevelUnlock;
    if (level < noAdsLevel) GameSetting::showNoAds = false;
    // The count is raised before the popup opens and is tested here, so the offer is not repeated
    // while it stays above 0. Any stored no-ads purchase rules it out.
    if (level >= noAdsLevel && data->m_DataCurrency().NoAds().empty() && GameSetting::showNoAds &&
        GameSetting::NoAdsCount == 0) {
        GameSetting::NoAdsCount = 1;
        ui->InitNoAdsIAP();
        lastAutoPopup_ = "NoAdsIAP";
        return;
    }
    // An empty login time means that no bonus has been recorded yet; otherwise the hook has to
    // report at least 1.
    if (level >= GameSetting::LEVEL_UNLOCK_DAILYBONUS &&
        (data->m_DataCurrency().TimeLoginGame().empty() || CheckTimeLogin() >= 1)) {
        // A daily bonus that is already open is not opened a second time, but it still takes the
        // turn and keeps the later popups away.
        if (!Required<FeaturePopupState>::Get().DailyBonusOpen()) ui->InitDailyBonus();
        lastAutoPopup_ = "DailyBonus";
        return;
    }
    // The short circuit matters: these checks write keys and flags when they open something, so
    // the ones after the first true must not run, or they would use up their own showing.
    if (CheckInitIAP() || CheckInitEvent() || CheckInitEventRacing() || CheckInitPiggy()) return;
    // The first login ends here once, with no level screen and an empty lastAutoPopup_. The flag
    // is dropped so that the next call goes on.
    if (GameSetting::isFirstTimeLoginGame) {
        GameSetting::isFirstTimeLoginGame = false;
        return;
    }
    // The achievement notice may come up beside the level screen. It is not a choice of its own,
    // so lastAutoPopup_ does not mention it.
    if (!isShowAchie) CheckShowAchievement();
    lastAutoPopup_ = "LevelScreen";
    StartRoutine(waitShowLevelScene());
}

// True when the player was away for at least 96 hours and the gift routine was started. The first
// call ever only stores the time, since there is no absence to measure yet.
bool UIMapHandle::SetTimeWelcomeback() {
    if (!DataUtils::HasKey(WelcomeBackKey)) {
        DataUtils::SetString(WelcomeBackKey, NowText());
        return false;
    }
    engine::DateTime last;
    if (!GameSetting::TryParseExactFormat(DataUtils::GetString(WelcomeBackKey, ""), last)) return false;
    // An absence is a span of time, not a difference of calendar fields.
    if (engine::Clock::UtcNow() - last < engine::TimeSpan::FromHours(96)) {
        DataUtils::SetString(WelcomeBackKey, NowText());
        return false;
    }
    const nlohmann::json table = ConnectDB::LoadTable("WelcomeBack");
    std::vector<std::pair<REWARD_TYPE, int>> rewards;
    if (table.is_array() && !table.empty()) {
        // Every row may be drawn; the last one is a reward like the others.
        const auto& row = table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
        const int type = row.value("Type", -1);
        const int quantity = row.value("Quantity", 0);
        // Only a reward that was really granted goes into the list. A row with an unknown type or
        // a quantity of 0 leaves it empty, and the box still opens.
        if (Grants(type) && quantity > 0) {
            GrantWelcomeBack(type, quantity);
            rewards.emplace_back(static_cast<REWARD_TYPE>(type), quantity);
        }
    } else {
        engine::Log::Warning("UIMapHandle: the game database's \"WelcomeBack\" table has no rows; the gift is empty");
    }
    StartRoutine(CreateBoxWCB(std::move(rewards)));
    // The stamp is renewed as soon as the gift is given and does not wait for the box, so a box
    // that is held up cannot lead to a second gift.
    DataUtils::SetString(WelcomeBackKey, NowText());
    return true;
}

// Takes the rewards by value because the routine outlives SetTimeWelcomeback, whose own vector is
// gone by the time the waits end.
engine::Routine UIMapHandle::CreateBoxWCB(std::vector<std::pair<REWARD_TYPE, int>> Rewards) {
    // After an update the thank-you popup comes first, and the box waits until it is gone.
    const std::string version = engine::Application::version();
    if (GameConstan::compareString(DataUtils::GetString("ThanksVersion", version), version) &&
        version != DataUtils::GetString("ThanksVersion", "0")) {
        // Two waits are needed. Before the thank-you popup has opened, PopupOpen alone would
        // answer false and let the box through too early; the stored version has to match first.
        co_await engine::WaitUntil([version] { return DataUtils::GetString("ThanksVersion", "") == version; });
        co_await engine::WaitUntil([] { return !PopupOpen("ThankUpdate"); });
    }
    // The gift is already in the stores; its box waits for a screen the player opened meanwhile.
    co_await engine::WaitUntil([] { return !ScreenOpenOverMap(); });
    UIController* ui = UIController::Instance();
    if (!ui) co_return;
    ui->InitWelcomeBack();
    // The items can be added only once the popup exists. The second condition ends the wait when
    // the UI controller goes away, which would otherwise leave the routine waiting for a popup
    // that nobody opens.
    co_await engine::WaitUntil([] { return WelcomeBack::instance() != nullptr || !UIController::Instance(); });
    if (!BoxReward2020::AddItems(Rewards)) engine::Log::Warning("UIMapHandle: no welcome-back box opened; its gift was given unseen");
    Rewards.clear();
}

int UIMapHandle::CheckTimeLogin() { return Required<MapFeatureHooks>::Get().CheckTimeLogin(); }

// Tries the great deal, then the feature pack, then the season pass, and opens at most one. A
// great deal that is missing, locked by level or run out falls through to the next offer.
bool UIMapHandle::CheckInitIAP() {
    UIController* ui = UIController::Instance();
    DataManager* data = DataManager::GetInstance();
    if (!ui || !data) return false;
    const engine::DateTime now = engine::Clock::UtcNow();
    DataGreat& great = data->m_DataGreatDeal();
    // The deal opens while GreatDeal is 0, or one extra time while GreatDealLose is 1. Opening it
    // uses up whichever of the two applied, with the extra showing taken first.
    if ((GameSetting::GreatDeal == 0 || DataUtils::GetInt("GreatDealLose", 0) == 1) && great.ID() <= 3) {
        // A player who has already bought something skips step 1 and starts at step 2; step 3 is
        // left as it is.
        if (data->m_DataCurrency().TotalPurchases() > 0 && great.ID() <= 2) great.SetID(2);
        auto row = ConnectDB::_dicGreatData.find(great.ID());
        if (row == ConnectDB::_dicGreatData.end()) {
            // A step without a row has no deal to show; the feature pack is considered instead.
            engine::Log::Warning("UIMapHandle: the great-deal table has no row " + std::to_string(great.ID()));
        } else {
            greatDealData = row->first;
            GameSetting::levelShowGreat = row->second.LevelShow;
            if (Level() >= row->second.LevelShow) {
                // The countdown starts when the deal first becomes available and is stored as an
                // end time, so it goes on running while the game is closed.
                if (great.CountTime().empty())
                    great.SetCountTime(GameSetting::ConvertTimeToString(now.AddHours(row->second.TimeCountDown)));
                engine::DateTime end;
                if (GameSetting::TryParseExactFormat(great.CountTime(), end)) {
                    bool open = true;
                    // An expired step moves on by one and gets a new countdown of its own length.
                    // However long ago step 1 ended, this call goes to step 2 and not further.
                    if (end <= now) {
                        // Rows past the last step are the cheaper packs beside steps 1 and 2.
                        auto next = great.ID() + 1 > Required<MapShopHooks>::Get().GreatDealLastStep() ? ConnectDB::_dicGreatData.end()
                                                                            : ConnectDB::_dicGreatData.find(great.ID() + 1);
                        if (next == ConnectDB::_dicGreatData.end()) {
                            open = false;  // the last deal has run out; nothing follows it
                        } else {
                            great.SetID(great.ID() + 1);
                            greatDealData = next->first;
                            great.SetCountTime(GameSetting::ConvertTimeToString(now.AddHours(next->second.TimeCountDown)));
                        }
                    }
                    if (open) {
                        ui->InitGreatDeal();
                        GameSetting::trackingGreat = "AutoShow";
                        if (DataUtils::GetInt("GreatDealLose", 0) == 1) DataUtils::SetInt("GreatDealLose", 2);
                        else GameSetting::GreatDeal = 1;
                        lastAutoPopup_ = "GreatDeal";
                        return true;
                    }
                }
            }
        }
    }
    if (GameSetting::FeaturePack == 0) {
        // Every feature pack bought: this check opens nothing more, not even the season pass.
        if (DataUtils::HasKey("FeaturePackBuy3")) return false;
        if (!DataUtils::HasKey("IDPack")) DataUtils::SetInt("IDPack", 1);
        auto row = ConnectDB::_dicFeatureData.find(DataUtils::GetInt("IDPack", 1));
        if (row != ConnectDB::_dicFeatureData.end() && Level() >= row->second.LevelUnlock) {
            featureData = row->first;
            if (!DataUtils::HasKey("COUNT_DOWN_TIME"))
                DataUtils::SetString("COUNT_DOWN_TIME", GameSetting::ConvertTimeToString(now.AddHours(row->second.TimeCountDown)));
            engine::DateTime end;
            if (ReadTime("COUNT_DOWN_TIME", end)) {
                // An expired pack is replaced and its countdown restarted before the popup opens.
                // In the plain case the id rises by one and stops at 3, so pack 2 becomes 3 and
                // pack 3 starts again. With IAP_New the spending segment picks the id, and an
                // unknown segment keeps the present one.
                if (end <= now) {
                    int id = DataUtils::GetInt("IDPack", 1);
                    if (GameSetting::IAP_New == 1) {
                        const std::string segment = data->m_DataCurrency().TypeUserIAP();
                        if (segment == "Minnow") id = 1;
                        else if (segment == "Dolphine") id = 2;
                        else if (segment == "Whale") id = 3;
                    } else {
                        id = std::min(id + 1, 3);
                    }
                    DataUtils::SetInt("IDPack", id);
                    auto next = ConnectDB::_dicFeatureData.find(id);
                    const int hours = next != ConnectDB::_dicFeatureData.end() ? next->second.TimeCountDown : 0;
                    featureData = id;
                    DataUtils::SetString("COUNT_DOWN_TIME", GameSetting::ConvertTimeToString(now.AddHours(hours)));
                }
                ui->InitFeaturePack();
                GameSetting::FeaturePack = 1;
                lastAutoPopup_ = "FeaturePack";
                return true;
            }
        } else if (row == ConnectDB::_dicFeatureData.end()) {
            engine::Log::Warning("UIMapHandle: the feature-pack table has no row " +
                                 std::to_string(DataUtils::GetInt("IDPack", 1)));
        }
    }
    // A season level rise waits to be shown on the season screen.
    if (PointSeasonPass::isUnlockNextLevel && GameData::OnGetLevel(1) >= GameSetting::LEVEL_UNLOCK_SSP &&
        !FullStar::Instance()) {
        ui->InitSSP();
        lastAutoPopup_ = "SeasonPass";
        return true;
    }
    return false;
}

// Three reasons open the festival, tried in order: its first announcement from level 25, a pending
// OpenGame while the third claim is still 0, and a newly reached score milestone. Nothing opens
// once the end time has passed.
bool UIMapHandle::CheckInitEvent() {
    // Clears the flag up to level 24, so the second reason below cannot apply before level 25.
    if (Level() <= 24) GameSetting::OpenGame = false;
    const engine::DateTime now = engine::Clock::UtcNow();
    if (!Later("TIME_END_FOODFEST", now) || GameSetting::OpenFoodFest == 0) return false;
    DataModel* model = DataManager::GetDataModel();
    if (!model) return false;
    bool open = false;
    if (!DataUtils::HasKey("ShowFoodFest") && Level() >= 25) {
        DataUtils::SetString("ShowFoodFest", "ok");
        open = true;
    } else if (GameSetting::OpenGame && model->common.KeyClaimFoodFest3() == 0) {
        GameSetting::OpenGame = false;
        open = true;
    } else {
        const int score = model->common.ScoreFoodFest();
        const int shown = DataUtils::GetInt("SHOW_FOODFEST", 0);
        const auto& fest = ConnectDB::FoodFestData;
        // One milestone per call, lowest first. With points 10, 20 and 30, a score of 35 and
        // nothing shown, this call stores 1, the next 2 and the one after 3; then no branch
        // matches any more.
        int milestone = 0;
        if (score >= fest.Point1 && shown <= 0) milestone = 1;
        else if (score >= fest.Point2 && shown <= 1) milestone = 2;
        else if (score >= fest.Point3 && shown <= 2) milestone = 3;
        if (milestone > 0) {
            DataUtils::SetInt("SHOW_FOODFEST", milestone);
            open = true;
        }
    }
    if (!open) return false;
    if (UIController* ui = UIController::Instance()) ui->InitFoodFest();
    lastAutoPopup_ = "FoodFest";
    return true;
}

// Before the race has started, the info popup opens once while isShowRacingInfo stays set. After
// the start, only a positive isWinRacing opens the race screen. A rank past 3 rules out both.
bool UIMapHandle::CheckInitEventRacing() {
    DataManager* data = DataManager::GetInstance();
    UIController* ui = UIController::Instance();
    if (!data || !ui || !Required<MapEventHooks>::Get().RacingButtonShown()) return false;
    DataEventRacing& race = data->m_DataEventRacing();
    if (race.rank() > 3) return false;
    if (race.start() != 1) {
        if (GameSetting::isShowRacingInfo) return false;
        GameSetting::isShowRacingInfo = true;
        ui->InitPopupEventRacingInfo();
        lastAutoPopup_ = "RacingInfo";
        return true;
    }
    if (race.isWinRacing() <= 0) return false;
    ui->InitPLayEventRacing();
    lastAutoPopup_ = "RacingResult";
    return true;
}

// The bank opens for three occasions, each marked by a key of its own: unlocked, minimum reached,
// maximum reached. One is handled per call, so a full bank with no marks opens for the unlock
// first and for the two amounts on later calls.
bool UIMapHandle::CheckInitPiggy() {
    if (Level() < GameSetting::LEVEL_UNLOCK_PIGGY_BANK || DataUtils::HasKey("Buy_piggy_bank") ||
        !Later("COUNT_DOWN_TIMER_PIGGYBANK", engine::Clock::UtcNow()))
        return false;
    DataModel* model = DataManager::GetDataModel();
    if (!model) return false;
    const int gems = model->common.PigyBankGem();
    const char* key = nullptr;
    if (DataUtils::HasKey("unlock_piggy") && !DataUtils::HasKey("Open_Piggy_fisrt")) key = "Open_Piggy_fisrt";
    else if (gems >= GameSetting::GemPiggyMin && !DataUtils::HasKey("Open_Piggy_min")) key = "Open_Piggy_min";
    else if (gems >= GameSetting::GemPiggyMax && !DataUtils::HasKey("Open_Piggy_max")) key = "Open_Piggy_max";
    if (!key) return false;
    // The mark is written before the popup opens, so the same occasion is not picked again.
    DataUtils::SetString(key, "Ok");
    if (UIController* ui = UIController::Instance()) ui->InitPiggyBank();
    lastAutoPopup_ = "PiggyBank";
    return true;
}

engine::Routine UIMapHandle::waitShowLevelScene() {
    co_await engine::WaitUntil([] { return !GameSetting::isEffectKeyCard; });
    co_await engine::WaitUntil([] { return !GameSetting::isEffect3star; });
    // Checked again because the player may have opened a screen during the waits. The level screen
    // then stays closed, although lastAutoPopup_ still says "LevelScreen".
    if (ScreenOpenOverMap()) co_return;
    if (ManageLevel* levels = ManageLevel::Instance()) levels->CheckToShowAuto();
}
