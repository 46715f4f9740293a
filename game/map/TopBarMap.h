#pragma once
// The strip along the top of the world map: the current world's coins, the gems, the hearts with
// their countdown or the unlimited-heart time, the keys against the world's maximum and the cards.
// It is the way to the shop, the settings and the heart popup, and it acknowledges arriving rewards
// with a count-up of its numbers and a bounce of the icon.
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class TopBarMap : public SceneSingleton<TopBarMap> {
public:
    // The bar of the loaded map scene; null outside a map scene.
    static TopBarMap* Instance() { return Current(); }

    // Counts the coin and gem labels from what they show to the current amounts in 0.5 s.
    void UpdateCoinsGemEffect();
    // Writes the current world's coins and the gems at once ("0" for a negative value).
    void updateCoinGem();
    void SetCurrentCoinGemBoost(int numCoin, int numGem, int numHeart, int numCard);
    // Keys held (one less while a key is still flying in), a slash, the world's key maximum.
    void UpdateKey();
    void UpdateCard();
    void PlayAnimationKey();
    void PlayAnimationCard();
    // The heart area: unlimited icon and time, or the count with the time to the next heart, or "Full".
    void SetInfoHeart();
    // After the hearts or the language changed elsewhere: redraws the heart area even when its
    // numbers stayed the same.
    void UpdateHeart();
    void RunAnimHeart();
    void RunAnimCoin();
    void RunAnimGem();
    static void SetMaxKeyWorldMap();

    void BuyHeart();
    // One heart for the heart price in gems; short of gems, the small gem shop for the gap.
    void BuyHeartForGems();
    void BuyBossterOnLevel();
    void BuyGems();
    void BuyBosster();
    void BuyGemsOnSelect();
    void BuyGemsUpgrade();
    void ShowTutKey();
    void ShowTutCard();
    void ShowFreeCoins();
    void ShowPopupVideo();

    void ShowSetting();
    void ShowShop();
    void ShowTopBar();
    void HideTopBar();
    void ChangeShowTab(bool decorate);
    void ActiveObjWatchAds(bool show);
    void ShowVideoAds();
    // Pays the map video the balloon asked for and counts it against the day's maximum.
    void ProcessRewardADSMap();

    // Preference doubles kept as round-trip text.
    static double StringToDouble(const std::string& text);
    static std::string DoubleToString(double value);
    static double GetDouble(const std::string& key);
    static double GetDouble(const std::string& key, double defaultValue);
    static void SetDouble(const std::string& key, double value);
    static void DeleTeFileSave(const std::string& key);

    bool Showing = false;
    // The icons reward effects fly to.
    engine::Handle<engine::GameObject> imgHeart, imgCoins, imgGems, imgKey, imgCard;
    engine::Handle<engine::GameObject> btnAddHeart, infinityHeart, objWatchAds;
    engine::Handle<engine::Text> txtsCoin, txtsGem, txtsHeart, txtsKey, txtsCard, txtsTimeHeart;
    std::vector<engine::Handle<engine::RectTransform>> lstImg;
    std::vector<std::pair<REWARD_TYPE, int>> RewardsADS;
    engine::Tween tween1;

    float timeStep = 0.04f, timeStep1 = 0.18f, timeBackStep1 = 0.15f, scalerange = 1.15f, scalerange2 = 1.15f,
          timedelayback = 0.07f, defaulY = -55.f;
    // How far up the bar slides when hidden, in canvas units.
    float hiddenOffset = 260.f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    engine::Routine AfterMapVideo();
    engine::Routine HandToBox(std::vector<std::pair<REWARD_TYPE, int>> rewards);
    void AnimShow();
    void Bounce(engine::GameObject* icon, float firstScale, float secondScale);
    void CheckActiveObjWatchAds();
    void Listen(bool on);
    void Bind(const char* path, void (TopBarMap::*entry)());

    float restY_ = 0.f;
    bool listening_ = false;
    // The amounts the labels were last brought to; a store change since is counted up to.
    int shownCoin_ = 0, shownGem_ = 0, shownKeys_ = -1, shownCard_ = -1;
    std::string shownHeart_;
};
