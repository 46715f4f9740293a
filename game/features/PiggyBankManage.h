#pragma once
// The piggy bank's popup: the gems collected this cycle, the minimum that lets it be broken, its
// capacity and the cycle's countdown. Breaking it is a purchase; the gems are granted only when the
// store confirms it, once.
#include <string>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/platform/DateTime.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class PiggyBankManage : public SceneSingleton<PiggyBankManage, PopupBase> {
public:
    static PiggyBankManage* Instance() { return Current(); }
    static constexpr const char* ProductId = "piggy_bank";

    engine::Handle<engine::GameObject> BG, imgBlack, imgLandmark1;
    engine::Handle<engine::Text> txtGem, txtMin, txtMax, txtTime, txtBreak, txtContent;
    engine::Handle<engine::Image> imgFill, imgBreak;
    engine::Handle<engine::Button> btnBreak, btnClose, btnTut;
    engine::DateTime timeEnd;

    NamePopups GetNamePopup() override { return NamePopups::PiggyBankManage; }
    void UpdateUI();
    void HideObject();
    void ClickBtnClose();
    void ShowPopupTut();
    void BreakBank();
    // The countdown's text: whole days plus one over a day, else hh:mm:ss.
    static std::string TimeText(engine::TimeSpan left);
    // Grants the bank's gems for a confirmed purchase; a closed bank grants nothing.
    static bool GrantBank();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartCycleIfMissing();
    engine::Routine ShowGrantedGems(int gems);
};
