#pragma once
// The pans of the restaurants that share the generic cook times: the first two pans cook, show
// their art and sound; the third and fourth only take their times.
#include "level/kitchen/ClockBase.h"

class ClockPan : public ClockBase {
public:
    int idItem = 0;
    float timeAnim = 1.f;

    void SetData() override;
    void Cooking() override;
    void CookingBurn() override;
    void GetFood() override;
    int GetIndexUpgrade(int idItem) const;

protected:
    bool ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error) override;

private:
    class ManageSoundBase* Group() const;
    bool HasArt() const { return _typeClock == TypeClock::PAN1 || _typeClock == TypeClock::PAN2; }
};
