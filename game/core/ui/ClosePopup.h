#pragma once
// A panel that scales in when enabled and closes (scales out, then hides) when tapped.
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"

class ClosePopup : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    void OnEnable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    void closePopup();
    void ClosePopUpBtnClick();
    void BtnClosePopUpBtnClick();
};
