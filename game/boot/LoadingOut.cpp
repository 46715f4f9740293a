/*
 * Uncovers a newly arrived scene: Awake covers it with the opaque image, Start picks the way in,
 * and FadeOut leads to Arrived, which announces the scene and switches this object off. Decoration
 * scenes stay covered until their background is ready. A main scene reached through LoadingNew
 * also has its gameplay started, without waiting for the fade to finish.
 */
#include "boot/LoadingOut.h"

#include <nlohmann/json.hpp>

#include "boot/LoadingNew.h"
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "level/play/GameManage.h"
#include "map/PichZoom.h"
#include "upgrades/DecorateController.h"

REGISTER_COMPONENT(LoadingOut);

namespace {

bool IsDecorationScene(int buildIndex) { return buildIndex == 3 || buildIndex == 5; }

}  // namespace

void LoadingOut::Awake() {
    if (!imgLoading && !imagePath_.empty()) imgLoading = engine::Handle<engine::Image>(Require<engine::Image>(imagePath_));
    if (engine::Image* image = imgLoading.get()) {
        image->SetColorAlpha(1.f);
        image->gameObject()->SetActive(true);
    }
}

void LoadingOut::Start() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    const int buildIndex = active ? active->buildIndex() : -1;
    const bool throughChange = LoadingNew::arrivingThroughChange;
    // Cleared on every arrival, before any branch, so a level loaded directly later does not
    // inherit it.
    LoadingNew::arrivingThroughChange = false;
    if (IsDecorationScene(buildIndex)) {
        GameSetting::STATUSGAME = STATUSGAME::SceneDecorate;
        EventDispatcher::Instance().Dispatch<EventName::ActiveDecorate>(true);
        StartRoutine(DecorateArrival());
        return;
    }
    FadeOut();
    // A level loaded straight from the command line is started by its own entry, not here.
    if (buildIndex == GameConstan::id_MainScene && throughChange)
        if (GameManage* level = GameManage::Instance()) level->StartGameplay();
}

engine::Routine LoadingOut::DecorateArrival() {
    // A controller that does not exist yet counts as not ready, so the cover stays until it
    // appears and reports its background.
    co_await engine::WaitUntil([] { return DecorateController::Instance() && DecorateController::Instance()->loadBGDecorate2; });
    FadeOut();
}

void LoadingOut::FadeOut() {
    engine::Image* image = imgLoading.get();
    if (!image) {
        // Without an image the arrival happens at once, inside Start, and so before StartGameplay.
        Arrived();
        return;
    }
    // The object may be destroyed during the fade; the handle then yields null and Arrived is
    // skipped.
    engine::Handle<LoadingOut> self(this);
    engine::Tweens::Fade(image, 0.f, FadeSeconds).SetUpdate(true).SetTarget(image).OnComplete([self] {
        if (LoadingOut* out = self.get()) out->Arrived();
    });
}

void LoadingOut::Arrived() {
    // Map movement is released before SwitchScene goes out, so its listeners find it unblocked.
    if (PichZoom* zoom = PichZoom::instance()) zoom->blockMove = false;
    EventDispatcher::Instance().Dispatch<EventName::SwitchScene>();
    gameObject()->SetActive(false);
}

bool LoadingOut::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"image"}, error)) return false;
    if (props.contains("image") && !engine::ReadString(props["image"], imagePath_)) {
        error = "image must be the path of an object with an Image";
        return false;
    }
    return true;
}
