#pragma once
// The thank-you-for-updating panel of the start-up: it shows the coins and the gems it grants
// (the gems grow with the player's level), grants them once on the claim and goes on with the start-up.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class ThanksUpdate : public engine::Behaviour {
public:
    // The panel while it is enabled.
    static ThanksUpdate* instance() { return instance_.get(); }

    engine::Handle<engine::Text> numberReward, txtGemReward;
    int32_t _gemReward = 0;

    void RewardThanks();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Template values: "numberReward", "txtGemReward" and "btnClaim" (paths).
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void ReleaseInstance();
    void ContinueStartup();

    static inline engine::Handle<ThanksUpdate> instance_;
    std::string numberPath_, gemPath_, claimPath_;
    bool bound_ = false;
    bool claimed_ = false;
};
