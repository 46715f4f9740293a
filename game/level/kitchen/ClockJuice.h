#pragma once
// The drink machine of every restaurant: pours one cup at a time into up to three cups, moving its
// spout from cup to cup, or fills a single drink. It never burns: it hides its clock when done.
#include "engine/core/Math.h"
#include "level/kitchen/ClockBase.h"

enum class TypeJuice : int { Type1 = 0, Type2 = 1, Type3 = 2 };
enum class StatusJuice : int { Empty = 0, Idle = 1, Active = 2 };

class ClockJuice : public ClockBase {
public:
    TypeJuice TypeJuice_ = TypeJuice::Type1;
    int LevelUpJuice = 1;
    int lvUpMachine = 1;
    float timeAnimActive = 1.f;
    engine::Vec3 PosCup1_lv1{}, PosCup1_lv2{}, PosCup2_lv2{}, PosCup1_lv3{}, PosCup2_lv3{}, PosCup3_lv3{};
    int idJuiceMachine = 1;
    int idJuice = 7;

    void SetData() override;
    void Cooking() override;
    void GetFood() override;
    // Starts filling the next empty cup when the machine rests.
    void PlayAnimRot() override;
    void PlayEffect(engine::SkeletonGraphic* itemEffect, int lvJuiceUp, float timeCookJuice, float timeAnim, StatusJuice status);

protected:
    bool ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error) override;

private:
    void LoadLevels();
    void ReloadLevels();
    engine::SkeletonGraphic* CupSkeleton(int cup) const;
    int FirstEmptyCup() const;
    engine::Vec3 CupPosition(int cup) const;
    void EnableAnimRot();
    void DisableAnimRot();
};
