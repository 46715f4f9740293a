#pragma once
// Restaurant 1's donut pans: four alike, drawn by their kitchen item's skeleton, voiced by the
// first pan group.
#include "level/kitchen/ClockBase.h"

class ClockRes1 : public ClockBase {
public:
    engine::Handle<engine::GameObject> objClose;
    engine::Handle<engine::GameObject> objOpen;

    void SetData() override;
    void Cooking() override;
    void CookingBurn() override;
    void GetFood() override;
    void CloseOven();
    void OpenLoven();

    void Awake() override;

protected:
    bool ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error) override;

private:
    bool IsDonutPan() const { return _typeClock >= TypeClock::PAN1 && _typeClock <= TypeClock::PAN4; }
    int PanNumber() const { return static_cast<int>(_typeClock) - static_cast<int>(TypeClock::PAN1) + 1; }
    class ItemSpine* Spine() const;
    std::string closePath_, openPath_;
};
