#pragma once
// The season pass's reveal of a reward of several items: the pack reveal's cells and flight, with a
// plain opening, a continue button that waits only for the cells, and a close that only removes it.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "shop/RewardIAP2020.h"

namespace engine {
class Image;
}

class RewardPopupSSP : public SceneSingleton<RewardPopupSSP, RewardIAP2020> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    // The open season reveal; the tier rows and the last gift add their cells to it.
    static inline const engine::Handle<RewardPopupSSP>& InstanceSSP = current_;

    engine::Handle<engine::Image> imgReward;
    std::vector<std::string> lstRewardSpr;  // the title picture by language, English first

    NamePopups GetNamePopup() override { return NamePopups::RewardPopupSSP; }
    void Hide() override;
    void DeleteItemsReward();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    engine::Routine IEDelayShowBtn() override;
    engine::Routine IEHide(float time) override;
    virtual void CheckShowImgReward();

private:
    bool flyingSSP_ = false;
};
