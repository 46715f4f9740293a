#pragma once
// The notice for content not out yet, with the news subscription. Nothing leaves the device: the
// address is checked and the choice noted here only, and the popup says so rather than claiming a
// subscription. Its 5-gem gift is given once per player, however often the popup is opened.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PopupBase.h"
#include "engine/core/GameObject.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine

class UIComingSoonHandle : public PopupBase {
public:
    UIComingSoonHandle() { receivesFrameCalls_ = false; }

    // Set once the gift has been claimed; the offer is not made again.
    static constexpr const char* GiftTakenKey = "ComingSoonGiftTaken";
    static constexpr int GiftGems = 5;

    engine::Handle<engine::GameObject> imgBlack, boxGroup, groupCoin, groupGem, groupReward, btnOK, box;
    engine::Handle<engine::InputField> inputField;
    engine::Handle<engine::Toggle> toggleAccept;
    engine::Handle<engine::GameObject> imgCheck, btnSubcribe, btnClose, btnClaim;
    // What subscribing did, in the player's words; and the gift's offer, hidden once taken.
    engine::Handle<engine::GameObject> txtResult, giftOffer;
    engine::Handle<engine::GameObject> btnSignUp;  // opens the mailing-list sign-up page
    std::string subscribeUrl = "https://grillmoor.example/newsletter";

    NamePopups GetNamePopup() override { return NamePopups::ComingSoon; }
    static bool IsValidEmail(const std::string& text);
    static bool GiftTaken();

    void OnClickSubscribe();
    void OnClickCloseButton();
    void OnClickSubscribeButton();
    void CloseReward();
    void OnInputFieldChanged(const std::string& text);
    void onEndEdited(const std::string& text);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void RewardDisplay();
    void CloseThen(std::function<void()> after);
    void Bind(const engine::Handle<engine::GameObject>& button, void (UIComingSoonHandle::*action)());
    bool closing_ = false;
    std::string paths_[16];
};
