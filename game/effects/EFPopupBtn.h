#pragma once
// The entrance of a popup: its listed buttons, trigger objects and pages fly, pop, fade or spin in,
// the popup itself may scale in, and light sweeps cross its lit buttons every few seconds.
// Disabling the component puts everything back where it was.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/events/EventDispatcher.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

enum class MoveType : int {
    MoveLeftToRight = 0,
    MoveRightToLeft = 1,
    MoveUpToDown = 2,
    MoveDownToUp = 3,
    None = 4,
    Scale = 5,
    Show = 6,
    MoveLeftToRNoScale = 7,
    MoveRightToLNoScale = 8,
    MoveUptoDNocale = 9,
    MoveDownToUNoscale = 10,
    Rotion = 11,
    FaceIn_Out = 12,
    PageScrollLeftR = 13,
    PageScrollRighttL = 14,
    PageScrollUptD = 15,
    PageScrollDowtU = 16,
    ShowAndScale = 17,
};

struct ButtonEF {
    float duration = 0;
    float durationShowFull = 0;
    engine::Handle<engine::GameObject> Btn;
    MoveType moveType = MoveType::None;
};

struct ButtonTrigerEF {
    float duration = 0;
    float durationShowFull = 0;
    engine::Handle<engine::GameObject> BtnEvenTriger;
    MoveType moveType = MoveType::None;
};

struct PageEF {
    float duration = 0;
    float durationShowFull = 0;
    engine::Handle<engine::GameObject> page;
    MoveType moveType = MoveType::None;
};

struct Light {
    float duration = 0;
    float durationShowFull = 0;
    engine::Handle<engine::GameObject> LightEfBtn;
};

class EFPopupBtn : public engine::Behaviour {
public:
    EFPopupBtn() { receivesFrameCalls_ = false; }

    std::vector<ButtonEF> Btn;
    std::vector<ButtonTrigerEF> EventTriggers;
    std::vector<PageEF> Page;
    std::vector<Light> LightBtn;
    float TimeWaitBeforeShowBtn = 0.1f;
    float TimeBack = 0.4f;
    float Range = 50;
    float Rangesmall = 10;
    engine::Vec2 scalePopup{0.99f, 0.99f};
    engine::Vec2 scaleSmall{0.9f, 0.9f};
    engine::Vec2 scaleSmall1{0.95f, 0.95f};
    engine::Vec2 scaleBig{1.1f, 1.1f};
    engine::Vec2 ScaleBig1{1.05f, 1.05f};
    engine::Vec2 scaleDefaul{1, 1};
    bool AcceptScalePopup = true;
    bool ScaleWhenShowPopup = true;
    bool ShowPageFull = false;
    bool RunLightBtn = false;
    bool ScalePopupSlow = false;
    bool ScalePopupGradenScape = false;
    float RangeRunLight = 450;
    std::vector<float> PosLightDefaul;
    bool CompleteCorotine = true;
    float timerunLight = 1;
    std::vector<engine::Vec2> localPositionDefaul;
    std::vector<engine::Vec2> localPosBtnDefaul;
    std::vector<engine::Vec2> localPosBtnTrigerDefaul;
    bool popuptaty = false;
    bool HideCV = false;

    // Plays the entrances again, the Show items with their replay times, and one light pass.
    void ReCallShowPopup();
    void RunEffectClose();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Lists "Btn", "EventTriggers", "Page" of { "duration", "durationShowFull", "<object key>": path,
    // "MoveType": 0..17 } and "LightBtn" of { "duration", "durationShowFull", "LightEfBtn": path },
    // and the scalar fields by their names.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    struct Paths {
        std::vector<std::string> btn, trigger, page, light;
    };
    engine::Routine WaitDailyBonus();
    void Eable(bool autohide);
    void MoveBtnAndAddEvent();
    engine::Routine MoveBtn(MoveType movetype, engine::Handle<engine::GameObject> ob, float duration,
                            float durationShowFull);
    engine::Routine FlyWithScale(MoveType movetype, engine::Handle<engine::GameObject> ob);
    engine::Routine FlyWithoutScale(MoveType movetype, engine::Handle<engine::GameObject> ob);
    engine::Routine ScalePopup();
    engine::Routine ScalePopupWhenRunbtnMove();
    engine::Routine ScalePopupWhenBtnRunSlow();
    void ScaleGradenScape();
    void ScaleAndFadeTatTy();
    static void FadeIn(engine::GameObject* ob, float duration);
    static void FadeOut(engine::GameObject* ob, float duration);
    void Rotion(engine::GameObject* ob, float duration);
    void LightbtnEF();
    engine::Routine RunLightBtns(engine::Handle<engine::GameObject> ob, float duration);
    void GetPosDefaul();
    void SetPosDefaul();
    void GetPosDefaulLight();
    void SetPosDefaulLight();
    engine::Routine EffectClose(MoveType moveType, engine::Handle<engine::GameObject> ob, float duration);
    void HidePopup();
    void StopListening();

    Paths paths_;
    bool restRecorded_ = false;
    bool listening_ = false;
};
