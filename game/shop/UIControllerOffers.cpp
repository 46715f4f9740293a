/*
 * Picks the one offer card to attach inside another popup, and decides whether the gem video popup
 * opens. GetAttachOffer reads the seconds left of the great deal, the feature pack and the
 * restaurant's current welcome pack, takes the running one that ends first, and otherwise falls
 * back to the bundle or no-ads card. Reading an offer also has an effect: one that is due but has
 * no stored end gets its countdown started and saved. Other code reaches these functions through
 * the Offers object, installed as UIControllerOfferOps during static initialization.
 */
#include <cstdint>
#include <string>
#include <string_view>

#include "core/constants/FeatureKey.h"
#include "core/constants/PlayerPrefKey.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "core/ui/UIControllerOps.h"
#include "core/util/Required.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "shop/ItemShopBundle.h"
#include "shop/UIAttach_Welcome.h"

namespace {

constexpr int LastGreatDealStep = 3;
// Row id in the free boost advertisement table; the error text in CheckAndInit_IAPAds spells the
// number out, so change both together.
constexpr int AdsGemPlacement = 9;
// The watch-a-video-for-gems popup, opened through the registry like every other popup.
const bool iapAdsRegistered = PopupRegistry::Register("IAPAds", "Prefabs/IAPAds");

enum Choice { ChooseNone = 0, ChooseGreatDeal = 1, ChooseFeaturePack = 2, ChooseBundlePack = 3, ChooseWelcomePack = 4, ChooseNoAds = 5 };

// The three welcome packs of a restaurant, in the order a player meets them.
struct WelcomePackKeys {
    int id;
    std::string_view buy;
    std::string_view countDown;
    // Length of the countdown, counted from the moment the pack is first found current without a
    // readable end.
    int hours;
};
constexpr WelcomePackKeys StarterPack{1, PlayerPrefKey::BUY_STARTER_PACK, PlayerPrefKey::COUNT_DOWN_TIMER_STARTERPACK, 24};
constexpr WelcomePackKeys SpecialOffer{2, PlayerPrefKey::BUY_SPECIAL_OFFER, PlayerPrefKey::COUNT_DOWN_TIMER_SPECIAL_OFFER, 48};
constexpr WelcomePackKeys MegaPack{3, PlayerPrefKey::BUY_MEGA_PACK, PlayerPrefKey::COUNT_DOWN_TIMER_MEGA_PACK, 48};

// Ids other than 1 and 2 fall through to the mega pack, so the reference is valid for whatever id
// is passed.
const WelcomePackKeys& WelcomePackOf(int idPack) {
    if (idPack == 2) return SpecialOffer;
    if (idPack == 1) return StarterPack;
    return MegaPack;
}

// Purchases and countdowns are kept per restaurant: in restaurant 3 a key ends in "_3". Reads and
// writes must build the key the same way, or a bought pack would be offered again.
std::string OfRestaurant(std::string_view key) { return std::string(key) + "_" + std::to_string(GameSetting::IDRestaurant); }

// Whole seconds, truncated toward zero.
long long SecondsBetween(engine::DateTime from, engine::DateTime to) {
    // An end 0.9 s ahead gives 0, which ChooseTimedOffer treats as not running; an end further in
    // the past gives a negative count.
    return (to - from).Ticks() / engine::TimeSpan::TicksPerSecond;
}

// A table's hour count may be anything; an end beyond the calendar is refused instead of thrown.
bool TryAddHours(engine::DateTime start, long long hours, engine::DateTime& end) {
    constexpr long long ticksPerHour = engine::TimeSpan::TicksPerHour;
    // Dividing the room that is left, instead of multiplying the hours first, keeps the test
    // itself from overflowing. With 10 whole hours before the last tick, 10 passes and 11 is
    // refused; the next line does the same for negative hours.
    if (hours > (engine::DateTime::MaxTicks - start.Ticks()) / ticksPerHour) return false;
    if (hours < -(start.Ticks() / ticksPerHour)) return false;
    end = engine::DateTime(start.Ticks() + hours * ticksPerHour, start.Kind());
    return true;
}

// Writes text only on success, so a caller that stops on false stores nothing and the next read
// tries again.
bool StartCountdown(engine::DateTime now, long long hours, std::string& text, std::string_view offer) {
    engine::DateTime end;
    if (!TryAddHours(now, hours, end)) {
        engine::Log::Error("UIController: " + std::string(offer) + " countdown of " + std::to_string(hours) +
                           " hours leaves the calendar; the offer is not running");
        return false;
    }
    text = GameSetting::ConvertTimeToString(end);
    return true;
}

// The great deal's end lives in its synced store and is written on the server clock, so it is
// read against that clock too.
long long GreatDealSecondsLeft() {
    DataManager* data = DataManager::GetInstance();
    if (!data) {
        engine::Log::Error("UIController: no DataManager; the great deal is not running");
        return 0;
    }
    DataGreat& store = data->m_DataGreatDeal();
    const int id = store.ID();
    // A player past the last step has finished the series; the table has no row for that step.
    if (id > LastGreatDealStep) return 0;
    ConnectDB::LoadGreatDealData();
    const auto row = ConnectDB::_dicGreatData.find(id);
    if (row == ConnectDB::_dicGreatData.end()) {
        engine::Log::Error("UIController: GreatDeal has no row " + std::to_string(id) + "; the great deal is not running");
        return 0;
    }
    // This gate comes before the countdown is started, so the offer's time does not run down while
    // it is still locked. With LevelUnlock 10, a level of 10 is refused and 11 passes.
    if (GameData::OnGetLevel(1) <= row->second.LevelUnlock) return 0;
    const engine::DateTime now = TimeUtils::GetStableServerTime();
    // Only an empty end starts a countdown. One that has run out stays stored and gives zero or
    // less, so the offer does not restart itself here.
    if (store.CountTime().empty()) {
        std::string end;
        if (!StartCountdown(now, row->second.TimeCountDown, end, "great deal")) return 0;
        store.SetCountTime(end);
    }
    engine::DateTime end;
    if (!GameSetting::TryParseExactFormat(store.CountTime(), end)) return 0;
    return SecondsBetween(now, end);
}

long long FeaturePackSecondsLeft() {
    const std::string lastBuy = std::string(Feature::FeatureKey::FeaturePackBuy) + "3";
    // The purchase mark ends the offer only while IAP_New is 1; with another value the countdown
    // below decides alone.
    if (DataUtils::HasKey(lastBuy) && ConnectDB::tableGameConfig.IAP_New == 1) return 0;
    const int id = DataUtils::GetInt(Feature::FeatureKey::IDPack, 1);
    ConnectDB::LoadFeaturePack();
    const auto row = ConnectDB::_dicFeatureData.find(id);
    if (row == ConnectDB::_dicFeatureData.end()) {
        engine::Log::Error("UIController: FeaturePack has no row " + std::to_string(id) + "; the feature pack is not running");
        return 0;
    }
    // Unlike the great deal, this end is written and read on the device's UTC clock. Mixing the
    // clocks would shift the time left by their difference.
    const engine::DateTime now = engine::Clock::UtcNow();
    if (!DataUtils::HasKey(Feature::FeatureKey::COUNT_DOWN_TIME)) {
        std::string end;
        if (!StartCountdown(now, row->second.TimeCountDown, end, "feature pack")) return 0;
        DataUtils::SetString(Feature::FeatureKey::COUNT_DOWN_TIME, end);
    }
    engine::DateTime end;
    if (!GameSetting::TryParseExactFormat(DataUtils::GetString(Feature::FeatureKey::COUNT_DOWN_TIME), end)) return 0;
    return SecondsBetween(now, end);
}

struct RunningWelcome {
    int idPack = 0;
    engine::DateTime end;
    long long secondsLeft = 0;
};

// Welcome packs are stored on the device's local clock, as their own popups write them.
RunningWelcome CurrentWelcomePack(UIController& controller) {
    RunningWelcome welcome;
    const engine::DateTime now = engine::Clock::Now();
    welcome.end = now;
    // The first pack neither bought nor expired wins, and the loop stops there, so at most one
    // countdown is started per call. With the starter pack bought and the special offer expired,
    // the mega pack is current.
    for (const WelcomePackKeys* pack : {&StarterPack, &SpecialOffer, &MegaPack}) {
        if (DataUtils::HasKey(OfRestaurant(pack->buy)) || controller.CheckExpireWelcomePack(pack->id)) continue;
        welcome.idPack = pack->id;
        const std::string key = OfRestaurant(pack->countDown);
        engine::DateTime end;
        if (DataUtils::HasKey(key) && GameSetting::TryParseExactFormat(DataUtils::GetString(key), end)) {
            welcome.end = end;
            welcome.secondsLeft = SecondsBetween(now, end);
        } else {
            // A missing or unreadable end gives the pack its full time, 24 * 3600 = 86400 seconds
            // for the starter pack. It is saved at once so that the next call continues this
            // countdown.
            welcome.end = now.AddHours(pack->hours);
            DataUtils::SetString(key, GameSetting::ConvertTimeToString(welcome.end));
            welcome.secondsLeft = static_cast<long long>(pack->hours) * 3600;
        }
        break;
    }
    // When the three packs are all bought or expired, idPack and secondsLeft are still 0 and the
    // chooser passes over the welcome offer.
    return welcome;
}

// The timed offer with the least time left; none when no timed offer runs.
int ChooseTimedOffer(long long greatDeal, long long featurePack, long long welcome) {
    // An offer runs from 1 second upward. With 7200 s for the great deal, 3600 s for the feature
    // pack and 1800 s for the welcome pack, the first test fails, the feature pack is taken with
    // left = 3600, and the welcome pack then beats it.
    int choice = ChooseNone;
    long long left = 0;
    if (greatDeal >= 1 && (featurePack < 1 || greatDeal <= featurePack)) {
        choice = ChooseGreatDeal;
        left = greatDeal;
    } else if (featurePack >= 1) {
        choice = ChooseFeaturePack;
        left = featurePack;
    }
    // Ties keep the earlier choice: the great deal wins over an equal feature pack, and the
    // welcome pack must be strictly shorter than either.
    if (choice != ChooseNone) return welcome >= 1 && welcome < left ? ChooseWelcomePack : choice;
    return welcome >= 1 ? ChooseWelcomePack : ChooseNone;
}

// A non-empty NoAds value means removed. Without a DataManager the answer is false, which makes
// the no-ads card the fallback offer.
bool AdsRemoved() {
    DataManager* data = DataManager::GetInstance();
    if (!data) {
        engine::Log::Error("UIController: no DataManager; advertisements read as not removed");
        return false;
    }
    return !data->m_DataCurrency().NoAds().empty();
}

const char* ChoiceName(int choice) {
    switch (choice) {
        case ChooseGreatDeal: return "great deal";
        case ChooseFeaturePack: return "feature pack";
        case ChooseBundlePack: return "bundle pack";
        case ChooseWelcomePack: return "welcome pack";
        case ChooseNoAds: return "no ads";
        default: return "none";
    }
}

engine::GameObject* GetAttachOffer(UIController& ui, engine::Transform* holder) {
    ui.choose = ChooseNone;
    // The three offers are read before one is chosen, so a countdown can start here even for an
    // offer that then loses.
    const long long greatDeal = GreatDealSecondsLeft();
    const long long featurePack = FeaturePackSecondsLeft();
    const RunningWelcome welcome = CurrentWelcomePack(ui);
    ui.choose = ChooseTimedOffer(greatDeal, featurePack, welcome.secondsLeft);
    if (ui.choose == ChooseNone) ui.choose = AdsRemoved() ? ChooseBundlePack : ChooseNoAds;
    engine::Log::Info("GetAttachOffer: great deal " + std::to_string(greatDeal) + " s");
    engine::Log::Info("GetAttachOffer: feature pack " + std::to_string(featurePack) + " s");
    engine::Log::Info("GetAttachOffer: welcome pack " + std::to_string(welcome.idPack) + " " +
                      std::to_string(welcome.secondsLeft) + " s");
    engine::Log::Info("GetAttachOffer: choose " + std::to_string(ui.choose) + " (" + ChoiceName(ui.choose) + ")");

    const std::string* path = nullptr;
    switch (ui.choose) {
        case ChooseGreatDeal: path = &ui.cardGreatDeal; break;
        case ChooseFeaturePack: path = &ui.cardFeaturePack; break;
        case ChooseBundlePack: path = &ui.cardBundlePack; break;
        case ChooseWelcomePack: path = &ui.cardWelcomePack; break;
        default: path = &ui.cardNoAds; break;
    }
    // ui.choose keeps its value when no card can be made, so a caller has to test the returned
    // pointer and not the choice.
    if (path->empty()) {
        engine::Log::Error(std::string("UIController: no card template for the ") + ChoiceName(ui.choose) + " offer");
        return nullptr;
    }
    engine::GameObject* card = engine::Prefabs::Instantiate(*path, holder);
    if (!card) return nullptr;
    // The pack's id and end go onto the component before SetActive below, because the panel
    // expects them to be set when it is activated.
    if (ui.choose == ChooseBundlePack) {
        if (auto* bundle = card->GetComponent<ItemShopBundle>()) bundle->idPack = 1;
    } else if (ui.choose == ChooseWelcomePack) {
        if (auto* attach = card->GetComponent<UIAttach_Welcome>()) {
            attach->id_pack = welcome.idPack;
            attach->time_end = welcome.end;
        }
    }
    card->SetActive(true);
    card->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    card->transform()->SetLocalScale({1.f, 1.f, 1.f});
    return card;
}

bool CheckExpireWelcomePack(int idPack) {
    const std::string key = OfRestaurant(WelcomePackOf(idPack).countDown);
    engine::DateTime end;
    // A pack with no readable end counts as not expired. CurrentWelcomePack relies on this to
    // reach a pack that has never been started.
    if (!DataUtils::HasKey(key) || !GameSetting::TryParseExactFormat(DataUtils::GetString(key), end)) return false;
    // Compared to the tick: a pack with part of a second left has not ended yet.
    return end <= engine::Clock::Now();
}

void CheckAndInit_IAPAds(UIController& ui, bool useCappingTime) {
    if (!ConnectDB::_tableFreeBoostAds) ConnectDB::LoadFreeBoostAdsData();
    const auto row = ConnectDB::_tableFreeBoostAds->find(AdsGemPlacement);
    if (row == ConnectDB::_tableFreeBoostAds->end()) {
        engine::Log::Error("UIController: the advertisement table has no row 9; the gem video is not offered");
        return;
    }
    const int quantity = row->second.Quantity;
    // A negative quantity means no limit, while 0 refuses at the first check because the count of
    // 0 already reaches it.
    if (quantity >= 0 && DataUtils::GetInt(PlayerPrefKey::COUNT_ADSGEM, 0) >= quantity) return;
    engine::DateTime last;
    // The wait is skipped when the caller does not ask for it or when no readable time is stored,
    // as before the first video.
    if (useCappingTime && GameSetting::TryParseExactFormat(DataUtils::GetString(PlayerPrefKey::DAY_IAPADS), last)) {
        const int64_t rest = static_cast<int64_t>(row->second.Time) * engine::TimeSpan::TicksPerSecond;
        // Time is the pause in seconds after the stored moment. With Time 300 and a moment 120 s
        // ago, -120 + 300 leaves 180 s and the popup stays closed; at exactly 300 s the sum is 0
        // and it opens.
        if ((last - TimeUtils::GetStableServerTime()).Ticks() + rest > 0) return;
    }
    PopupRegistry::Open("IAPAds", ui);
}

struct Offers final : UIControllerOfferOps {
    engine::GameObject* GetAttachOffer(UIController& ui, engine::Transform* holder) override {
        return ::GetAttachOffer(ui, holder);
    }
    bool CheckExpireWelcomePack(int idPack) override { return ::CheckExpireWelcomePack(idPack); }
    void CheckAndInit_IAPAds(UIController& ui, bool useCappingTime) override { ::CheckAndInit_IAPAds(ui, useCappingTime); }
};

// Install receives a pointer to this object, so it has static storage and stays valid while the
// game runs.
Offers offers;
// The comma expression yields true after Install has run, which lets the initializer of a constant
// do the registration.
const bool installed = (Required<UIControllerOfferOps>::Install(&offers), true);

}  // namespace
