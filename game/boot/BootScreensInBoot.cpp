// The start-up tier's side of what the map and the tiers above it ask of its controller and screens.
#include "boot/GameController.h"
#include "boot/LoadingController.h"
#include "boot/LoadingOut.h"
#include "boot/UINoInternetHandle.h"
#include "core/util/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "map/BootScreens.h"

namespace {

// Answers the map tier's questions about start-up objects by looking up the live instance on each
// call, so no pointer is kept between calls. A missing object is an ordinary case: queries then
// give false, an empty string or null, and commands do nothing. The one stateless instance is
// handed to Required<BootScreens> during static initialisation, and callers reach it through that
// interface.
struct BootScreensInBoot final : BootScreens {
    bool AppControllerUp() override { return GameController::Instance() != nullptr; }

    std::string AdsButtonTemplate() override {
        GameController* controller = GameController::Instance();
        return controller ? controller->prefabAdsButton : std::string();
    }

    // The result tells only whether a controller was there to take the call.
    bool ShowFullStar(int restaurant) override {
        GameController* app = GameController::Instance();
        if (!app) return false;
        app->ShowFullStar(restaurant);
        return true;
    }

    void ClearFullStar() override {
        if (GameController* controller = GameController::Instance()) controller->ShowingFullStar = {false, 0};
    }

    void CheckLastTimeLogin() override {
        if (GameController* controller = GameController::Instance()) controller->CheckLastTimeLogin();
    }

    bool MapBundleLoading() override {
        LoadingController* loader = LoadingController::Instance();
        // An inactive loader counts as not loading, even if its CheckLoading() is still false.
        return loader && loader->gameObject()->activeInHierarchy() && !loader->CheckLoading();
    }

    bool LoadingScreenShown() override {
        LoadingController* loading = LoadingController::Instance();
        return loading && loading->gameObject()->activeInHierarchy();
    }

    engine::GameObject* NoInternetNoticeShown() override {
        UINoInternetHandle* notice = UINoInternetHandle::Instance();
        return notice && notice->gameObject()->activeInHierarchy() ? notice->gameObject() : nullptr;
    }

    bool SetUpNoInternetPanel(engine::GameObject* go, bool isFPE) override {
        UINoInternetHandle* panel = go ? go->GetComponent<UINoInternetHandle>() : nullptr;
        if (!panel) return false;
        panel->isFPE = isFPE;
        panel->UpdateUI();
        return true;
    }

    bool SceneArriving() override {
        // Several of these may exist at once, and one active object is enough for true.
        for (LoadingOut* loading : engine::FindObjectsOfType<LoadingOut>())
            if (loading->gameObject()->activeInHierarchy()) return true;
        return false;
    }
};

BootScreensInBoot bootScreens;
// The comma expression runs Install and yields true, so the constant exists only to make the call
// happen at load time.
const bool installed = (Required<BootScreens>::Install(&bootScreens), true);

}  // namespace
