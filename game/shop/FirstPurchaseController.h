#pragma once
// The first-purchase event: before any pack it invites the player to the shop's bundles; after the
// first confirmed pack it shows the player's four-character code and a mail to support carrying
// it; once that mail was opened it lets the player claim the table's rewards, once for good.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ItemFirstPurchase;

class FirstPurchaseController : public SceneSingleton<FirstPurchaseController, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static constexpr const char* CodeKey = "FPE_CODE";
    static constexpr const char* ConfirmKey = "FPE_CONFIRM";
    static constexpr const char* ClaimKey = "FPE_CLAIM";
    static constexpr std::string_view Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    static inline const engine::Handle<FirstPurchaseController>& Instance = current_;
    // Set while the shop is open from the first stage; the shop's close shows the popup again.
    static inline bool userInteract = false;

    NamePopups GetNamePopup() override { return NamePopups::FirstPurchaseController; }
    int GetPriority() override { return PriorityP; }
    void Hide() override;

    // Four characters of the alphabet, and nothing else.
    static bool IsValidCode(std::string_view code);
    // The player's code; drawn and stored when none (or a malformed one) is stored.
    static std::string Code();
    // 1 invite, 2 code and mail, 3 claim, by the pack count and the mail mark.
    static int Stage();
    // Whether the rewards may be paid now: a confirmed pack, the mail opened, a sound code and
    // nothing claimed yet. Logs the reason when not.
    static bool MayClaim();
    // The prepared mail to support, carrying the code and the player's ids.
    static std::string MailLink();
    // Percent-escapes everything but letters, digits and "-_.~" (spaces become "%20").
    static std::string Escape(std::string_view text);

    int PriorityP = 4;
    bool click = false;
    bool CanClaim = false;
    std::vector<engine::Handle<ItemFirstPurchase>> itemFirstPurchases;
    engine::Handle<engine::GameObject> imgBlack, bg, Main, MainPopup, ItemFPEPrefab, ParentGem;
    std::vector<engine::Handle<engine::GameObject>> ParentReward;
    engine::Handle<engine::Button> btnGo, btnClose;
    engine::Handle<engine::Text> txtGo, txtContent1, txtTitle;

    void Go();
    void Confirm();
    void Claim();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ChooseStage();
    void ShowTopbarForClaim();
    engine::Routine StepAside();
    engine::Routine ChooseStageLater();
    engine::Routine CloseAfterFlight();
    void CloseAnimation();
    bool closing_ = false;
};
