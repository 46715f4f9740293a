/*
 * Pays a one-time reward and shows it through the reward box. The InitFullStar event delivers the
 * restaurant's id, which UpdateUI keeps in IDRes; until that id is positive neither payment path
 * does anything. A tap runs AddReward, which pays at once and leaves a coroutine to fill the box,
 * record the reward and hide the popup. If the popup is destroyed without a tap, RewardBackup pays
 * instead, and isRewared keeps the two paths from both paying.
 */
#include "map/FullStar.h"

#include <string>

#include "effects/BoxReward2020.h"
#include "core/util/Required.h"
#include "map/BootScreens.h"
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(FullStar);

namespace {

constexpr const char* ChangeType = "FullStar";
constexpr const char* Detail = "Reward_FullStar";
// The reward box may never come (a missing template); the popup then closes on its own.
constexpr float BoxWaitSeconds = 5.f;

}  // namespace

void FullStar::Awake() {
    // A second run would register the tap and event listeners again.
    if (bound_) return;
    bound_ = true;
    imgBlack = Require<engine::Image>("ImgBlack");
    btnTaptocontinue = RequireChild("BtnTaptocontinue");
    IconRes = Require<engine::Image>("Main/IconRes");
    txtContent = Require<engine::Text>("Main/TxtContent");
    auto* tap = Require<engine::Button>("BtnTaptocontinue");
    if (gameObject()->HasList("lstPhaohoa")) lstPhaohoa = gameObject()->List("lstPhaohoa");
    // A missing child ends the setup before any listener is added, so listening_ stays false and
    // OnDestroy has none to remove.
    if (bindingFailed()) return;
    engine::Handle<FullStar> self(this);
    tap->onClick.AddListener([self] {
        if (self) self->AddReward();
    });
    EventDispatcher::Instance().AddListener<EventName::InitFullStar>(EVENT_HANDLER(UpdateUI));
    listening_ = true;
    PhaoHoa();
}

bool FullStar::Configure(const engine::Json& props, std::string& error) {
    return engine::ReadProp(props, "LstIconRes", LstIconRes, error);
}

void FullStar::OnEnable() {
    SceneSingleton::OnEnable();
    MyFirebaseTracking::TrackShowPopup("FullStar", STATE_POPUP::OPEN);
    if (bindingFailed()) return;
    GameSetting::setAlphaBlack(imgBlack->gameObject(), 0.75f);
    I18nExtension::SetTextI18n(txtContent.get(), "Congrat_3star");
}

// Asks for MaxSizeCamera while the fireworks are on. OffPhaoHoa is the counterpart that asks for
// MinSizeCamera, so every way of closing the popup has to reach it.
void FullStar::PhaoHoa() {
    EventDispatcher::Instance().Dispatch<EventName::ChangeSizeMainCamera>(GameSetting::MaxSizeCamera);
    for (auto& firework : lstPhaohoa)
        if (firework) firework->SetActive(true);
}

void FullStar::OffPhaoHoa() {
    EventDispatcher::Instance().Dispatch<EventName::ChangeSizeMainCamera>(GameSetting::MinSizeCamera);
    for (auto& firework : lstPhaohoa)
        if (firework) firework->SetActive(false);
}

void FullStar::UpdateUI(int id) {
    // Stored before the icon check, because payment needs the id even when no icon can be drawn.
    IDRes = id;
    if (!IconRes) return;
    if (GameSetting::IDWorldMap == 1) {
        // Ids count from 1 and the list from 0, so id 3 takes entry 2. Other worlds look the
        // sprite up by name, such as "iconRes3"; an id without a sprite leaves the icon as it was.
        if (IDRes >= 1 && IDRes <= static_cast<int>(LstIconRes.size())) IconRes->SetSprite(LstIconRes[IDRes - 1]);
        return;
    }
    const auto& sprites = GameSetting::listSpriteMap;
    const std::string name = "iconRes" + std::to_string(IDRes);
    if (sprites && sprites->count(name)) IconRes->SetSprite(sprites->at(name));
}

// Pays the amounts and lists them in Reward for the box to show. It does not test isRewared
// itself, so callers must do that first.
void FullStar::GrantRewards() {
    Reward.clear();
    GameConstan::AddGem(ChangeType, TYPE_ECONOMY::EARN, Detail, GameSetting::GemFullStar);
    Reward.emplace_back(REWARD_TYPE::Gems, GameSetting::GemFullStar);
    GameConstan::AddInfinityHeart(GameSetting::HeartFullStar);
    Reward.emplace_back(REWARD_TYPE::HeartIntiny, GameSetting::HeartFullStar);
    if (DataManager* data = DataManager::GetInstance()) {
        DataCurrency& currency = data->GetDataCurrency();
        currency.AddBooster(BOOST_TYPE::BOOST10, GameSetting::CupCakeFullStar, "", "", nullptr, true,
                            CURRENCY_CHANGE_TYPE::EARNED);
        currency.AddBooster(BOOST_TYPE::BOOST3, GameSetting::BoostFullStar, "", "", nullptr, true,
                            CURRENCY_CHANGE_TYPE::EARNED);
    }
    Reward.emplace_back(REWARD_TYPE::Cupcake, GameSetting::CupCakeFullStar);
    Reward.emplace_back(REWARD_TYPE::DoubleCoins, GameSetting::BoostFullStar);
    isRewared = true;
}

void FullStar::RecordReward() {
    if (DataManager* data = DataManager::GetInstance()) data->GetDataRes(IDRes).SetRewardFullStar("ok");
    Required<BootScreens>::Get().ClearFullStar();
}

void FullStar::AddReward() {
    // Stops a second tap while the box is still awaited, and a tap that comes before the id.
    if (isRewared || IDRes <= 0) return;
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    GrantRewards();
    // Written before the wait begins: isRewared is already set, so RewardBackup would not write
    // the record if the popup went away during the wait.
    if (DataManager* data = DataManager::GetInstance()) data->GetDataRes(IDRes).SetRewardFullStar("ok");
    StartRoutine(CreateDataBoxReward());
}

engine::Routine FullStar::CreateDataBoxReward() {
    // A wait begun at second 40 gives up at second 45. The steps after it run in both cases, so
    // the popup closes even without a box.
    const float until = engine::Time::realtimeSinceStartup + BoxWaitSeconds;
    co_await engine::WaitUntil(
        [until] { return UIMapHandle::PopupOpen("BoxReward") || engine::Time::realtimeSinceStartup >= until; });
    BoxReward2020::AddItems(Reward);
    co_await engine::Wait(0.2f);
    Reward.clear();
    RecordReward();
    Hide();
}

void FullStar::Hide() {
    PopupBase::Hide();
    OffPhaoHoa();
}

void FullStar::RewardBackup() {
    if (isRewared || IDRes <= 0) return;
    GrantRewards();
    // Granted once, so the notice must not come back at the next scene.
    RecordReward();
}

void FullStar::OnDisable() {
    SceneSingleton::OnDisable();
    MyFirebaseTracking::TrackShowPopup("FullStar", STATE_POPUP::CLOSE);
}

void FullStar::OnDestroy() {
    SceneSingleton::OnDestroy();
    // Repeated here for a popup that is destroyed without Hide having run.
    OffPhaoHoa();
    if (listening_)
        EventDispatcher::Instance().RemoveListener<EventName::InitFullStar>(EVENT_HANDLER(UpdateUI));
    listening_ = false;
    RewardBackup();
}
