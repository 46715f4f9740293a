/*
 * Runs the mailbox popup: the list of mails, the pane that shows the selected one, and the claim
 * of its gift. MailManage clones a row for each mail in GameSetting::datas that qualifies;
 * selecting a row unmarks the others, fills the pane and reports the mail as read. The pane keeps
 * the id, expiry and items of the mail it shows, and ClaimGift works from these, so ShowMailDetail
 * has to run before a claim. Once the server confirms, the items are granted first and their
 * flight to the counters starts afterwards. Callbacks hold handles, since a row or the pane can be
 * destroyed before they run.
 */
#include "social/mail/MailManage.h"

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/DateTimeUtils.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "effects/AnimationController.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "online/APIRequests.h"
#include "online/APIServerManager.h"
#include "effects/ItemRewardIAP2020.h"
#include "effects/TipText.h"
#include "social/mail/MailGift.h"
#include "social/mail/MailRewardFlight.h"

REGISTER_COMPONENT(EmailItem);
REGISTER_COMPONENT(EmailDetail);
REGISTER_COMPONENT(MailManage);

namespace {

void Click() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
}

// Gives an empty handle when the path or the component is missing, which is why the code below
// tests each handle before using it.
template <class T>
engine::Handle<T> Find(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return engine::Handle<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}

engine::Handle<engine::GameObject> FindObject(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return engine::Handle<engine::GameObject>(t ? t->gameObject() : nullptr);
}

// The map's own notice is preferred; the general UI controller steps in when there is no map.
void NoInternet() {
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
    else if (UIController* ui = UIController::Instance()) ui->InitNoInternetMap();
}

void Tip(engine::Component* anchor, const std::string& key, float shiftX) {
    const engine::Vec3 at = anchor ? anchor->transform()->position() : engine::Vec3{};
    TipText::CreateSocialError(at, TipDirection::Up, key, nullptr, nullptr, "", -1, -1, shiftX, 0);
}

// The reward a gift item type is drawn as.
// A scroll area back to its top, in 0.2 s of real time.
void ScrollToTop(engine::ScrollRect* scroll, engine::Behaviour* owner) {
    if (scroll) engine::Tweens::VerticalNormalizedPos(scroll, 1.f, 0.2f).SetUpdate(true).SetTarget(owner->gameObject());
}

// Must agree with the reward types Grant reports for timed boosters: 19 becomes 28 and 23 becomes
// 32. Types other than 18 to 23 keep their number.
REWARD_TYPE GiftIcon(int type) {
    if (type == 18) return REWARD_TYPE::NoAds;
    if (type >= 19 && type <= 23) return static_cast<REWARD_TYPE>(28 + type - 19);
    return static_cast<REWARD_TYPE>(type);
}

}  // namespace

// ---- a row ----

void EmailItem::Awake() {
    engine::Transform* root = transform();
    btnSelect = engine::Handle<engine::Button>(gameObject()->GetComponent<engine::Button>());
    imgBg = engine::Handle<engine::Image>(gameObject()->GetComponent<engine::Image>());
    txtSender = Find<engine::Text>(root, "Sender");
    txtTitle = Find<engine::Text>(root, "Title");
    txtTime = Find<engine::Text>(root, "Time");
    objArrow = FindObject(root, "Arrow");
    if (btnSelect) {
        engine::Handle<EmailItem> self(this);
        // Clears what the cloned button may already carry, so that one click runs Select once.
        btnSelect->onClick.RemoveAllListeners();
        btnSelect->onClick.AddListener([self] { if (self) self->Select(); });
    }
}

void EmailItem::UpdateUI() {
    if (txtSender) txtSender->SetText(mail.sent_by);
    if (txtTitle) txtTitle->SetText(mail.title);
    if (txtTime) txtTime->SetText(mail.time_send);
}

// Measures the time left at the moment of the call. Select passes the finished text to the pane,
// so it does not count down while the mail stays open.
std::string EmailItem::timeExpire() const {
    engine::DateTime expiry = engine::DateTime::MinValue;
    DateTimeUtils::TryParseExact(timeExpireText, expiry);
    return ExpiryText(expiry - TimeUtils::GetStableServerTime());
}

std::string EmailItem::ExpiryText(const engine::TimeSpan& left) {
    // Hours and minutes read well up to two days; past that "719h" says less than "29d 23h".
    const long long hours = static_cast<long long>(left.Days()) * 24 + left.Hours();
    // 1 day 23 hours 5 minutes is 47 hours and reads "47h 5m"; exactly two days reads "2d 0h".
    if (hours >= 48) return std::to_string(left.Days()) + "d " + std::to_string(left.Hours()) + "h";
    return std::to_string(hours) + "h " + std::to_string(left.Minutes()) + "m";
}

void EmailItem::DeSelect() {
    if (imgBg) imgBg->SetSprite(sprNormal);
    if (objArrow) objArrow->SetActive(false);
    if (btnSelect) btnSelect->interactable = true;
}

// The loop unmarks every row, this one included, so this row's own marking has to follow it.
void EmailItem::Select() {
    if (MailManage* box = MailManage::instance.get())
        for (auto& row : box->lstEmailItem)
            if (row) row->DeSelect();
    if (imgBg) imgBg->SetSprite(sprSelected);
    if (objArrow) objArrow->SetActive(true);
    // The open mail's row cannot be clicked again, which would rebuild the pane and send another
    // read request. DeSelect makes it clickable once another row is chosen.
    if (btnSelect) btnSelect->interactable = false;
    if (MailManage* box = MailManage::instance.get())
        if (EmailDetail* pane = box->detail.get()) {
            const auto items = mail.gift.empty() ? std::nullopt : MailGift::ParseRewards(mail);
            // A mail without a message still fills the pane, with its title rather than the last one read.
            const std::string& message = mail.content.empty() ? mail.title : mail.content;
            // The pane gets the expiry twice: the raw text, which ClaimGift checks, and the
            // readable text, which is only displayed.
            pane->ShowMailDetail(mail.id, message, mail.expire_time, timeExpire(), items);
        }
    // Comes after the pane is filled, so a player without a connection can still read the mail.
    ReadMail();
}

// The reply is only logged. A failed request changes nothing in the popup and is not retried here.
void EmailItem::ReadMail() {
    if (!GameConstan::HasInternet()) {
        NoInternet();
        return;
    }
    APIEmailRead request;
    request.AddField("email_id", mail.id);
    APIServerManager::SendPostAPI(
        request, [](const APIResultBase& r) { engine::Log::Info("email_user_read: status " + r.status); },
        [](long, const std::string&) { engine::Log::Info("fail"); });
}

// ---- the detail pane ----

void EmailDetail::Awake() { Bind(); }

// Called from Awake and again by both Show methods, because the popup may fill the pane before its
// Awake has run. The flag keeps the lookups and the button listener to one pass.
void EmailDetail::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Transform* root = transform();
    txtExpire = Find<engine::Text>(root, "Expire");
    txtContent = Find<engine::Text>(root, "ContentScroll/Viewport/Content");
    txtNoMail = Find<engine::Text>(root, "NoMail");
    objGift = FindObject(root, "GiftScroll");
    giftCellTemplate = FindObject(root, "GiftScroll/Viewport/Gifts/Cell");
    btnClaim = Find<engine::Button>(root, "BtnClaim");
    scrollContent = Find<engine::ScrollRect>(root, "ContentScroll");
    scrollGift = Find<engine::ScrollRect>(root, "GiftScroll");
    objBoosterTarget = FindObject(root, "BoosterTarget");
    itemRewardTemplate = FindObject(root, "RewardItem");
    rewardParent = FindObject(root, "Rewards");
    // The gift cell and the reward view are templates: they stay hidden and only their clones are
    // shown.
    if (giftCellTemplate) giftCellTemplate->SetActive(false);
    if (itemRewardTemplate) itemRewardTemplate->SetActive(false);
    if (btnClaim) {
        engine::Handle<EmailDetail> self(this);
        btnClaim->onClick.RemoveAllListeners();
        btnClaim->onClick.AddListener([self] { if (self) self->ClaimGift(); });
    }
}

// Forgets only the pane's own list. MailGift::WasPaid still knows the mails paid during this run,
// so reopening the popup does not bring back their claim button.
void EmailDetail::OnEnable() { lstIdClaimed.clear(); }

// Also the pane's starting state when there is mail: a count of 0 shows the empty notice, a count
// of 3 the "you have mail" text with 3 filled in. Everything belonging to a single mail is hidden
// until a row is selected.
void EmailDetail::ShowNoMail(bool isNoMail, int count) {
    Bind();
    if (txtNoMail) {
        txtNoMail->SetText(isNoMail ? engine::Localization::GetTranslation("Social/no_massage")
                                    : engine::Localization::Translate("you_have_mail", {count}));
        txtNoMail->gameObject()->SetActive(true);
    }
    if (btnClaim) btnClaim->gameObject()->SetActive(false);
    if (objGift) objGift->SetActive(false);
    if (txtContent) txtContent->gameObject()->SetActive(false);
}

void EmailDetail::ShowMailDetail(int id, const std::string& content, const std::string& expire,
                                 const std::string& expireText, const std::optional<std::vector<GameRewardItem>>& items) {
    Bind();
    ScrollToTop(scrollContent.get(), this);
    expireTime = expire;
    if (txtExpire)
        txtExpire->SetText(expire.empty() ? std::string()
                                          : engine::Localization::GetTranslation("email_expire_after") + "\n" + expireText);
    // The cells of the mail shown before are destroyed here, ahead of the early return below, so a
    // mail without a gift does not keep them.
    for (auto& cell : giftCells)
        if (cell) engine::Destroy(cell.get());
    giftCells.clear();
    // Readies the claim button for the newly shown mail. This is also what frees the button after
    // a claim the server did not confirm.
    isClaiming = false;
    // Hidden first in every case; it comes back below only for a gift that has items and has not
    // been claimed.
    if (btnClaim) btnClaim->gameObject()->SetActive(false);
    if (txtNoMail) txtNoMail->gameObject()->SetActive(false);
    idMail = id;
    if (txtContent && !content.empty()) {
        txtContent->gameObject()->SetActive(true);
        txtContent->SetText(content);
    }
    // Stored even when there is no gift, so that ClaimGift cannot pair an earlier mail's items
    // with the new id.
    rewardItems = items;
    if (!items) {
        HideMiniTopbar();
        if (objGift) objGift->SetActive(false);
        return;
    }
    ScrollToTop(scrollGift.get(), this);
    // The first set covers claims since the pane was enabled, the second those paid since the game
    // started.
    const bool claimed = lstIdClaimed.contains(id) || MailGift::WasPaid(id);
    if (claimed) {
        HideMiniTopbar();
    } else if (!items->empty()) {
        ShowMiniTopbar();
        if (btnClaim) btnClaim->gameObject()->SetActive(true);
    }
    if (objGift) objGift->SetActive(true);
    if (!giftCellTemplate) return;
    for (const GameRewardItem& item : *items) {
        // Grant passes over the same quantities, so no cell promises an item that would be skipped
        // for being below 1.
        if (item.quantity < 1) continue;
        engine::GameObject* cell = engine::Instantiate(giftCellTemplate.get(), giftCellTemplate->transform()->parent());
        // The name carries the item's type number; EffectReward looks cells up by this name to
        // place the flying rewards.
        cell->SetName("Gift" + std::to_string(item.type));
        cell->SetActive(true);
        if (auto* icon = cell->GetComponent<engine::Image>()) icon->SetSprite(ItemRewardIAP2020::IconSprite(GiftIcon(item.type)));
        if (auto* label = cell->GetComponentInChildren<engine::Text>()) label->SetText(MailGift::QuantityText(item.type, item.quantity));
        giftCells.emplace_back(cell);
    }
}

void EmailDetail::ClaimGift() {
    Click();
    // Ignores further taps while a claim is under way. Every early return below has to clear the
    // flag again, or the button would stay dead until another mail is shown.
    if (isClaiming) return;
    isClaiming = true;
    if (!GameConstan::HasInternet()) {
        isClaiming = false;
        NoInternet();
        return;
    }
    // Hearts stop at the maximum, so a lone heart gift claimed with full hearts would be used up
    // for nothing. The claim is held back instead and the mail keeps its gift. With a maximum of
    // 5, having 5 hearts stops here and having 4 goes on. Mixed gifts are not held back.
    if (MailGift::IsHeartGift(rewardItems)) {
        DataManager* data = DataManager::GetInstance();
        const int max = data ? data->m_DataCurrency().PlayerMaxHeart() : GameConstan::maxHeart;
        if (GameConstan::GetHeart() >= max) {
            isClaiming = false;
            Tip(btnClaim.get(), "your_heart_is_full", 120);
            return;
        }
    }
    // An empty expiry means the gift has no time limit. Exactly zero seconds left already counts
    // as expired.
    if (!expireTime.empty()) {
        engine::DateTime expiry = engine::DateTime::MinValue;
        DateTimeUtils::TryParseExact(expireTime, expiry);
        if ((expiry - engine::Clock::UtcNow()).TotalSeconds() <= 0) {
            isClaiming = false;
            Tip(btnClaim.get(), "expire_claim_mail", 120);
            return;
        }
    }
    engine::Handle<EmailDetail> self(this);
    // The id and the items are copied because the player may open another mail before the reply
    // arrives, which overwrites idMail and rewardItems.
    const int id = idMail;
    const std::vector<GameRewardItem> items = rewardItems.value_or(std::vector<GameRewardItem>{});
    MailGift::Claim(
        id,
        [self, id, items] {
            // Granting comes before the pane is looked at, so payment does not depend on the popup
            // still being there.
            auto paid = MailGift::Grant(items);
            EmailDetail* pane = self.get();
            if (!pane) {
                // The mailbox went while the server answered: the gifts are paid all the same.
                MailRewardFlight::RefreshCounters();
                return;
            }
            pane->lstIdClaimed.insert(id);
            // Only when the claimed mail is still the one shown; otherwise this would hide the
            // button of a different mail.
            if (pane->idMail == id && pane->btnClaim) pane->btnClaim->gameObject()->SetActive(false);
            pane->EffectReward(std::move(paid));
        },
        nullptr);
    // A claim the server did not confirm leaves the flag set: the button does nothing until another
    // mail is shown.
}

void EmailDetail::ShowMiniTopbar() {
    MiniTopbar* bar = MiniTopbar::Instance();
    if (bar) bar->onHide(true);
    // `show` is read after onHide(true), so the choice depends on the state the bar is in after
    // that call. Without a bar, or with `show` set, the UI controller is asked for one; otherwise
    // the existing bar is reused.
    if (!bar || bar->show) {
        if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, true, true, true);
    } else {
        bar->onShow(true, true, true, true);
    }
}

void EmailDetail::HideMiniTopbar() {
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->Hide();
}

void EmailDetail::CreateOneItems(REWARD_TYPE type, int value) {
    engine::Transform* parent = rewardParent ? rewardParent->transform() : transform();
    // Only views that were really created enter the list, and EffectReward relies on that when it
    // reads each view's type without a test.
    if (ItemRewardIAP2020* view = MailRewardFlight::CreateOneItems(itemRewardTemplate.get(), parent, type, value))
        lstItemReward.emplace_back(view);
}

// Purely the display of a payment already made: `paid` is what Grant returned, so items it skipped
// get no view.
void EmailDetail::EffectReward(std::vector<std::pair<REWARD_TYPE, int>> paid) {
    lstReward = std::move(paid);
    lstItemReward.clear();
    for (const auto& [type, value] : lstReward) CreateOneItems(type, value);
    // Each view starts from the gift cell of its kind, when there is one.
    for (auto& view : lstItemReward) {
        const std::string cellName = "Gift" + std::to_string(static_cast<int>(view->Type_));
        for (auto& cell : giftCells)
            if (cell && cell->name() == cellName) {
                view->transform()->SetPosition(cell->transform()->position());
                // The first cell of that name wins, so two rewards of the same type start from the
                // same place. A view without a matching cell stays where it was created.
                break;
            }
    }
    FlyItemReward();
}

// For each view, hides the amount, shrinks the icon to 0.7 over half a second, and sends a sprite
// from the view's position to the place where that reward is counted.
void EmailDetail::FlyItemReward() {
    using Kind = AnimationController::GiftMoveType;
    const size_t views = lstItemReward.size();
    for (auto& handle : lstItemReward) {
        ItemRewardIAP2020* view = handle.get();
        if (!view) continue;
        const REWARD_TYPE type = view->Type_;
        if (view->txtValue) view->txtValue->gameObject()->SetActive(false);
        engine::GameObject* icon = view->imgIcon ? view->imgIcon->gameObject() : view->gameObject();
        engine::Tweens::Scale(icon->transform(), 0.7f, 0.5f).SetEase(engine::Ease::Linear).SetTarget(icon);
        const engine::Vec3 end = MailRewardFlight::GetPosEnd(type, objBoosterTarget.get());
        // Without a destination there is no flight and so no arrival callback; the counters are
        // refreshed at once instead, and the loop goes on with the next view.
        if (MailRewardFlight::Nowhere(end)) {
            MailRewardFlight::RefreshCounters();
            continue;
        }
        const bool heart = type == REWARD_TYPE::Heart || type == REWARD_TYPE::HeartIntiny;
        Kind kind = Kind::Bezier;
        // Coins and gems take the doubled path however many rewards there are. Others take it only
        // in groups of up to three, so a booster gets it among 3 views but not among 4. Hearts
        // always take the plain curve.
        if (type == REWARD_TYPE::Coins || type == REWARD_TYPE::Gems) kind = Kind::Multi_Bezier_Double;
        else if (views < 4 && !heart) kind = Kind::Multi_Bezier_Double;
        const std::string sprite = view->imgIcon ? view->imgIcon->sprite() : ItemRewardIAP2020::IconSprite(type);
        // The arrival callback captures the type alone, neither the view nor the pane, so it can
        // still run after the popup has gone.
        AnimationController::Move(sprite, GameSetting::GetSize(type, icon), GameSetting::GetColor(type),
                                  view->transform()->position(), end, kind,
                                  [type] { MailRewardFlight::Arrived(type); }, view->value);
    }
}

// ---- the popup ----

void MailManage::Awake() {
    engine::Transform* root = transform();
    imgBlack = FindObject(root, "ImgBlack");
    btnClose = Find<engine::Button>(root, "Main/BtnClose");
    target = FindObject(root, "Main/List/Viewport/Content");
    itemTemplate = FindObject(root, "Main/Row");
    detail = Find<EmailDetail>(root, "Main/Detail");
    if (itemTemplate) itemTemplate->SetActive(false);
    if (btnClose) {
        engine::Handle<MailManage> self(this);
        btnClose->onClick.AddListener([self] { if (self) self->Close(); });
    }
}

void MailManage::OnEnable() {
    // The handles are dropped without destroying their rows, because the loop below removes every
    // child of the list anyway.
    lstEmailItem.clear();
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 1.f);
    TakeInstance();
    if (UIMapHandle::Instance()) EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    // Goes from the last child to the first, so removing one cannot shift those still to be
    // visited. The row template sits outside this list, under Main, and survives.
    if (target)
        for (int i = target->transform()->childCount() - 1; i >= 0; --i)
            engine::Destroy(target->transform()->GetChild(i)->gameObject());
    GameSetting::InitLoadAds(5);
    RefreshData();
}

void MailManage::OnDestroy() {
    GiveUpInstance();
}

// Rebuilds the list in the order of GameSetting::datas and leaves no row selected. It destroys its
// own rows first, so it can be called again while the popup is open.
void MailManage::RefreshData() {
    for (auto& row : lstEmailItem)
        if (row) engine::Destroy(row->gameObject());
    lstEmailItem.clear();
    int count = 0;
    for (const EmailData& mail : GameSetting::datas) {
        // Counted before the row test, so a mail that gets no row can still be part of the number
        // shown in the pane.
        if (MailGift::Counts(mail)) ++count;
        if (!MailGift::HasRow(mail) || !itemTemplate || !target) continue;
        engine::GameObject* go = engine::Instantiate(itemTemplate.get(), target->transform());
        go->SetName("Mail" + std::to_string(mail.id));
        go->SetActive(true);
        auto* row = go->GetComponent<EmailItem>();
        if (!row) continue;
        // The clone starts without its mail, and UpdateUI reads its texts from these fields, so
        // they have to be set first.
        row->mail = mail;
        row->timeExpireText = mail.expire_time;
        row->UpdateUI();
        row->DeSelect();
        lstEmailItem.emplace_back(row);
    }
    // No row is selected after a rebuild, so the pane returns to its general message.
    if (EmailDetail* pane = detail.get()) pane->ShowNoMail(count == 0, count);
}

void MailManage::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->Hide();
    // Brings back the navigation that OnEnable hid, under the same condition that a map exists.
    if (UIMapHandle::Instance()) EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    Hide();
}

// Puts away the small top bar that a gift may have opened, then has the map run its mail check,
// after the base class has hidden the popup.
void MailManage::Hide() {
    PopupBase::Hide();
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(true);
    if (UIMapHandle* map = UIMapHandle::Instance()) map->CheckEmail();
}
