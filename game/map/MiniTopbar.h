#pragma once
// The small counter strip shown above popups: coins of the current world, gems and hearts. Popups
// open over one another, so each asks for the bar with its own choice of counters and releases it
// when it closes; the bar shows the newest choice, goes back to the one before when that popup
// releases it, and slides away with the last release.
#include <any>
#include <vector>

#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class MiniTopbar : public SceneSingleton<MiniTopbar, PopupBase> {
public:
    // The live bar, shown or slid away; null once it is destroyed.
    static MiniTopbar* Instance() { return Current(); }
    static constexpr bool KeepWhileDisabled = true;

    // Opens a request; the booster counter is never shown, whatever `showBoost` asks.
    void onShow(bool showCoin, bool showGem, bool showBoost, bool showHeart);
    // Closes the newest request; with the last one the bar slides away.
    void onHide(bool ShowTopbarMap);
    void Hide() override { onHide(true); }
    NamePopups GetNamePopup() override { return NamePopups::MiniTopbar; }
    // Counts each label from what it shows to the current value; the flags have no effect.
    void UpdateTopbar(bool playAnimCoin, bool playAnimGem, bool playAnimBoost, bool playAnimHeart);
    void SetCurrentCoinGemBoost(int numCoin, int numGem, int numBoots, int numHeart);
    void SetInfoHeart();
    void RunAnimHeart();
    void RunAnimCoin();
    void RunAnimGem();
    void PlusCoin();
    void PlusGem();
    engine::Routine SleepMiniTopBar(float delay);

    engine::Handle<engine::GameObject> objCoin, objGem, objBoost, objHeart;
    // Reward fly effects aim at these.
    engine::Handle<engine::GameObject> imgCoin, imgGem, imgBoost, imgHeart;
    engine::Handle<engine::Text> txtCoin, txtGem, txtBoost, txtHeart, txtTimeHeart;
    engine::Handle<engine::GameObject> infinityHeart;
    bool show = false;
    // The newest request shows hearts; reward effects aim at the heart only then.
    bool showingHeart = false;
    int numShow = 0;
    std::vector<bool> lstShowCoin, lstShowGem, lstShowBoost, lstShowHeart;
    int indexBoost = 0, indexCoin = 0, indexGem = 0, indexHeart = 0;
    float timeWaitShowcbtnCloseShop = 0.f;
    bool is_show_done = true;
    engine::Tween tween1, tweenHide, tweenercoingem;

    float timedelay = 0.02f, timeStep1 = 0.08f, timeBackStep1 = 0.08f, scalebig = 1.08f;
    // Shown and hidden heights of the bar.
    float shownY = -60.f, hiddenY = 200.f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine PopIn();
    void Pulse(engine::GameObject* icon, float grow, float shrink);
    void Listen(bool on);
    void ResetValues();

    engine::RoutineHandle popIn_;
    bool listening_ = false;
};
