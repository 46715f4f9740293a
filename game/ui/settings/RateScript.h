#pragma once
// The rating prompt the level flow opens after a win: rate the game in its store, not now, or
// write to support instead. Closing it sends a running level back to the map.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class RateScript : public engine::Behaviour {
public:
    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::Button> btnContactus;

    void Rate();
    void NoThanks();
    void SendEmail();
    void HideRate();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    // Template values: "imgBlack" and "btnContactus" (paths) and "onClick" (handler name -> button
    // path) for Rate, NoThanks and HideRate.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void Close();

    std::string imgBlackPath_, contactPath_;
    std::vector<std::pair<std::string, std::string>> buttonPaths_;
    int contactListener_ = 0;
    bool bound_ = false;
};
