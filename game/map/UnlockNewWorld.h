#pragma once
// The world-complete popup: the keys collected in the world against its level count. While keys
// are missing it sends the player to a level that can still give one; once the world is complete
// its claim records the world reward, grants it and then hands over to the move to the next world,
// in that order, and only once.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/loop/Routine.h"

namespace engine {
class Text;
class ProgressBar;
}  // namespace engine

class UnlockNewWorld : public SceneSingleton<UnlockNewWorld, PopupBase> {
public:
    static UnlockNewWorld* Instance() { return Current(); }
    static constexpr bool KeepWhileDisabled = true;

    int maxKeyWorld = 0;

    void LoadData();
    void ClickFindKey();
    void ClickUnlock();
    void Claim();
    // Closes the popup; after a claim it also starts the move to the next world.
    void Hide() override;
    // The close button: closes without anything else.
    void OnHide();

    bool claimed() const { return claimed_; }

    void Awake() override;
    void OnEnable() override;

private:
    void GrantReward();
    engine::Routine DelayHide();

    engine::Handle<engine::GameObject> ObjFind, ObjUnlock, tabHand, BG, imgBlack;
    engine::Handle<engine::ProgressBar> progressBar;
    engine::Handle<engine::Text> txtkey, txtCoin, txtGem, txtHeart;
    bool claimed_ = false;
    bool moved_ = false;
};
