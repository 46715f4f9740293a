#include "map/UnlockNewWorld.h"

#include <algorithm>
#include <utility>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/rows/MapData.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "map/ObjectMap.h"

REGISTER_COMPONENT(UnlockNewWorld);

namespace {

int WorldSize(int world) {
    if (world == 1) return 90;
    if (world == 2) return 130;
    return MapData::LevelsOfWorld(world);
}

int Keys(int world) {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetWorldMapKeys(world) : 0;
}

void Play(void (AudioManage::*sound)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*sound)();
}

}  // namespace

void UnlockNewWorld::Awake() {
    BG = engine::Handle<engine::GameObject>(RequireChild("BG"));
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    ObjFind = engine::Handle<engine::GameObject>(RequireChild("BG/ObjFind"));
    ObjUnlock = engine::Handle<engine::GameObject>(RequireChild("BG/ObjUnlock"));
    tabHand = engine::Handle<engine::GameObject>(RequireChild("BG/ObjUnlock/TabHand"));
    progressBar = engine::Handle<engine::ProgressBar>(Require<engine::ProgressBar>("BG/Progress"));
    txtkey = engine::Handle<engine::Text>(Require<engine::Text>("BG/Progress/TxtKey"));
    txtCoin = engine::Handle<engine::Text>(Require<engine::Text>("BG/Rewards/Coin/Count"));
    txtGem = engine::Handle<engine::Text>(Require<engine::Text>("BG/Rewards/Gem/Count"));
    txtHeart = engine::Handle<engine::Text>(Require<engine::Text>("BG/Rewards/Heart/Count"));
    auto* find = Require<engine::Button>("BG/ObjFind/BtnFind");
    auto* unlock = Require<engine::Button>("BG/ObjUnlock/BtnUnlock");
    auto* close = Require<engine::Button>("BG/BtnClose");
    if (bindingFailed()) return;
    engine::Handle<UnlockNewWorld> self(this);
    find->onClick.AddListener([self] { if (self) self->ClickFindKey(); });
    unlock->onClick.AddListener([self] { if (self) self->ClickUnlock(); });
    close->onClick.AddListener([self] { if (self) self->OnHide(); });
}

void UnlockNewWorld::OnEnable() {
    SceneSingleton::OnEnable();
    const int world = GameSetting::IDWorldMap;
    ConnectDB::LoadRewardWorld(world);
    maxKeyWorld = WorldSize(world);
    const int keys = Keys(world);
    if (txtkey) txtkey->SetText(std::to_string(keys) + "/" + std::to_string(maxKeyWorld));
    if (progressBar) progressBar->SetValue(maxKeyWorld > 0 ? std::min(1.f, static_cast<float>(keys) / maxKeyWorld) : 1.f);
    const bool complete = keys >= maxKeyWorld;
    if (ObjFind) ObjFind->SetActive(!complete);
    if (ObjUnlock) ObjUnlock->SetActive(complete);
    if (tabHand) tabHand->SetActive(complete);
    LoadData();
    Play(&AudioManage::PlayButtonClick);
}

void UnlockNewWorld::LoadData() {
    if (txtCoin) txtCoin->SetText(std::to_string(GameSetting::World_RewardCoin));
    if (txtGem) txtGem->SetText(std::to_string(GameSetting::World_RewardGem));
    if (txtHeart) txtHeart->SetText(std::to_string(GameSetting::World_RewardHeart) + " " + I18nExtension::GetTextI18n("Min"));
}

void UnlockNewWorld::ClickFindKey() {
    if (tabHand) tabHand->SetActive(false);
    const int world = GameSetting::IDWorldMap;
    const int keys = Keys(world);
    if (keys >= maxKeyWorld) {
        ClickUnlock();
        return;
    }
    if (world > 2 && !MapData::map.contains(world)) return;
    // The first level of the world whose key is still to win; the player's newest level otherwise.
    int target = std::max(1, GameData::OnGetLevel(world));
    for (int level = 1; level <= maxKeyWorld; ++level)
        if (!GameSetting::CheckKeyDone(world, level)) {
            target = std::min(target, level);
            break;
        }
    GameSetting::LevelFindKey = target;
    EventDispatcher::Instance().Dispatch<EventName::ScrollMap>(MapScrollRequest{target - 1, 0.5f});
    PopupBase::Hide();
}

void UnlockNewWorld::ClickUnlock() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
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
    claimed_ = true;
    // Recorded first: a run that stops between here and the move keeps the claim and never pays twice.
    store.SetRewardWorld(1);
    GrantReward();
    if (txtCoin) txtCoin->SetText("");
    if (txtGem) txtGem->SetText("");
    StartRoutine(DelayHide());
}

void UnlockNewWorld::GrantReward() {
    // What the popup shows is what the player gets.
    if (GameSetting::World_RewardCoin > 0)
        GameConstan::AddCoin("CompleteWorld", TYPE_ECONOMY::EARN, "Reward_CompleteWorld", GameSetting::World_RewardCoin, true);
    if (GameSetting::World_RewardGem > 0)
        GameConstan::AddGem("CompleteWorld", TYPE_ECONOMY::EARN, "Reward_CompleteWorld", GameSetting::World_RewardGem, true);
    if (DataManager* data = DataManager::GetInstance())
        for (int boost : {GameSetting::World_RewardBoost1, GameSetting::World_RewardBoost2, GameSetting::World_RewardBoost3})
            if (boost >= 1 && boost <= 12)
                data->m_DataCurrency().AddBooster(static_cast<BOOST_TYPE>(boost - 1), 1, "CompleteWorld", "Reward_CompleteWorld");
    if (GameSetting::World_RewardHeart > 0) GameConstan::AddInfinityHeart(GameSetting::World_RewardHeart);
    EventDispatcher::Instance().Dispatch<EventName::AnimCoinTopbar>();
    EventDispatcher::Instance().Dispatch<EventName::PlusHeart>();
}

engine::Routine UnlockNewWorld::DelayHide() {
    co_await engine::WaitRealtime(1.f);
    Hide();
}

void UnlockNewWorld::Hide() {
    const bool move = claimed_ && !moved_;
    moved_ = moved_ || move;
    // However the popup closes, the next-world button answers again.
    if (ObjectMap* objects = ObjectMap::Instance()) {
        objects->ResetClickNextWorld();
        if (claimed_) objects->SetActiveAnimhandNewWord();
    }
    PopupBase::Hide();
    if (move) EventDispatcher::Instance().Dispatch<EventName::clickBtnNextWorld>();
}

void UnlockNewWorld::OnHide() {
    Play(&AudioManage::PlayButtonClose);
    // Closed while the claim waits: the move still follows.
    Hide();
}
