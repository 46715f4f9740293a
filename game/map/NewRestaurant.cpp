/*
 * Carries one card from the choice of restaurant to its closing. SetIDResIdLevel fills two
 * parallel lists, reward kinds and amounts, from the gate's row, and ClaimReward pays from those
 * lists, so loading has to come before claiming. SetDataUnlockRes writes the unlock and the new
 * gate, or ends the card through EndRefused. A tap passes through RewardThenHide to Hide, which
 * either opens the mystery gift popup or starts FlyReward. The closing_ flag, shared by these
 * exits, turns away later taps and calls to Hide.
 */
#include "map/NewRestaurant.h"

#include <string>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/events/RewardIcon.h"
#include "data/database/MapData.h"
#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/database/RowReader.h"
#include "data/store/DataManager.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(NewRestaurant);

namespace {

// The first row with a matching level wins. Null covers both a world without rows and a level
// without a row, so callers test the result once.
const ItemRewardBox* GateRow(int world, int level) {
    auto rows = ConnectDB::dicRewardBox.find(world);
    if (rows == ConnectDB::dicRewardBox.end()) return nullptr;
    for (const ItemRewardBox& row : rows->second)
        if (row.Level == level) return &row;
    return nullptr;
}

}  // namespace

void NewRestaurant::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    imgIconRes = engine::Handle<engine::Image>(Require<engine::Image>("BackGround/IconRes"));
    txtNameRes = engine::Handle<engine::Text>(Require<engine::Text>("BackGround/TxtNameRes"));
    parent = engine::Handle<engine::GameObject>(RequireChild("BackGround/Rewards"));
    ItemReward = engine::Handle<engine::GameObject>(RequireChild("BackGround/Rewards/ItemReward"));
    canvas_group_reward = engine::Handle<engine::CanvasGroup>(Require<engine::CanvasGroup>("BackGround/Rewards"));
    auto* tap = Require<engine::Button>("BtnTaptoContinue");
    // tap and ItemReward are dereferenced below, so a failed binding has to stop here.
    if (bindingFailed()) return;
    btnTaptoContinue = engine::Handle<engine::GameObject>(tap->gameObject());
    // The template is kept as the source for InitItemReward's copies and hidden so that it does
    // not appear as a gift itself.
    ItemReward->SetActive(false);
    engine::Handle<NewRestaurant> self(this);
    tap->onClick.AddListener([self] { if (self) self->RewardThenHide(); });
}

void NewRestaurant::OnEnable() {
    SceneSingleton::OnEnable();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
}

// However the card ended, its level is handed to GameSetting on destruction.
void NewRestaurant::OnDestroy() {
    SceneSingleton::OnDestroy();
    GameSetting::idLevelEffectGroup = idLevel;
}

// IDRes has to be set before LoadReward, which looks the restaurant up by it. The level is used
// later, by SetDataUnlockRes and OnDestroy.
void NewRestaurant::SetIDResIdLevel(int idRes, int level) {
    IDRes = idRes;
    idLevel = level;
    LoadReward();
}

// One key per world and gate: world 1, gate 12 gives NewResGift1_12. The underscore keeps that
// apart from world 11, gate 2.
std::string NewRestaurant::PaidKey() const {
    return "NewResGift" + std::to_string(GameSetting::IDWorldMap) + "_" + std::to_string(LevelUnlockGift);
}

// Clears the previous icons and lists first, so a repeated call does not pile up gifts. A
// restaurant or gate without a row leaves the lists empty and ShowMystery at 0.
void NewRestaurant::LoadReward() {
    if (canvas_group_reward) canvas_group_reward->SetAlpha(1.f);
    for (auto& item : Clone)
        if (item) engine::Destroy(item.get());
    Clone.clear();
    Lst_ID_Reward.clear();
    Lst_Reward.clear();
    ShowMystery = 0;
    auto restaurant = ResMap::dicRestaurant.find(IDRes);
    if (restaurant == ResMap::dicRestaurant.end()) return;
    const ItemRewardBox* row = GateRow(GameSetting::IDWorldMap, restaurant->second.LevelStart);
    if (!row) return;
    LevelUnlockGift = row->Level;
    LevelUnlockNew = row->LevelUnlock;
    Lst_ID_Reward = RowReader::ParseIntList(row->LstIDReward, "Reward_Box", "LstIDReward");
    Lst_Reward = RowReader::ParseIntList(row->LstReward, "Reward_Box", "LstReward");
    ShowMystery = row->GiftBoxx;
    // Both lists are read with one index, here and in ClaimReward. Three kinds with two amounts
    // would read past the end of the amounts, so both lists are dropped.
    if (Lst_ID_Reward.size() != Lst_Reward.size()) {
        engine::Log::Error("Reward_Box: gate " + std::to_string(row->Level) + " lists " + std::to_string(Lst_ID_Reward.size()) +
                           " rewards and " + std::to_string(Lst_Reward.size()) + " amounts; the card shows none");
        Lst_ID_Reward.clear();
        Lst_Reward.clear();
    }
    // A nonzero value keeps the icons off the card, but the lists stay filled and ClaimReward
    // still pays them.
    if (ShowMystery != 0) return;
    for (size_t i = 0; i < Lst_ID_Reward.size(); ++i) InitItemReward(Lst_ID_Reward[i], Lst_Reward[i]);
}

void NewRestaurant::InitItemReward(int type, int value) {
    if (!ItemReward || !parent) return;
    engine::GameObject* item = engine::Instantiate(ItemReward.get(), parent->transform());
    if (!item) return;
    item->SetActive(true);
    if (auto* icon = item->GetComponent<engine::Image>()) icon->SetSprite(RewardIconSprite(static_cast<REWARD_TYPE>(type)));
    if (engine::Transform* label = item->transform()->Find("Count"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->SetText(std::to_string(value));
    Clone.emplace_back(item);
}

// Closes through PopupBase::Hide because the card's own Hide would open the mystery gift or fly
// rewards that were not earned. The done action is dropped without being called.
void NewRestaurant::EndRefused(const std::string& why) {
    engine::Log::Warning("NewRestaurant: restaurant " + std::to_string(IDRes) + " " + why + "; the card closes");
    GameSetting::isTapUnlock = false;
    GameSetting::isUnBoxGiftByNewKey = false;
    closing_ = true;
    // A card opened right after this one must be the one the map waits on.
    GiveUpInstance();
    action_reward_done = nullptr;
    PopupBase::Hide();
}

// The refusals come before the writes to the gate and the unlock, so a refused card leaves both as
// they were.
bool NewRestaurant::SetDataUnlockRes() {
    const int world = GameSetting::IDWorldMap;
    auto mapRow = MapData::map.find(world);
    // The restaurant this card opens: a released one of this world whose first level is idLevel.
    int opening = 0;
    if (mapRow != MapData::map.end())
        for (int id : MapData::RestaurantsOfWorld(world)) {
            const Restaurant& r = ResMap::dicRestaurant.at(id);
            // Restaurants already unlocked are passed over, so opening stays 0 when there is
            // nothing left to unlock. A locked match gives its id if its Status is 1, else -1.
            if (r.LevelStart != idLevel || ResMap::IsUnlocked(id)) continue;
            opening = r.Status == 1 ? id : -1;
            break;
        }
    if (!ResMap::dicRestaurant.contains(IDRes)) {
        EndRefused("has no row in the restaurant table");
        return false;
    }
    if (opening < 0) {
        EndRefused("is not released");
        return false;
    }
    DataManager* data = DataManager::GetInstance();
    // Level 21 needs 20 keys. Refusing a null manager here is also what lets the unlock below use
    // data without another test.
    if (opening > 0 && (!data || data->GetWorldMapKeys(world) < idLevel - 1)) {
        EndRefused("needs " + std::to_string(idLevel - 1) + " keys");
        return false;
    }

    // The gate moves only once the world's first restaurant is open: a new world's first
    // restaurant is opened at its first level, in front of no gate.
    const bool firstOpen = world < 2 || mapRow == MapData::map.end() || ResMap::IsUnlocked(mapRow->second.ResStart);
    if (firstOpen) {
        const int gate = GameSetting::GetKeyUnlock();
        // The gate moves from its own level to the row's LevelUnlock: a row with Level 11 and
        // LevelUnlock 21 moves it from 11 to 21, and Num_LevelsTmp keeps the 11. Without a row the
        // gate stays put. This runs before the unlock is written, so a new world's first
        // restaurant does not count itself as already open.
        if (const ItemRewardBox* row = GateRow(world, gate)) {
            GameSetting::Num_LevelsTmp = gate;
            GameSetting::SetKeyUnlock(row->LevelUnlock);
        }
    }
    if (opening > 0) {
        GameSetting::AddScoreDailyTask(32, 1);
        GameSetting::AddScoreDailyTask(31, 1);
        data->GetDataRes(opening).SetUnlockRes("ok");
        if (opening == 11) data->GetDataWorld(3).SetUnlockState(81);
    }
    GameSetting::isTapUnlock = false;
    return true;
}

void NewRestaurant::UpdateUI() {
    if (imgIconRes) imgIconRes->SetSprite("iconRes" + std::to_string(IDRes));
    auto restaurant = ResMap::dicRestaurant.find(IDRes);
    if (txtNameRes && restaurant != ResMap::dicRestaurant.end()) txtNameRes->SetText(restaurant->second.NameRes);
}

// Pays each listed kind by its number range; a kind without a branch, such as 16, is passed over.
// Booster kinds 1 to 12 sit one above their BOOST_TYPE value, so kind 4 adds type 3.
void NewRestaurant::ClaimReward() {
    if (LevelUnlockGift <= 0 || engine::Prefs::HasKey(PaidKey())) return;
    DataManager* data = DataManager::GetInstance();
    // Leaving before the key is written keeps the gate claimable when there is no manager yet.
    if (!data) return;
    // Marked before paying: a stop halfway never pays the gate twice.
    engine::Prefs::SetInt(PaidKey(), 1);
    DataCurrency& currency = data->m_DataCurrency();
    for (size_t i = 0; i < Lst_ID_Reward.size(); ++i) {
        const int kind = Lst_ID_Reward[i];
        const int amount = Lst_Reward[i];
        if (kind == 0) GameConstan::AddInfinityHeart(amount);
        else if (kind >= 1 && kind <= 12)
            currency.AddBooster(static_cast<BOOST_TYPE>(kind - 1), amount, "NewRestaurant", "Reward_NewRestaurant");
        else if (kind == 14) GameConstan::AddCoin("MisteryGift", TYPE_ECONOMY::EARN, "Reward_MisteryGift", amount);
        else if (kind == 15) GameConstan::AddGem("MisteryGift", TYPE_ECONOMY::EARN, "Reward_MisteryGift", amount);
        else if (kind == 17) currency.SetTotalCard(currency.TotalCard() + amount);
        else if (kind == 26) currency.AddBooster(BOOST_TYPE::BOOST26, amount, "NewRestaurant", "Reward_NewRestaurant");
        else if (kind >= 28 && kind <= 32) currency.AddBoostInfi(static_cast<REWARD_TYPE>(kind), amount);
    }
}

void NewRestaurant::RewardThenHide() {
    if (is_click || closing_) return;
    is_click = true;
    Hide();
}

void NewRestaurant::Hide() {
    if (closing_) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (ShowMystery == 1) {
        // Set before the popup opens, so a second Hide cannot open another one. The done action is
        // not called on this path.
        closing_ = true;
        if (UIController* ui = UIController::Instance()) ui->InitMysteryGift();
        PopupBase::Hide();
        return;
    }
    StartRoutine(FlyReward());
}

// Plays the farewell and grants nothing: the events carry no amounts, since paying is
// ClaimReward's work.
engine::Routine NewRestaurant::FlyReward() {
    closing_ = true;
    if (canvas_group_reward) engine::Tweens::Fade(canvas_group_reward.get(), 0.f, 0.5f).SetUpdate(true);
    auto& bus = EventDispatcher::Instance();
    for (int kind : Lst_ID_Reward) {
        if (kind == 0 || kind == 13) bus.Dispatch<EventName::PlusHeart>();
        else if (kind == 14) bus.Dispatch<EventName::AnimCoinTopbar>();
        else if (kind == 15) bus.Dispatch<EventName::AnimGemTopbar>();
    }
    bus.Dispatch<EventName::UpdateQuatinyBoost>();
    // A card with nothing to fly still closes.
    co_await engine::WaitRealtime(Clone.empty() ? 0.1f : 0.8f);
    // Moved to a local first, so a callback that registers a new action does not replace the
    // function while it is running.
    if (auto done = std::move(action_reward_done)) done();
    PopupBase::Hide();
}

// Works from the static gate levels, so no card is needed. A gate that moved from 11 to 21 passes
// 21 and a span of 10.
void NewRestaurant::UnlockLevelEffect() {
    if (UIMapHandle* map = UIMapHandle::Instance())
        map->EffectNewLanding(LevelUnlockNew, LevelUnlockNew - LevelUnlockGift);
}
