#pragma once
// The season pass's bundle box: it comes up in one of three looks, opens by itself, brings the
// tier's rewards out into a grid, and on tap-to-continue flies them to their counters. The season
// pass has granted the rewards before it opens the box.
#include "core/events/SceneSingleton.h"
#include "effects/BoxReward2020.h"

class BoxRewardSSP : public SceneSingleton<BoxRewardSSP, BoxReward2020> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    // The first box created; a later one takes the place once that one is destroyed.
    static inline const engine::Handle<BoxRewardSSP>& InstanceSSP = current_;

    int idAnim = 1;  // the box look, 1 to 3

    // The appear and unbox animations of a look; look 1's appear animation is its idle one.
    static const char* AppearAnimation(int look);
    static const char* UnboxAnimation(int look);

    NamePopups GetNamePopup() override { return NamePopups::BoxRewardSSP; }
    void ClickBox() override;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    engine::Routine GetPosItemGrip() override;
    engine::Routine PlayAnimBox() override;
    engine::Routine IEHide(float time) override;

private:
    engine::Routine HideBox(float time);
    bool listeningSSP_ = false;
    bool openedSSP_ = false;
};
