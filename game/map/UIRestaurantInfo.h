#pragma once
// The popup that explains a key gate: the restaurant or landmark that opens there, the keys held
// against the keys it needs and what the gate's gift box gives. With the keys its button spends them
// on the gate; without, it leads to a level that still gives a key.
#include <string>
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class ProgressBar;
class Text;
}  // namespace engine

class UIRestaurantInfo : public PopupBase {
public:
    engine::Handle<engine::GameObject> imgBlack, main;
    engine::Handle<engine::Image> imgRestaurant;
    std::vector<std::string> lstImgres;  // the first is the landmark picture
    engine::Handle<engine::GameObject> btnOK;
    std::vector<int> Lst_ID_Reward, Lst_Reward;
    bool ShowMystery = false;
    engine::Handle<engine::GameObject> ItemReward, parent;
    engine::Handle<engine::Text> TextKey, txtHeader, txtBtn, TextUnlock;
    engine::Handle<engine::GameObject> objKey;
    int LevelUnlockGift = 0, LevelUnlockNew = 0;
    engine::Handle<engine::ProgressBar> progressBar;

    // The gate level the popup was filled for.
    int level = 0;
    // What the action button does now.
    enum class Action { None, Unlock, Find, Close };
    Action action() const { return action_; }

    void OnSetData(int level);
    void OnUpdateKey(int level);
    void LoadReward(int level);
    void ClickUnlock();
    void OnClickOKButton();
    void Unlock();
    void ClosedPopup();
    static int GetIDRestaurant(int level);

    void Awake() override;
    void OnEnable() override;

private:
    void SetReadyButton(bool comingSoon);
    void SetFindButton();
    void SetAction(Action action);
    void InitItemReward(int type, int value);
    // The restaurant of the current world that starts at `level`; 0 when the gate is a landmark's.
    static int RestaurantStartingAt(int level);

    Action action_ = Action::None;
    std::vector<engine::Handle<engine::GameObject>> clones_;
};
