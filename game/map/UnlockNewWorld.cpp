/*
 * Compares the keys held in the current world with the world's size and shows either a search
 * panel or a claim panel. The find button turns the first missing key into a scroll target for the
 * map; the unlock button runs Claim, which records the reward as taken, pays it and waits a second
 * before Hide. Hide is the one place where a claim turns into the move to the next world, whether
 * the delay, the unlock button or the close button leads there. claimed_ and moved_ carry that
 * state between the steps.
 */
#include "map/UnlockNewWorld.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "data/database/MapData.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "core/constants/GetSpriteBoost.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "map/ObjectMap.h"

REGISTER_COMPONENT(UnlockNewWorld);

namespace {

// The number of keys that completes a world: fixed for worlds 1 and 2, taken from the map data for
// any other id.
int WorldSize(int world) {
    if (world == 1) return 90;
    if (world == 2) return 130;
    return MapData::LevelsOfWorld(world);
}

// Without a DataManager the count is 0, which reads as incomplete for any world of positive size.
int Keys(int world) {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetWorldMapKeys(world) : 0;
}

// The sound comes as a pointer to an AudioManage method, so the test for an absent audio object
// stands in one place.
void Play(void (AudioManage::*sound)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*sound)();
}

// A booster's picture: the reward sprite when the game has the sprite set, else the booster's own.
std::string BoosterPicture(int boost) {
    // An empty name from the sprite set falls through to the path below, so booster 4 gives
    // "Booster/boost_4".
    if (const GetSpriteBoost* sprites = GetSpriteBoost::Instance())
        if (std::string sprite = sprites->GetSprite(boost); !sprite.empty()) return sprite;
    return "Booster/boost_" + std::to_string(boost);
}

// Shows `term` on `label` when the term exists; the template's text stays otherwise.
void SetTerm(engine::Text* label, const std::string& term, const std::string& text) {
    // The text arrives ready-made, because some callers add to the translation, such as the colon
    // after "Youhave"; the test is on the bare term.
    if (label && engine::Localization::HasTerm(term)) label->SetText(text);
}

}  // namespace

// Binds all children first and wires the buttons only when every binding has succeeded, so a
// missing child leaves the popup without click handlers.
void UnlockNewWorld::Awake() {
    BG = engine::Handle<engine::GameObject>(RequireChild("BG"));
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    ObjFind = engine::Handle<engine::GameObject>(RequireChild("BG/ObjFind"));
    ObjUnlock = engine::Handle<engine::GameObject>(RequireChild("BG/ObjUnlock"));
    tabHand = engine::Handle<engine::GameObject>(RequireChild("BG/ObjUnlock/TabHand"));
    progressBar = engine::Handle<engine::ProgressBar>(Require<engine::ProgressBar>("BG/Progress"));
    txtkey = engine::Handle<engine::Text>(Require<engine::Text>("BG/Progress/TxtKey"));
    txtCoin = Require<engine::Text>("BG/ObjFind/Rewards/Coin/Count");
    txtGem = Require<engine::Text>("BG/ObjFind/Rewards/Gem/Count");
    txtHeart = Require<engine::Text>("BG/ObjFind/Rewards/Heart/Count");
    txtCoinReward = Require<engine::Text>("BG/ObjUnlock/RewardPanel/Coin/Count");
    txtGemReward = Require<engine::Text>("BG/ObjUnlock/RewardPanel/Gem/Count");
    txtHeartReward = Require<engine::Text>("BG/ObjUnlock/RewardPanel/Heart/Count");
    Coin = Require<engine::Image>("BG/ObjUnlock/RewardPanel/Coin");
    Gem = Require<engine::Image>("BG/ObjUnlock/RewardPanel/Gem");
    // The children are numbered from 1 and the arrays from 0: i = 0 binds "Boost1" in both panels.
    for (size_t i = 0; i < 3; ++i) {
        const std::string boost = "/Boosts/Boost" + std::to_string(i + 1);
        lstimgBoostReward[i] = Require<engine::Image>("BG/ObjFind/Rewards" + boost);
        lstImgBoost[i] = Require<engine::Image>("BG/ObjUnlock/RewardPanel" + boost);
    }
    imgWorldMap = Require<engine::Image>("BG/ObjUnlock/WorldMap");
    txtTitleReward = Require<engine::Text>("BG/ObjUnlock/RewardPanel/TxtTitleReward");
    txtFind = Require<engine::Text>("BG/ObjFind/BtnFind/Label");
    txtYouHave = Require<engine::Text>("BG/TxtYouHave");
    txtTitleNewWorld = Require<engine::Text>("BG/Title");
    txtThank = Require<engine::Text>("BG/ObjUnlock/TxtThank");
    txtDer = Require<engine::Text>("BG/ObjFind/TxtDer");
    txtTeam = Require<engine::Text>("BG/ObjUnlock/TxtTeam");
    auto* find = Require<engine::Button>("BG/ObjFind/BtnFind");
    auto* unlock = Require<engine::Button>("BG/ObjUnlock/BtnUnlock");
    auto* close = Require<engine::Button>("BG/BtnClose");
    if (bindingFailed()) return;
    // The listeners hold a handle and test it on each click, so they don't rely on a raw pointer
    // to this component.
    engine::Handle<UnlockNewWorld> self(this);
    find->onClick.AddListener([self] { if (self) self->ClickFindKey(); });
    unlock->onClick.AddListener([self] { if (self) self->ClickUnlock(); });
    close->onClick.AddListener([self] { if (self) self->OnHide(); });
}

// Rebuilds the popup for the current world on each enable. maxKeyWorld has to be set here before a
// click arrives, since ClickFindKey and Claim both measure the keys against it.
void UnlockNewWorld::OnEnable() {
    SceneSingleton::OnEnable();
    const int world = GameSetting::IDWorldMap;
    // The reward is loaded ahead of LoadData, which puts the World_Reward values on the labels.
    ConnectDB::LoadRewardWorld(world);
    maxKeyWorld = WorldSize(world);
    const int keys = Keys(world);
    if (imgWorldMap) imgWorldMap->SetSprite(lstWorldMap[world == 1 ? 1 : 2]);
    if (txtkey) txtkey->SetText(std::to_string(keys) + "/" + std::to_string(maxKeyWorld));
    // The cast keeps the fraction: 45 keys of 90 fill the bar to 0.5, and surplus keys stop at 1.
    // A size of 0 or less shows a full bar and avoids the division.
    if (progressBar) progressBar->SetValue(maxKeyWorld > 0 ? std::min(1.f, static_cast<float>(keys) / maxKeyWorld) : 1.f);
    // The two panels exclude each other: in world 1, 89 keys show the search panel and 90 the
    // claim panel with its hand.
    const bool complete = keys >= maxKeyWorld;
    if (ObjFind) ObjFind->SetActive(!complete);
    if (ObjUnlock) ObjUnlock->SetActive(complete);
    if (tabHand) tabHand->SetActive(complete);
    LoadData();
    if (BG) BG->transform()->SetLocalPosition({0, -25, 0});
    Play(&AudioManage::PlayButtonClick);
    ShowTexts();
}

// The list is optional and the defaults stay without it. lstWorldMap is written only after every
// check has passed, so a rejected configuration changes no picture.
bool UnlockNewWorld::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"lstWorldMap"}, error)) return false;
    if (!props.contains("lstWorldMap")) return true;
    std::vector<std::string> pictures;
    if (!engine::ReadProp(props, "lstWorldMap", pictures, error)) return false;
    // std::copy does not check the size of its target, so a fourth name would be written past the
    // end of the array.
    if (pictures.size() != 3) {
        error = "lstWorldMap must name three pictures";
        return false;
    }
    std::copy(pictures.begin(), pictures.end(), lstWorldMap.begin());
    return true;
}

void UnlockNewWorld::ShowTexts() {
    const std::string world = std::to_string(GameSetting::IDWorldMap);
    const std::string next = std::to_string(GameSetting::IDWorldMap + 1);
    const std::string worldTerm = "Mapname_";  // the worlds' names are the terms Mapname_1, Mapname_2, ...
    SetTerm(txtTitleReward.get(), "Reward", I18nExtension::GetTextI18n("Reward"));
    SetTerm(txtFind.get(), "Find", I18nExtension::GetTextI18n("Find"));
    SetTerm(txtYouHave.get(), "Youhave", I18nExtension::GetTextI18n("Youhave") + ":");
    SetTerm(txtTitleNewWorld.get(), "Unlock New World", I18nExtension::GetTextI18n("Unlock New World"));
    // In world 1 the sentence receives the names behind Mapname_1 and Mapname_2, the current world
    // first and the next one second.
    SetTerm(txtThank.get(), "Map2_New",
            engine::Localization::Translate("Map2_New", {engine::Localization::GetTranslation(worldTerm + world),
                                                         engine::Localization::GetTranslation(worldTerm + next)}));
    SetTerm(txtDer.get(), "Map1_New", I18nExtension::GetTextI18n("Map1_New"));
    SetTerm(txtTeam.get(), "Map3", I18nExtension::GetTextI18n("Map3"));
}

// Fills both panels from the same values, so the amounts agree whichever panel is visible. It also
// restores the labels, pictures and icons that Claim blanks.
void UnlockNewWorld::LoadData() {
    const std::string coins = std::to_string(GameSetting::World_RewardCoin);
    const std::string gems = std::to_string(GameSetting::World_RewardGem);
    // The size tag wraps only the translated unit, so the number keeps the label's own size.
    const std::string hearts =
        std::to_string(GameSetting::World_RewardHeart) + "<size=25>" + I18nExtension::GetTextI18n("Min") + "</size>";
    for (auto* label : {txtCoin.get(), txtCoinReward.get()})
        if (label) label->SetText(coins);
    for (auto* label : {txtGem.get(), txtGemReward.get()})
        if (label) label->SetText(gems);
    for (auto* label : {txtHeart.get(), txtHeartReward.get()})
        if (label) label->SetText(hearts);
    const int boosts[] = {GameSetting::World_RewardBoost1, GameSetting::World_RewardBoost2, GameSetting::World_RewardBoost3};
    for (size_t i = 0; i < 3; ++i)
        for (auto* image : {lstImgBoost[i].get(), lstimgBoostReward[i].get()})
            if (image) {
                image->SetSprite(BoosterPicture(boosts[i]));
                image->SetEnabled(true);
            }
    for (auto* icon : {Coin.get(), Gem.get()})
        if (icon) icon->SetEnabled(true);
}

void UnlockNewWorld::ClickFindKey() {
    if (tabHand) tabHand->SetActive(false);
    const int world = GameSetting::IDWorldMap;
    const int keys = Keys(world);
    // The keys are counted afresh: if the world has been completed since the popup opened, the
    // click goes to the claim instead of a search.
    if (keys >= maxKeyWorld) {
        ClickUnlock();
        return;
    }
    // Worlds 1 and 2 have fixed sizes and skip this test. A later world without map data leaves
    // the popup open and scrolls nowhere.
    if (world > 2 && !MapData::map.contains(world)) return;
    // The first level of the world whose key is still to win; the player's newest level otherwise.
    int target = std::max(1, GameData::OnGetLevel(world));
    // The first missing key can only lower the target: with newest level 40, a gap at 12 gives 12,
    // while a first gap at 41 keeps 40.
    for (int level = 1; level <= maxKeyWorld; ++level)
        if (!GameSetting::CheckKeyDone(world, level)) {
            target = std::min(target, level);
            break;
        }
    // Stored before the dispatch, so a listener that reads it finds the new level. The scroll
    // request carries the level less one: level 12 goes out as 11.
    GameSetting::LevelFindKey = target;
    EventDispatcher::Instance().Dispatch<EventName::ScrollMap>(MapScrollRequest{target - 1, 0.5f});
    // Calls the base directly, past this class's own Hide, so a search neither resets the
    // next-world button nor starts a move.
    PopupBase::Hide();
}

void UnlockNewWorld::ClickUnlock() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    // RewardWorld is the stored claim, claimed_ the one known to this object. A claim found only
    // in the store sets claimed_, so that Hide moves on without paying again; during the wait
    // after a fresh claim a further click does nothing.
    if (claimed_ || data->GetDataWorld(GameSetting::IDWorldMap).RewardWorld() != 0) {
        // Already claimed: the button is the way on to the next world.
        if (!claimed_) {
            claimed_ = true;
            Hide();
        }
        return;
    }
    Play(&AudioManage::PlayButtonClick);
    Claim();
}

// Can be called from outside, so it repeats the checks itself: without a store, after an earlier
// claim or with keys missing, it ends before anything is written.
void UnlockNewWorld::Claim() {
    DataManager* data = DataManager::GetInstance();
    const int world = GameSetting::IDWorldMap;
    if (claimed_ || !data) return;
    DataWorldmap& store = data->GetDataWorld(world);
    if (store.RewardWorld() != 0) return;
    if (Keys(world) < maxKeyWorld) {
        engine::Log::Warning("UnlockNewWorld: world " + std::to_string(world) + " is not complete; no reward");
        return;
    }
    // Set ahead of the payment, so another click is turned away and the Hide that follows counts
    // as the start of the move.
    claimed_ = true;
    // Recorded first: a run that stops between here and the move keeps the claim and never pays twice.
    store.SetRewardWorld(1);
    GrantReward();
    for (size_t i = 0; i < 3; ++i)
        if (lstimgBoostReward[i] && lstImgBoost[i]) lstImgBoost[i]->SetEnabled(false);
    for (auto* label : {txtCoinReward.get(), txtGemReward.get()})
        if (label) label->SetText("");
    for (auto* icon : {Coin.get(), Gem.get()})
        if (icon) icon->SetEnabled(false);
    StartRoutine(DelayHide());
}

// Has no guard of its own against paying twice; it relies on Claim having recorded the claim
// first.
void UnlockNewWorld::GrantReward() {
    // What the popup shows is what the player gets.
    if (GameSetting::World_RewardCoin > 0)
        GameConstan::AddCoin("CompleteWorld", TYPE_ECONOMY::EARN, "Reward_CompleteWorld", GameSetting::World_RewardCoin, true);
    if (GameSetting::World_RewardGem > 0)
        GameConstan::AddGem("CompleteWorld", TYPE_ECONOMY::EARN, "Reward_CompleteWorld", GameSetting::World_RewardGem, true);
    // Ids 1 to 12 are passed on as BOOST_TYPE less one, so id 5 is added as value 4. An id outside
    // that range, such as 0, adds nothing.
    if (DataManager* data = DataManager::GetInstance())
        for (int boost : {GameSetting::World_RewardBoost1, GameSetting::World_RewardBoost2, GameSetting::World_RewardBoost3})
            if (boost >= 1 && boost <= 12)
                data->m_DataCurrency().AddBooster(static_cast<BOOST_TYPE>(boost - 1), 1, "CompleteWorld", "Reward_CompleteWorld");
    if (GameSetting::World_RewardHeart > 0) GameConstan::AddInfinityHeart(GameSetting::World_RewardHeart);
    // Sent after all amounts have been added, so a listener that reads the balances finds the
    // whole reward.
    EventDispatcher::Instance().Dispatch<EventName::AnimCoinTopbar>();
    EventDispatcher::Instance().Dispatch<EventName::PlusHeart>();
}

// Leaves the emptied claim panel in view for a second of real time, independent of the game's time
// scale. If the player closes the popup during the wait, moved_ keeps a later Hide from starting a
// second move.
engine::Routine UnlockNewWorld::DelayHide() {
    co_await engine::WaitRealtime(1.f);
    Hide();
}

void UnlockNewWorld::Hide() {
    // True for the first Hide after a claim and false from then on. moved_ is updated before
    // anything is called, so a nested Hide cannot send the move again.
    const bool move = claimed_ && !moved_;
    moved_ = moved_ || move;
    // However the popup closes, the next-world button answers again.
    if (ObjectMap* objects = ObjectMap::Instance()) {
        objects->ResetClickNextWorld();
        if (claimed_) objects->SetActiveAnimhandNewWord();
    }
    PopupBase::Hide();
    // Goes out once the popup has closed. The local copy is needed because moved_ is already true
    // by now.
    if (move) EventDispatcher::Instance().Dispatch<EventName::clickBtnNextWorld>();
}

void UnlockNewWorld::OnHide() {
    Play(&AudioManage::PlayButtonClose);
    // Closed while the claim waits: the move still follows.
    Hide();
}
