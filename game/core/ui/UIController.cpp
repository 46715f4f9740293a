/*
 * Holds the scene's popup canvas, scene kind and offer-card paths, and passes the heavier work on
 * to UIControllerOps and UIControllerOfferOps. Configure must run before Awake and OnEnable, which
 * read the paths and the scene kind it stores. Scene objects are bound twice, in Awake and in
 * Start, and popups are cloned under whatever PopupParent returns at that moment.
 */
#include "core/ui/UIController.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/UIControllerOps.h"
#include "core/util/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/Prefabs.h"

REGISTER_COMPONENT(UIController);

bool UIController::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props,
                                {"statusGame", "parent", "levelScreen", "loadingMap", "cardGreatDeal", "cardFeaturePack",
                                 "cardBundlePack", "cardWelcomePack", "cardNoAds"},
                                error))
        return false;
    // Reading goes through this copy, so a rejected value such as 4 leaves _statusGame as it was.
    int status = static_cast<int>(_statusGame);
    if (!engine::ReadProp(props, "statusGame", status, error)) return false;
    if (status < static_cast<int>(STATUSGAME::SceneDownload) || status > static_cast<int>(STATUSGAME::SceneDecorate)) {
        error = "statusGame must be 0 (download), 1 (map), 2 (level) or 3 (decoration)";
        return false;
    }
    _statusGame = static_cast<STATUSGAME>(status);
    const std::pair<const char*, std::string*> texts[] = {
        {"parent", &parentPath_},           {"levelScreen", &levelScreenPath_},     {"loadingMap", &loadingMapPath_},
        {"cardGreatDeal", &cardGreatDeal},  {"cardFeaturePack", &cardFeaturePack}, {"cardBundlePack", &cardBundlePack},
        {"cardWelcomePack", &cardWelcomePack}, {"cardNoAds", &cardNoAds}};
    // Stops at the first failure; the scene kind and the texts read before it keep their new
    // values.
    for (auto [key, target] : texts)
        if (!engine::ReadProp(props, key, *target, error)) return false;
    return true;
}

void UIController::Awake() {
    engine::GameObject* canvas = parentPath_.empty() ? gameObject() : RequireChild(parentPath_);
    // A missing canvas is logged by the binding; the popups then still open, on the controller.
    _parent = engine::Handle<engine::Transform>(canvas ? canvas->transform() : transform());
    // This pass stays silent about objects it cannot find yet; the pass in Start logs those still
    // missing.
    BindSceneObjects(false);
    CheckAndCompensateKey();
}

// Objects of later scene roots exist only once the whole scene is built.
void UIController::Start() { BindSceneObjects(true); }

// Runs again on each re-enable, so the map must report itself loaded anew, and the global scene
// kind and multitouch switch follow the controller enabled last.
void UIController::OnEnable() {
    SceneSingleton::OnEnable();
    isLoadMapDone = false;
    GameSetting::STATUSGAME = _statusGame;
    engine::Input::multiTouchEnabled = _statusGame == STATUSGAME::SceneGamePlay;
    // The offer cards are template paths, cloned on demand and activated by GetAttachOffer, so
    // there are no placed cards to hide here.
}

// A controller going inactive means its scene's interface is going, so it drops the instance even
// when a newer controller holds it.
void UIController::OnDisable() {
    SceneSingleton::OnDisable();
    current_ = {};
}

void UIController::Update() { HotKeys(); }

void UIController::BindSceneObjects(bool report) {
    Required<UIControllerOps>::Get().BindSceneObjects(*this, levelScreenPath_, loadingMapPath_, report);
}

void UIController::HotKeys() {
    Required<UIControllerOps>::Get().HotKeys(*this);
}

void UIController::CheckAndCompensateKey() {
    Required<UIControllerOps>::Get().CheckAndCompensateKey();
}

// The fallback gives popups a parent even before Awake has run or after the canvas was destroyed.
engine::Transform* UIController::PopupParent() const { return _parent ? _parent.get() : transform(); }

// Each call makes a new clone and does not look for one already open; a null from Instantiate is
// handed back, so callers must check the result.
engine::GameObject* UIController::InitStandard(const std::string& path) {
    engine::GameObject* popup = engine::Prefabs::Instantiate(path, PopupParent());
    if (popup) popup->SetActive(true);
    return popup;
}

void UIController::LoadingMap(int idMap) {
    Required<UIControllerOps>::Get().LoadingMap(*this, idMap);
}

engine::GameObject* UIController::GetAttachOffer(engine::Transform* holder) {
    return Required<UIControllerOfferOps>::Get().GetAttachOffer(*this, holder);
}

bool UIController::CheckExpireWelcomePack(int idPack) {
    return Required<UIControllerOfferOps>::Get().CheckExpireWelcomePack(idPack);
}

void UIController::CheckAndInit_IAPAds(bool useCappingTime) {
    Required<UIControllerOfferOps>::Get().CheckAndInit_IAPAds(*this, useCappingTime);
}

// Needs both flags: an offer the player opened and did not buy. Passing false leaves the capping
// time out of the check. Neither flag is reset here, so a second call with the same flags checks
// again.
void UIController::CheckWhenCloseIapUi() {
    if (GameSetting::is_player_open_iap && !GameSetting::is_buy_current_iap) CheckAndInit_IAPAds(false);
}
