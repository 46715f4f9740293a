#pragma once
// The thank-you-for-updating panel of the start-up: it shows the coins and the gems it grants
// (the gems grow with the player's level), grants them once on the claim and goes on with the start-up.
#include <cstdint>
#include <string>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class ThanksUpdate : public SceneSingleton<ThanksUpdate> {
public:
    // The panel while it is enabled.
    static ThanksUpdate* instance() { return Current(); }
    // The panel shown first is the one the startup waits on; a second must not replace it.
    static constexpr bool KeepFirst = true;

    engine::Handle<engine::Text> numberReward, txtGemReward;
    int32_t _gemReward = 0;

    void RewardThanks();

    void Awake() override;
    void Start() override;
    // Template values: "numberReward", "txtGemReward" and "btnClaim" (paths).
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void ContinueStartup();

    std::string numberPath_, gemPath_, claimPath_;
    bool bound_ = false;
    bool claimed_ = false;
};
