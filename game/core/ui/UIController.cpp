#include "core/ui/UIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"

REGISTER_COMPONENT(UIController);

engine::GameObject* UIController::InitStandard(const std::string& path) {
    engine::GameObject* popup = engine::Prefabs::Instantiate(path, _parent.get());
    if (popup) popup->SetActive(true);
    return popup;
}

bool UIController::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"statusGame"}, error)) return false;
    int status = static_cast<int>(_statusGame);
    if (!engine::ReadProp(props, "statusGame", status, error)) return false;
    _statusGame = static_cast<STATUSGAME>(status);
    return true;
}

// The popup canvas is the object the controller sits on.
void UIController::Awake() { _parent = engine::Handle<engine::Transform>(transform()); }
void UIController::OnEnable() { instance_ = engine::Handle<UIController>(this); }
void UIController::OnDisable() { instance_ = {}; }
void UIController::Update() {}

void UIController::InitMiniTopbar(bool, bool, bool, bool) {}
void UIController::InitMiniTopbarMiniGame(bool, bool, bool, bool) {}
void UIController::InitShopAI(int) {}
void UIController::InitPopupConvertCoinToGem(int, int, int) {}
void UIController::InitPopupWarning(int, engine::GameObject*, const std::string&, engine::Vec3, float) {}
void UIController::InitPopupShop(GameSupport::TAB_IAP, bool, bool) {}
void UIController::InitPopupInfoRes(int) {}
void UIController::InitDailyBonus() {}
void UIController::InitPopupLeaderBroad() {}
void UIController::InitFoodFest() {}
void UIController::InitPLayEventRacing() {}
void UIController::InitReviewReward(engine::Vec3) {}
void UIController::InitReviewRewardFoodFest(engine::Vec3) {}
void UIController::InitReviewRewardEvent(engine::Vec3, int) {}
void UIController::InitSSP() {}
void UIController::InitLevelScreen(int) {}
void UIController::LoadingMap(int) {}
void UIController::OnShowUpgrade() {}
void UIController::OnShowUpgradeRes1() {}
void UIController::OnShowUpgradeRes2() {}
void UIController::OnShowUpgradeRes3() {}
void UIController::OnShowUpgradeRes4() {}
void UIController::OnShowUpgradeRes5() {}
void UIController::OnShowUpgradeRes6() {}
void UIController::OnShowUpgradeRes7() {}
void UIController::OnShowUpgradeRes8() {}
void UIController::OnShowUpgradeRes9() {}
void UIController::OnShowUpgradeRes10() {}
void UIController::OnShowUpgradeRes11() {}
void UIController::CheckAndCompensateKey() {}
