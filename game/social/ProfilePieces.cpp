/*
 * Holds five small behaviours for profile and team screens: an avatar picker, two name popups, a
 * user id label and a reward panel. They do not call each other, and those with children look them
 * up by path in Awake. The picker passes its choice on through CreateTeam::idAvata and the current
 * EditTeamInfo, while the first name popup stores the name through DataUtils.
 */
#include "social/ProfilePieces.h"

#include "core/state/GameSetting.h"
#include "data/database/ConnectDBRewards.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"
#include "social/team/DesignBadgeController.h"
#include "social/team/TeamScreens.h"
#include "social/team/TeamUi.h"

REGISTER_COMPONENT(SelectAvata);
REGISTER_COMPONENT(NamePopup);
REGISTER_COMPONENT(EnterYourName);
REGISTER_COMPONENT(UserIDLabel);
REGISTER_COMPONENT(PanelFB);

using TeamUi::Find;
using TeamUi::FindObject;
using TeamUi::H;

// ---- the team avatar picker ----

float SelectAvata::ScrollBand(int id) {
    // Maps an avatar id to a scroll position, where 1 is the top and 0 the bottom: id 25 gives
    // 0.6, and anything above 40 gives 0.
    if (id <= 10) return 1.f;
    if (id <= 20) return 0.75f;
    if (id <= 30) return 0.6f;
    if (id <= 40) return 0.3f;
    return 0.f;
}

void SelectAvata::Awake() {
    scroll = H(Find<engine::ScrollRect>(transform(), "Scroll"));
    // Stops at the first number without a tick, so the avatars must be numbered from 1 without
    // gaps; if Avatar5 were missing, only four ticks would be kept.
    for (int k = 1;; ++k) {
        engine::GameObject* tick = FindObject(transform(), "Scroll/Viewport/Content/Avatar" + std::to_string(k) + "/Tick");
        if (!tick) break;
        lstTick.emplace_back(tick);
    }
}

void SelectAvata::OnSelectAvatar(int id) {
    TeamUi::Click();
    idAvata = id;
    // Slot k belongs to avatar k + 1, so id 3 lights lstTick[2] and id 0 clears them all.
    for (size_t k = 0; k < lstTick.size(); ++k)
        if (lstTick[k]) lstTick[k]->SetActive(static_cast<int>(k) + 1 == id);
}

// Marks the avatar as a tap does, but without the click, and scrolls the list to its band.
void SelectAvata::ShowPopup(int id) {
    idAvata = id;
    for (size_t k = 0; k < lstTick.size(); ++k)
        if (lstTick[k]) lstTick[k]->SetActive(static_cast<int>(k) + 1 == id);
    if (scroll) engine::Tweens::VerticalNormalizedPos(scroll.get(), ScrollBand(id), 1.f).SetUpdate(true).SetTarget(gameObject());
}

void SelectAvata::ChoiceAvata() {
    TeamUi::Click();
    // An id below 1 means nothing was picked, and the first avatar is taken.
    if (idAvata < 1) idAvata = 1;
    CreateTeam::idAvata = idAvata;
    // The static above is written in any case; the editor is told only when there is one.
    if (EditTeamInfo* editor = EditTeamInfo::Instance.get()) editor->SetIDAavata(idAvata);
}

// Hides the designer without passing the choice on; only ChoiceAvata does that.
void SelectAvata::Close() {
    TeamUi::Click();
    if (DesignBadgeController* designer = DesignBadgeController::instance.get()) designer->Hide();
}

// ---- the name popup ----

void NamePopup::Awake() {
    inputName = H(Find<engine::InputField>(transform(), "Name"));
    txtSuggested = H(Find<engine::Text>(transform(), "Suggested"));
    imgBlack = H(FindObject(transform(), "ImgBlack"));
    TeamUi::Bind(Find<engine::Button>(transform(), "BtnConfirm"), this, &NamePopup::clickConfirm);
}

void NamePopup::OnEnable() {
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.75f);
}

void NamePopup::clickConfirm() {
    TeamUi::Click();
    std::string name = inputName ? inputName->text() : std::string();
    // An empty entry falls back to the suggested name, which is also put into the field without
    // raising its change event. If both are empty, an empty name is stored.
    if (name.empty() && txtSuggested) {
        name = txtSuggested->text();
        if (inputName) inputName->SetTextWithoutNotify(name);
    }
    DataUtils::SetString("NamePlayer", name);
    gameObject()->SetActive(false);
}

// ---- the name entry popup ----

void EnterYourName::Awake() { inputName = H(Find<engine::InputField>(transform(), "Name")); }

void EnterYourName::OnEnable() {
    // Set before the early returns, so the limit holds even when no profile is known.
    if (inputName) inputName->characterLimit = NameLimit;
    if (!GameSetting::DicProfile) return;
    const auto known = GameSetting::DicProfile->find(DataLoginUtils::SyncUserId());
    if (known == GameSetting::DicProfile->end()) return;
    profile.avatar_frame = known->second.avatar_frame;
    profile.avatar_id = known->second.avatar_id;
    profile.avatar_url = known->second.avatar_url;
    // The name comes from the input field, unlike the avatar values, which come from the known
    // profile.
    profile.fullname = inputName ? inputName->text() : std::string();
}

// ---- the user id label ----

void UserIDLabel::OnEnable() {
    // Read on each enable, so a changed id shows the next time the label is enabled.
    if (auto* label = gameObject()->GetComponent<engine::Text>())
        label->SetText("UserID: " + std::to_string(DataLoginUtils::SyncUserId()));
}

// ---- the social-login reward panel ----

void PanelFB::Awake() {
    content = H(FindObject(transform(), "Content"));
    txtGem = H(Find<engine::Text>(transform(), "Content/Gems"));
    txtHeart = H(Find<engine::Text>(transform(), "Content/Hearts"));
}

void PanelFB::OnEnable() {
    if (!UIMapHandle::Instance()) {
        // Only the content is switched off; the panel stays active, and the rewards are not
        // loaded.
        if (content) content->SetActive(false);
        return;
    }
    if (content) content->SetActive(true);
    // Runs before the texts below, which read the reward amounts from GameSetting.
    ConnectDBRewards::LoadRewardLoginFB();
    TeamUi::SetText(txtGem.get(), engine::Localization::Translate("F32", { GameSetting::FB_RewardGem }));
    TeamUi::SetText(txtHeart.get(), engine::Localization::Translate("F33", { GameSetting::FB_RewardHeart }));
}
