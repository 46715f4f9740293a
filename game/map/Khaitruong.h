#pragma once
// The grand-opening ribbon of a restaurant that is being opened on the map: shown during the
// building's reveal, cut once (by the player or at the end of the reveal), then it opens the
// restaurant's reveal card and, from world 2 on, asks for the restaurant's content.
#include "engine/core/Component.h"
#include "engine/loop/Routine.h"

class Khaitruong : public engine::Behaviour {
public:
    static constexpr float CutSeconds = 2.7f;  // the ribbon's cut as it plays, at its own speed
    static constexpr float CutSpeed = 1.35f;

    int IDRes = 0;
    bool tapping = false;
    bool click = false;

    void SetIDRes(int id) { IDRes = id; }
    void Playeffect();
    void ClickbtnKhaitruong();
    void OnInitNewRes(int idRes, int level);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine AnimHide();
    engine::Routine IEInitNewRes();
    void BundleStep();
};
