#pragma once
// The free-gems popup offered when the player leaves the shop or an offer without taking anything:
// one rewarded video pays the gems of the free-video table's row 9; the popup stays open behind
// the reward box.
#include <string>
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class IAPAds : public SceneSingleton<IAPAds, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr int FreeGemsRow = 9;
    static IAPAds* Instance() { return Current(); }

    NamePopups GetNamePopup() override { return NamePopups::PopupIAPAds; }

    engine::Handle<engine::GameObject> imgBG, imgBlack, MainPopup;
    engine::Handle<engine::Button> ButtonAds;
    engine::Handle<engine::Text> gemNum, txt_content_start, txt_gem_num, txt_content_end;
    std::vector<std::pair<REWARD_TYPE, int>> RewardAds;
    std::string raw_string_gem_num;
    std::string num;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void showVideo();
    void ClickBtnCose();
    void SetText(const std::string& text);
    void Hide() override;

private:
    engine::Routine GrantAfterVideo();
    bool hiding_ = false;
    bool pending_ = false;
};
