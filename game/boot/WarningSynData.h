#pragma once
// The sync warning screen: its OK button leaves the pause and opens the map scene, through the
// scene's loading screen when it has one.
#include <string>

#include "boot/ProcessLoading.h"
#include "engine/core/GameObject.h"

class WarningSynData : public engine::Behaviour {
public:
    WarningSynData() { receivesFrameCalls_ = false; }
    static constexpr int MapBuildIndex = 2;

    engine::Handle<ProcessLoading> loading;  // may be none

    void btnOKClick();

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string loadingPath_;
};

// A scene's sync screen; it does nothing by itself.
class UISyncData : public engine::Behaviour {
public:
    UISyncData() { receivesFrameCalls_ = false; }
};

// Kept so old references stay valid; it holds nothing.
class ClearPrefData {};
