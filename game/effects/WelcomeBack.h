#pragma once
// The welcome-back box: the shared reward box that a player who returns after four days or more
// opens on the map, with the reward drawn for the return.
#include "effects/BoxReward2020.h"

class WelcomeBack : public BoxReward2020 {
public:
    static constexpr int PriorityP = 1;
    // The open welcome-back box, or null.
    static WelcomeBack* instance() { return instance_.get(); }

    NamePopups GetNamePopup() override { return NamePopups::WelcomeBack; }
    int GetPriority() override { return PriorityP; }

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<WelcomeBack> instance_;
};
