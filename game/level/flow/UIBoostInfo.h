#pragma once
// The popup that explains one booster during a level and sells three of it for gems. The in-level
// booster bar owns it; opened from the pause popup it brings the pause popup back when it closes.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MiniTopbar;

class UIBoostInfo : public SceneSingleton<UIBoostInfo> {
public:
    // The open popup; null while hidden.
    static UIBoostInfo* Instance() { return Current(); }

    // How the player reached this popup from the pause popup, oldest step first; it outlives levels.
    static inline std::vector<std::string> userInteractBoostGamepause;
    // The step names joined, each followed by one blank ("PauseGame " for the one step).
    static std::string PauseTrail();

    engine::Handle<engine::Image> imgBlack, ImgBoost;
    engine::Handle<engine::Text> txtBoostName, txtContent, txtPrice3;
    int IDBoost = 0;
    int priceBoost = 0;
    std::string sprBoost1 = "Booster/boost_1", sprBoost3 = "Booster/boost_3", sprBoost4 = "Booster/boost_4",
                sprBoost5 = "Booster/boost_5", sprBoost6 = "Booster/boost_6", sprBoost10 = "Booster/boost_10",
                sprBoost11 = "Booster/boost_11", sprBoost26 = "Booster/boost_26";

    void ShowUIBoostInfo();
    void ShowInfoBoost(int ID);
    void BuyBoost();
    void Close();
    void HideUIBoostInfo();

    void Awake() override;
    void OnEnable() override;

private:
    void ShowMiniTopbar();

    engine::Handle<MiniTopbar> miniTopbar_;
    bool bound_ = false;
};
