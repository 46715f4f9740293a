#pragma once
// The app-wide controller that lives from the start-up scene until the game closes: it re-binds the
// current scene's canvas and cameras after every scene change, runs the new-day reset, hands a
// pending full-star reward over to the map, offers a plain reachability probe and shows the level's
// coin, dish and like labels flying to the top bar.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "core/events/EventName.h"
#include "core/events/EventPayloads.h"
#include "core/events/SingletonPersistent.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
}  // namespace engine

class GameController : public SingletonPersistent<GameController> {
public:
    static constexpr const char* LastResetKey = "LAST_TIME_LOGIN_1";

    // Template paths set in the start-up scene.
    std::string prefabCoinTipsDW, prefabDishDW, prefabAdsButton;
    std::string objEffectUseBoost1, objEffectUseBoost3, objEffectUseBoost26;

    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::GameObject> MainCamera;
    engine::Vec3 positionTips{};
    std::pair<bool, int> ShowingFullStar{false, 0};
    engine::Handle<engine::GameObject> CameraCanvasDecorate, CameraDecorate, CanvasDecorate;
    engine::Tween tweenerScale, tweenernitice1, tweenernitice2, tweenernitice3;

    // The address the reachability probe reads; empty means nothing is asked and the answer is no.
    static inline std::string probeUrl;
    static constexpr float ProbeTimeoutSeconds = 3.f;

    // Resets the daily counters once the stored moment of the last reset lies on an earlier local
    // calendar day, or a whole day back.
    void CheckLastTimeLogin();
    void ReLoadCameraCanvas();
    void LoadCanvas();
    void ShowFullStar(int IDRes);
    void ChangeSizeMainCamera(int size);
    // Synchronous: holds its caller for at most the probe's time-out.
    static bool CheckInterNet();
    // The first 80 characters of the page (zero characters where it is shorter), or empty when the
    // page cannot be read or answers with another status than 200 to 298.
    static std::string GetHtmlFroumUri(const std::string& url);

    // Profile pictures: from memory, else from the cache folder "user_datas", else downloaded with
    // `pictureFetcher` (by default the web client, web addresses only). A picture shows as the sprite "user_datas/<digest>"
    // carrying the decoded picture; one that does not decode within the remote-picture limits leaves the image as it was and is
    // not cached. `onLoaded` hears of downloaded pictures only.
    using PictureReply = std::function<void(bool ok, const std::string& bytes)>;
    static inline std::function<void(const std::string& url, PictureReply reply)> pictureFetcher;
    static void LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl, std::function<void(const std::string&)> onLoaded,
                                           engine::Image* AvarFBPreview);
    // Digest of the address to the picture's sprite.
    static inline std::map<std::string, std::string> dictUserProfileAvatars;

    // Level feedback labels.
    void InitCoinTips(const CoinTipShown& tip);
    void InitCoinPriceFood(const CoinPriceShown& price);
    void InitDishDW(const engine::Vec2& at);
    void InitLikeFly(const engine::Handle<engine::GameObject>& icon);
    void AnimNotice(engine::GameObject* go);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void FetchProfile();
    static void StoreProfile(int userId, const std::string& data);
    void AddListeners();
    void RemoveListeners();
    void BindSceneObjects();
    void LoadCameraCanvasDecorate();
    engine::Routine RebindWhenOldCanvasGone();
    engine::Routine FullStarHandOff(int IDRes);

    engine::GameObject* MakeLabel(const std::string& prefab, engine::Vec2 at);
    engine::Routine ShowLabel(engine::Handle<engine::GameObject> label, float delay, bool isTip, bool small, bool atMachine);
    engine::Routine TipTutorial(engine::Handle<engine::GameObject> label);
    engine::Routine CountLabel(engine::Handle<engine::GameObject> label, bool isTip);
    engine::Routine LikeRoutine(engine::Handle<engine::GameObject> like);
    void EffectCV(engine::GameObject* label);

    bool listening_ = false;
    engine::Handle<engine::Canvas> leavingCanvas_;
};
