#pragma once
// The mailbox popup of the map's mail button: a list of mail rows beside a detail pane in which the
// chosen mail is read and its gift claimed. The rows follow GameSetting::datas, which the map's mail
// fetch fills; the pane pays a gift only once the server has confirmed its claim.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/rows/EmailData.h"
#include "core/rows/GameRewardItem.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine
class ItemRewardIAP2020;

class EmailItem : public engine::Behaviour {
public:
    EmailData mail;
    std::string timeExpireText;
    engine::Handle<engine::Button> btnSelect;
    engine::Handle<engine::Image> imgBg;
    engine::Handle<engine::Text> txtSender, txtTitle, txtTime;
    engine::Handle<engine::GameObject> objArrow;
    std::string sprSelected = "UI2020/btn_green", sprNormal = "UI2020/popup_bg";

    void Awake() override;
    void UpdateUI();
    void Select();
    void DeSelect();
    void ReadMail();
    // Hours and minutes to the mail's expiry by the server clock: "49h 5m".
    std::string timeExpire() const;
    // The time a mail has left as the mail pane shows it: days and hours past two days.
    static std::string ExpiryText(const engine::TimeSpan& left);
};

class EmailDetail : public engine::Behaviour {
public:
    std::set<int> lstIdClaimed;  // claimed since the pane was last enabled
    int idMail = 0;
    std::optional<std::vector<GameRewardItem>> rewardItems;
    std::string expireTime;
    bool isClaiming = false;
    std::vector<std::pair<REWARD_TYPE, int>> lstReward;  // the last claim's pairs
    std::vector<engine::Handle<ItemRewardIAP2020>> lstItemReward;  // the views of the last claim's flight

    engine::Handle<engine::Text> txtExpire, txtContent, txtNoMail;
    engine::Handle<engine::GameObject> objGift, giftCellTemplate, objBoosterTarget;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::ScrollRect> scrollContent, scrollGift;
    engine::Handle<engine::GameObject> itemRewardTemplate, rewardParent;
    std::vector<engine::Handle<engine::GameObject>> giftCells;

    void Awake() override;
    void OnEnable() override;
    void ShowMailDetail(int id, const std::string& content, const std::string& expire, const std::string& expireText,
                        const std::optional<std::vector<GameRewardItem>>& items);
    void ShowNoMail(bool isNoMail, int count);
    void ClaimGift();
    // A reward view of the last claim, made over the pane and kept until the mailbox closes.
    virtual void CreateOneItems(REWARD_TYPE type, int value);

private:
    // The pane's parts, found once; the mailbox fills the pane as it opens, before the pane's own Awake.
    void Bind();
    bool bound_ = false;
    // The granted pairs of a confirmed claim: their views over the gift cells, then their flight.
    void EffectReward(std::vector<std::pair<REWARD_TYPE, int>> paid);
    void FlyItemReward();
    // The mini top bar shows every counter while a mail with gifts to claim is read.
    void ShowMiniTopbar();
    static void HideMiniTopbar();
};

class MailManage : public SceneSingleton<MailManage, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static inline const engine::Handle<MailManage>& instance = current_;
    std::vector<engine::Handle<EmailItem>> lstEmailItem;
    engine::Handle<engine::GameObject> itemTemplate, target, imgBlack;
    engine::Handle<engine::Button> btnClose;
    engine::Handle<EmailDetail> detail;

    NamePopups GetNamePopup() override { return NamePopups::UIMailbox; }
    void Hide() override;

    void RefreshData();
    void Close();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
