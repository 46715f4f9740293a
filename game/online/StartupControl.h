#pragma once
// What the lower tiers ask of the start-up scene's controller; boot installs the one implementation
// at start-up.
struct StartupControl {
    virtual ~StartupControl() = default;
    // The start-up scene's controller is up.
    virtual bool ControllerUp() = 0;
    // This is the start-up scene: its controller or its start-up chain is there.
    virtual bool IsPresent() = 0;
    // A start-up download lost its connection or stalled.
    virtual void CheckDisconnect() = 0;
    virtual void StartGame() = 0;
};
