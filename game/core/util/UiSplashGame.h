#pragma once
// The splash screen: decides once whether the screen is tablet-shaped or notched, and lays the
// splash picture and logo out for a tablet.
#include <string>

#include "engine/core/GameObject.h"

class UiSplashGame : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> spMC;
    engine::Handle<engine::GameObject> logoGame;

    // Sets GameSetting::isSceneIPAD (long / short side at most 1.55) and GameSetting::isIphoneX (above
    // 2, or a safe area smaller than the screen).
    void OnCheckIPADDevice();

    void Awake() override;
    void Start() override { OnCheckIPADDevice(); }
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string spMCPath_, logoGamePath_;
};
