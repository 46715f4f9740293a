/*
 * Grants the coin and gem gift of an update once and then lets the start-up go on. Awake finds the
 * views and the claim button by their configured paths, Start reads the gift and works out the gem
 * amount, and a claim credits both and closes the panel with a scale tween. The end of that tween
 * leads to login or offline play. Start has to run before a claim, since it is what fills
 * _gemReward.
 */
#include "ui/settings/ThanksUpdate.h"

#include <nlohmann/json.hpp>

#include "boot/DataController.h"
#include "core/constants/GameConstan.h"
#include "core/constants/GameSupportUI.h"
#include "core/state/GameSetting.h"
#include "data/database/ConnectDBRewards.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(ThanksUpdate);

using GameSupport::GameSupportUI;

bool ThanksUpdate::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"numberReward", "txtGemReward", "btnClaim"}, error) &&
           engine::ReadProp(props, "numberReward", numberPath_, error) &&
           engine::ReadProp(props, "txtGemReward", gemPath_, error) &&
           engine::ReadProp(props, "btnClaim", claimPath_, error);
}

void ThanksUpdate::Awake() {
    // A second run would add another claim listener to the same button.
    if (bound_) return;
    bound_ = true;
    if (!numberPath_.empty()) numberReward = engine::Handle<engine::Text>(Require<engine::Text>(numberPath_));
    if (!gemPath_.empty()) txtGemReward = engine::Handle<engine::Text>(Require<engine::Text>(gemPath_));
    if (!claimPath_.empty())
        if (engine::Button* claim = Require<engine::Button>(claimPath_)) {
            // The listener holds a handle and checks it on each tap, so it does nothing once the
            // panel is gone.
            engine::Handle<ThanksUpdate> self(this);
            claim->onClick.AddListener([self] {
                if (ThanksUpdate* panel = self.get()) panel->RewardThanks();
            });
        }
}

void ThanksUpdate::Start() {
    // The gift is read from the game database as the panel opens, whoever opened it.
    ConnectDBRewards::LoadThanksUpdate();
    // A ratio of 0 counts as not loaded yet; left at 0 it would make the gem gift 0 at every
    // level.
    if (GameSetting::ratioGemUpdate == 0) ConnectDBRewards::LoadInfoVersion();
    if (numberReward) numberReward->SetText(std::to_string(GameSetting::coinThanks));
    // Level 12 with a ratio of 2 gives 24 gems. The amount is kept in the field so that the claim
    // pays exactly what was shown.
    _gemReward = GameData::OnGetLevel(0) * GameSetting::ratioGemUpdate;
    if (txtGemReward) txtGemReward->SetText(std::to_string(_gemReward));
}

// A second tap while the panel closes would pay the reward twice.
void ThanksUpdate::RewardThanks() {
    if (claimed_) return;
    claimed_ = true;
    GameConstan::AddCoin("ThankUpdate", TYPE_ECONOMY::EARN, "Reward_Thank", GameSetting::coinThanks, true);
    GameConstan::AddGem("ThankUpdate", TYPE_ECONOMY::EARN, "Reward_Thank", _gemReward, true);
    // Written before the tween starts, so the record does not depend on the animation finishing.
    DataUtils::SetString("ThanksVersion", engine::Application::version());
    engine::GameObject* panel = gameObject();
    if (!panel->children().empty()) panel->children().front()->SetActive(false);
    engine::Handle<ThanksUpdate> self(this);
    engine::Tweens::Scale(transform(), GameSupportUI::endScale, GameSupportUI::timeClose)
        .SetUpdate(true)
        .SetTarget(panel)
        .OnComplete([self] {
            if (ThanksUpdate* thanks = self.get()) thanks->ContinueStartup();
        });
}

// Runs when the closing tween completes. Login needs a connection; without one the game starts
// directly.
void ThanksUpdate::ContinueStartup() {
    gameObject()->SetActive(false);
    if (GameConstan::HasInternet()) DataController::doLoginAndLoadScene();
    else DataController::StartGame();
}
