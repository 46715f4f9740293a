#pragma once
// The world-complete popup: the keys collected in the world against its level count. While keys
// are missing it sends the player to a level that can still give one; once the world is complete
// its claim records the world reward, grants it and then hands over to the move to the next world,
// in that order, and only once.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/loop/Routine.h"

#include <array>
#include <string>

namespace engine {
class Image;
class Text;
class ProgressBar;
}  // namespace engine

class UnlockNewWorld : public SceneSingleton<UnlockNewWorld, PopupBase> {
public:
    static UnlockNewWorld* Instance() { return Current(); }
    static constexpr bool KeepWhileDisabled = true;

    int maxKeyWorld = 0;
    // The next world's picture: entry 1 in world 1, entry 2 in every later world.
    std::array<std::string, 3> lstWorldMap{"WorldMap/world_1", "WorldMap/world_2", "WorldMap/world_3"};

    // What the world gives, while keys are missing (txtCoin, ... lstimgBoostReward) and on the claim
    // panel (txtCoinReward, ... lstImgBoost, Coin and Gem), which the claim empties.
    engine::Handle<engine::Text> txtCoin, txtGem, txtHeart, txtCoinReward, txtGemReward, txtHeartReward;
    std::array<engine::Handle<engine::Image>, 3> lstImgBoost, lstimgBoostReward;
    engine::Handle<engine::Image> Coin, Gem, imgWorldMap;
    engine::Handle<engine::Text> txtTitleReward, txtFind, txtYouHave, txtTitleNewWorld, txtThank, txtDer, txtTeam;

    void LoadData();
    void ClickFindKey();
    void ClickUnlock();
    void Claim();
    // Closes the popup; after a claim it also starts the move to the next world.
    void Hide() override;
    // The close button: closes without anything else.
    void OnHide();

    bool claimed() const { return claimed_; }

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;

private:
    void GrantReward();
    void ShowTexts();
    engine::Routine DelayHide();

    engine::Handle<engine::GameObject> ObjFind, ObjUnlock, tabHand, BG, imgBlack;
    engine::Handle<engine::ProgressBar> progressBar;
    engine::Handle<engine::Text> txtkey;
    bool claimed_ = false;
    bool moved_ = false;
};
