/*
 * Lists the heart gifts found in the fetched mail and lets the player claim each from its own row.
 * The tab filters GameSetting::datas and fills one row per gift; a tap on a row sends the claim,
 * and the heart is added in the first callback while the second ends the row. The added heart and
 * its flight are separate, so the heart counts even if the row is gone or nothing can fly. The
 * rows reach the tab through its shared instance to place their reward views.
 */
#include "social/mail/SocialMail.h"

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "effects/TipText.h"
#include "effects/EffectController.h"
#include "map/MiniTopbar.h"
#include "effects/ItemRewardIAP2020.h"
#include "social/mail/MailGift.h"
#include "social/mail/MailRewardFlight.h"
#include "social/team/TeamUi.h"

REGISTER_COMPONENT(SocialItemMail);
REGISTER_COMPONENT(SocialMail);

using TeamUi::Find;
using TeamUi::FindObject;
using TeamUi::H;

namespace {

int MaxHeart() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->m_DataCurrency().PlayerMaxHeart() : GameConstan::maxHeart;
}

// The first `count` characters of UTF-8 text.
std::string Prefix(const std::string& text, size_t count) {
    // Steps over the continuation bytes (10xxxxxx) after each lead byte, so the cut never splits a
    // character: with count 1, the bytes C3 A9 are both kept.
    size_t at = 0;
    for (size_t chars = 0; at < text.size() && chars < count; ++chars) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

}  // namespace

// ---- a row ----

std::string SocialItemMail::NameOf(const std::string& content) {
    // "Gift from Anna" matches at 5 and yields the text from 10, "Anna"; without "from " the name
    // is empty.
    const size_t at = content.find("from ");
    return at == std::string::npos ? std::string() : content.substr(at + 5);
}

std::string SocialItemMail::ShortContent(const std::string& content) { return Prefix(content, 26); }

void SocialItemMail::Awake() {
    // InitItemMail writes to these texts as soon as the row exists, so they are looked up here and
    // not in Start.
    engine::Transform* root = transform();
    txtName = H(Find<engine::Text>(root, "Name"));
    txtContent = H(Find<engine::Text>(root, "Content"));
    btnClaim = H(Find<engine::Button>(root, "BtnClaim"));
    imgMail = H(Find<engine::Image>(root, "Icon"));
    itemRewardTemplate = H(FindObject(root, "RewardItem"));
    if (itemRewardTemplate) itemRewardTemplate->SetActive(false);
}

void SocialItemMail::Start() { TeamUi::Bind(btnClaim.get(), this, &SocialItemMail::ClaimMail); }

void SocialItemMail::ClaimMail() {
    TeamUi::Click();
    // Checked before anything is sent, so a player with full or unlimited hearts keeps the mail
    // for later.
    if (GameConstan::GetHeart() >= MaxHeart() || GameSetting::CheckImmortalHeart()) {
        const engine::Vec3 at = btnClaim ? btnClaim->transform()->position() : engine::Vec3{};
        TipText::CreateSocialError(at, TipDirection::Up, "your_heart_is_full", nullptr, nullptr, "", -1, -1, 60, 0);
        return;
    }
    // A second tap while the first claim waits would only be refused by the server.
    if (claiming_) return;
    // Set before the call, so that a reply arriving at once could still clear it.
    claiming_ = true;
    // The reply may come after the row is destroyed, so the callbacks hold a handle and test it
    // instead of using this.
    engine::Handle<SocialItemMail> self(this);
    MailGift::Claim(
        idMail,
        [self] {
            // One heart whatever the mail says, and the heart store stops at the maximum.
            GameConstan::AddHeart(1, false);
            // With the row gone no flight will refresh the counters, so it is done here.
            if (!self) MailRewardFlight::RefreshCounters();
        },
        [self](MailGift::Claimed claimed) {
            SocialItemMail* row = self.get();
            if (!row) return;
            row->claiming_ = false;
            // Any other outcome leaves the row in place with its button ready for another try.
            if (claimed != MailGift::Claimed::Paid) return;
            // The flight reads the row's icon position, so it starts before the row is destroyed.
            row->FlyHeart();
            engine::Destroy(row->gameObject());
        });
}

void SocialItemMail::CreateOneItems(REWARD_TYPE type, int value) {
    lstReward.emplace_back(type, value);
    SocialMail* tab = SocialMail::Instance.get();
    engine::Transform* parent = tab && tab->_target ? tab->_target->transform() : transform()->parent();
    if (ItemRewardIAP2020* view = MailRewardFlight::CreateOneItems(itemRewardTemplate.get(), parent, type, value))
        lstItemReward.emplace_back(view);
}

void SocialItemMail::FlyHeart() {
    lstReward.clear();
    lstItemReward.clear();
    CreateOneItems(REWARD_TYPE::Heart, 1);
    ItemRewardIAP2020* view = lstItemReward.empty() ? nullptr : lstItemReward.front().get();
    MiniTopbar* mini = MiniTopbar::Instance();
    engine::GameObject* boosters = mini && mini->show ? mini->imgBoost.get() : nullptr;
    const engine::Vec3 end = MailRewardFlight::GetPosEnd(REWARD_TYPE::Heart, boosters);
    EffectController* effects = EffectController::Instance();
    // Without a view, an effect controller or a landing place the flight is skipped, but the
    // counters still show the new heart.
    if (!view || !effects || MailRewardFlight::Nowhere(end)) {
        if (view) engine::Destroy(view->gameObject());
        MailRewardFlight::RefreshCounters();
        return;
    }
    const engine::Vec3 start = imgMail ? imgMail->transform()->position() : transform()->position();
    view->transform()->SetPosition(start);
    // The landing callback captures nothing, since the row is destroyed while the heart is in the
    // air.
    effects->MoveFood(view->gameObject(), start.x, start.y, end.x, end.y, -3.f, 0.5f,
                      [] { MailRewardFlight::Arrived(REWARD_TYPE::Heart); }, true);
}

// ---- the tab ----

void SocialMail::Awake() {
    objItemMail = H(FindObject(transform(), "ItemMail"));
    _target = H(FindObject(transform(), "ContentInbox"));
    if (objItemMail) objItemMail->SetActive(false);
}

void SocialMail::OnEnable() { TakeInstance(); }

void SocialMail::OnDisable() {
    GiveUpInstance();
}

void SocialMail::RefreshData() {
    if (GameSetting::datas.empty()) return;
    // Mail whose parsed rewards are not a heart gift gets no row here.
    for (const EmailData& mail : GameSetting::datas)
        if (MailGift::IsHeartGift(MailGift::ParseRewards(mail))) InitItemMail(mail);
}

void SocialMail::InitItemMail(const EmailData& mail) {
    engine::GameObject* row = TeamUi::MakeRow(objItemMail.get(), _target.get(), "Mail" + std::to_string(mail.id));
    if (!row) return;
    SocialItemMail* item = row->GetComponent<SocialItemMail>();
    if (!item) return;
    // ClaimMail sends this id, so the row must carry it before it can be tapped.
    item->idMail = mail.id;
    TeamUi::SetText(item->txtName.get(), SocialItemMail::NameOf(mail.content));
    TeamUi::SetText(item->txtContent.get(), SocialItemMail::ShortContent(mail.content));
}
