#include <utility>

#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "data/stores/PointSeasonPass.h"
#include "level/flow/DontGiveUp.h"
#include "level/flow/UIDynamicOfferBoostHandle.h"
#include "map/ProposedLevel.h"

namespace {

// The popups that only open their template.
constexpr std::pair<const char*, const char*> StandardPopups[] = {
    {"PopupCustomerAds", "Prefabs/CustomerAds"},
    {"PopupNojob", "Prefabs/PopupNojob"},
    {"DontGiveUp", "Prefabs/DontGiveUp"},
    {"Goal", "Prefabs/Goal"},
};

const bool registered = [] {
    for (auto [name, path] : StandardPopups) PopupRegistry::Register(name, path);
    return true;
}();

// The level's own popups: built on the level's popup layer on first use and kept there
// (UIGameplayManager, LossPopups, BoostGameplay), each under its template's last segment.
constexpr std::pair<const char*, const char*> KeptPopups[] = {
    {"NeedBuyCus", "UI/Gameplay/NeedBuyCus"},
    {"NeedBuyTime", "UI/Gameplay/NeedBuyTime"},
    {"UIChance", "UI/Gameplay/UIChance"},
    {"GameWin", "UI/Gameplay/GameWin"},
    {"Rate", "UI/Gameplay/Rate"},
    {"LevelFailed", "Prefab/LevelFailed"},
    {"GamePause", "UI/Gameplay/GamePause"},
    {"WarningPause", "UI/Gameplay/WarningPause"},
    {"GameLose", "UI/Gameplay/GameLose"},
    {"WarningReply", "UI/Gameplay/WarningReply"},
    {"UIDynamicOfferBoost", "UI/Gameplay/UIDynamicOfferBoost"},
    {"UIBoostInfo", "UI/Gameplay/UIBoostInfo"},
};

const bool registeredKept = [] {
    for (auto [name, path] : KeptPopups) PopupRegistry::Register(name, path);
    return true;
}();

// The offer after a first loss, as the level shows it: the first booster for an advertisement.
const bool samples = PopupRegistry::RegisterSample("UIDynamicOfferBoost", [](UIController& ui) {
    UIDynamicOfferBoostHandle::is_show_pack_ads = true;
    UIDynamicOfferBoostHandle::is_show_pack_iap = false;
    PopupRegistry::Open("UIDynamicOfferBoost", ui);
    if (UIDynamicOfferBoostHandle* offer = UIDynamicOfferBoostHandle::Instance()) offer->InitADS(1);
});

// Opened by name over the map, a level's end screens speak of the level the map proposes.
void OpenForProposedLevel(const char* name, UIController& ui) {
    ProposedLevel::Choose();
    PopupRegistry::Open(name, ui);
}

// A win reaches the level's goal at least, and pays gems beside its coins as every three-star stage
// does: the screen fixes its gem reward when it is built, so the level's bonus is put back once it is open.
void SampleWin(UIController& ui) {
    ProposedLevel::Choose();
    int& reached = GameSetting::Type_Level == 3   ? GameSetting::Current_Likes
                   : GameSetting::Type_Level == 2 ? GameSetting::Current_Dishes
                                                  : GameSetting::Current_Coins;
    if (reached < GameSetting::GOAL) reached = GameSetting::GOAL;
    const int bonus = GameSetting::Bonus3Star;
    GameSetting::Bonus3Star = 3;
    PopupRegistry::Open("GameWin", ui);
    GameSetting::Bonus3Star = bonus;
}

// The game asks only when giving up loses something: a first play's three-star season points.
void SampleDontGiveUp(UIController& ui) {
    DontGiveUp::ValueContent = 3 * PointSeasonPass::PointGoc;
    OpenForProposedLevel("DontGiveUp", ui);
}

const bool levelSamples =
    PopupRegistry::RegisterSample("GameWin", SampleWin) &&
    PopupRegistry::RegisterSample("GameLose", [](UIController& ui) { OpenForProposedLevel("GameLose", ui); }) &&
    PopupRegistry::RegisterSample("LevelFailed", [](UIController& ui) { OpenForProposedLevel("LevelFailed", ui); }) &&
    PopupRegistry::RegisterSample("DontGiveUp", SampleDontGiveUp);

}  // namespace
