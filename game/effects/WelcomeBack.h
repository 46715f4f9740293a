#pragma once
// The welcome-back box: the shared reward box that a player who returns after four days or more
// opens on the map, with the reward drawn for the return.
#include "core/events/SceneSingleton.h"
#include "effects/BoxReward2020.h"

class WelcomeBack : public SceneSingleton<WelcomeBack, BoxReward2020> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static constexpr int PriorityP = 1;
    // The open welcome-back box, or null.
    static WelcomeBack* instance() { return Current(); }

    NamePopups GetNamePopup() override { return NamePopups::WelcomeBack; }
    int GetPriority() override { return PriorityP; }

    void Awake() override;
    void OnDestroy() override;

private:
};
