/*
 * Fills the friends tab with ranked rows and leads from it to the screens for asking, sending and
 * accepting lives. Enabling the tab draws it, and each friend list event draws it again from
 * GameSetting::_lstInfoFriends; a player who isn't logged in sees the login part instead. The two
 * request buttons share Fetch, which stores the network's answer in a GameSetting table before it
 * opens the screen that reads it. The team and picture helpers at the top are free functions, and
 * the send screen's rows use the picture one too.
 */
#include "social/friends/SocialFriends.h"

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/services/SocialPlatform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"
#include "online/EventManager.h"
#include "social/SocialDataManager.h"
#include "social/SocialResouces.h"
#include "social/UISocialHandle.h"
#include "social/friends/FriendLives.h"
#include "social/friends/SendHeartController.h"
#include "social/team/ItemBadgeController.h"
#include "social/team/TeamUi.h"

REGISTER_COMPONENT(SocialItemFriends);
REGISTER_COMPONENT(SocialFriends);

using TeamUi::Find;
using TeamUi::FindObject;
using TeamUi::H;

// Team id 0 means no team and hides both badge and name. The player's own team is drawn from local
// data, any other from the cache, and a team missing there gets a blank name. Either pointer may
// be null.
void ShowFriendTeam(int teamId, ItemBadgeController* badge, engine::Text* teamName) {
    const auto show = [&](bool on) {
        if (badge) badge->gameObject()->SetActive(on);
        if (teamName) teamName->gameObject()->SetActive(on);
    };
    if (teamId == 0) return show(false);
    // Shown again explicitly, since an earlier call for a friend without a team may have hidden
    // both.
    show(true);
    if (teamId == DataLoginUtils::SyncTeamId()) {
        DataManager* data = DataManager::GetInstance();
        if (!data) return;
        if (badge) UISocialHandle::DrawBadge(data->m_DataSocial().avatarTeamId(), badge);
        TeamUi::SetText(teamName, data->m_DataSocial().teamName());
        return;
    }
    // Only a team already cached shows: a friend row does not fetch teams.
    const auto cached = SocialDataManager::dictTeamDatas.find(teamId);
    if (cached == SocialDataManager::dictTeamDatas.end()) return TeamUi::SetText(teamName, "");
    if (badge) UISocialHandle::DrawBadge(cached->second.avatar_id, badge);
    TeamUi::SetText(teamName, cached->second.name);
}

// Does nothing without an image or the picture store. Callers that know no game ids pass 0 for
// both and rely on the address.
void ShowFriendAvatar(int userId, int avatarId, const std::string& avatarUrl, engine::Image* image) {
    SocialResouces* pictures = SocialResouces::Instance();
    if (!pictures || !image) return;
    pictures->GetMemberAvatar(userId, avatarId, avatarUrl,
                              [img = engine::Handle<engine::Image>(image)](const SocialSprite& sprite) {
                                  if (img) sprite.ApplyTo(*img);
                              },
                              nullptr, image);
}

// ---- a friend row ----

void SocialItemFriends::Awake() {
    engine::Transform* root = transform();
    imgAvatarTeam = H(Find<ItemBadgeController>(root, "Badge"));
    imgRank = H(Find<engine::Image>(root, "Rank"));
    imgAvatar = H(Find<engine::Image>(root, "Avatar"));
    txtRank = H(Find<engine::Text>(root, "RankLabel"));
    txtUsername = H(Find<engine::Text>(root, "Name"));
    txtTeamName = H(Find<engine::Text>(root, "TeamName"));
    txtStars = H(Find<engine::Text>(root, "Stars"));
}

// Needs the handles that Awake looked up. The rank decides the look of the first column through
// lstSpriteRank, and the other values are written as they come.
void SocialItemFriends::SetData(int rank, const std::string& fbId, int userId, int avatarId, const std::string& avatarUrl,
                                int teamId, const std::string& fullName, int stars) {
    _fbID = fbId;
    TeamUi::RankLook(rank, lstSpriteRank, imgRank.get(), txtRank.get());
    ShowFriendAvatar(userId, avatarId, avatarUrl, imgAvatar.get());
    ShowFriendTeam(teamId, imgAvatarTeam.get(), txtTeamName.get());
    TeamUi::SetText(txtUsername.get(), fullName);
    TeamUi::SetText(txtStars.get(), std::to_string(stars));
}

// ---- the tab ----

void SocialFriends::Awake() {
    engine::Transform* root = transform();
    objFriends = H(FindObject(root, "ItemFriend"));
    objLogin = H(FindObject(root, "Login"));
    _groupButton = H(FindObject(root, "Buttons"));
    _target = H(FindObject(root, "List/Viewport/Content"));
    // Only copies of this item are shown; SetData makes one for each friend.
    if (objFriends) objFriends->SetActive(false);
    TeamUi::Bind(Find<engine::Button>(root, "Buttons/BtnAsks"), this, &SocialFriends::RequestAskHeart);
    TeamUi::Bind(Find<engine::Button>(root, "Buttons/BtnGifts"), this, &SocialFriends::RequestSendHeart);
    TeamUi::Bind(Find<engine::Button>(root, "Buttons/BtnAskLives"), this, &SocialFriends::OpenAsk);
    TeamUi::Bind(Find<engine::Button>(root, "Login/BtnConnect"), this, &SocialFriends::ConnectFB);
}

void SocialFriends::OnEnable() {
    TakeInstance();
    // The listener is registered under this component as its key and removed by the same key in
    // OnDisable, so a hidden tab isn't redrawn. The ids the event carries are ignored, because
    // RefreshData reads the whole stored list.
    engine::Handle<SocialFriends> self(this);
    EventManager::onFriendListEvent.Add(this, [self](const std::vector<int>&) {
        if (self) self->RefreshData();
    });
    RefreshData();
}

void SocialFriends::OnDisable() {
    EventManager::onFriendListEvent.Remove(this);
    GiveUpInstance();
}

// The login state is asked anew on each call, so a redraw after logging in swaps the login part
// for the buttons and the list.
void SocialFriends::RefreshData() {
    const bool loggedIn = engine::SocialPlatform::IsLoggedIn();
    if (_groupButton) _groupButton->SetActive(loggedIn);
    if (!loggedIn) {
        if (objLogin) objLogin->SetActive(true);
        return;
    }
    SetData();
}

void SocialFriends::SetData() {
    // Old rows go first, or each friend list event would add a second set below the first.
    TeamUi::ClearRows(_target.get());
    if (objLogin) objLogin->SetActive(false);
    // Makes one copy of the item under the list and may return null, so both users below test the
    // result before filling it.
    const auto row = [this](int rank) -> SocialItemFriends* {
        engine::GameObject* go = TeamUi::MakeRow(objFriends.get(), _target.get(), "Friend" + std::to_string(rank));
        return go ? go->GetComponent<SocialItemFriends>() : nullptr;
    };
    if (GameSetting::_lstInfoFriends && !GameSetting::_lstInfoFriends->empty()) {
        int rank = 0;
        // Nothing is sorted here: the rank is simply the position in the stored list. Three
        // entries become Friend1, Friend2 and Friend3 with ranks 1, 2 and 3. The key isn't used;
        // the id shown to the row comes from the entry itself.
        for (const auto& [username, f] : *GameSetting::_lstInfoFriends)
            if (SocialItemFriends* item = row(++rank))
                item->SetData(rank, f.username, f.id, f.avatar_id, f.avatar_url, f.team_id, f.name, f.star);
        return;
    }
    // No friend plays yet: the player alone, first.
    DataManager* data = DataManager::GetInstance();
    // The player's own row is built from the local save rather than the friend list, with the
    // total star count in place of a friend's stars.
    if (SocialItemFriends* item = row(1); item && data)
        item->SetData(1, DataLoginUtils::GetUserName(), DataLoginUtils::SyncUserId(), data->m_DataSocial().avatarId(),
                      data->m_DataSocial().avatarUrl(), DataLoginUtils::SyncTeamId(), DataLoginUtils::SyncFullName(),
                      data->m_DataCurrency().TotalStars());
}

// The names follow what the friends did: true reads the asks they sent and ends at the screen that
// answers them, false reads the lives they sent and ends at the accept screen.
void SocialFriends::RequestAskHeart() { Fetch(true); }
void SocialFriends::RequestSendHeart() { Fetch(false); }

void SocialFriends::OpenAsk() {
    if (UISocialHandle* hub = UISocialHandle::instance.get()) hub->OpenUIAskLives();
}

// Picks the table, the request type and the screen from one flag. It returns at once; the screen
// opens only when the network has answered.
void SocialFriends::Fetch(bool asks) {
    TeamUi::Click();
    if (!GameConstan::HasInternet()) return TeamUi::NoInternet();
    auto& table = asks ? GameSetting::LstInfoAsk : GameSetting::LstInfoSend;
    // Emptied before the request goes out, so entries from an earlier fetch can't pass for new
    // ones. If the request fails, the table stays empty rather than unset.
    table = std::map<std::string, RequetsInfo>{};
    // At most 20 requests come per fetch. The callback captures only the flag and reaches
    // everything else through statics, so it works even if the tab has been closed meanwhile.
    engine::SocialPlatform::GraphGet("/me/apprequests?limit=20", [asks](const engine::SocialGraphResult& r) {
        // An error or an empty body ends here with a log line, and no screen opens.
        if (!r.error.empty() || r.rawResult.empty()) {
            engine::Log::Info("SocialFriends: the app requests did not come (" + r.error + ")");
            return;
        }
        auto& table = asks ? GameSetting::LstInfoAsk : GameSetting::LstInfoSend;
        // Both cases read the same kind of answer; the type passed in says which requests are
        // wanted, and the two translated texts go along with it.
        table = asks ? FriendLives::ReadRequests(r.rawResult, FriendLives::AskLives, engine::Localization::GetTranslation("F28"),
                                                 engine::Localization::GetTranslation("F15"))
                     : FriendLives::ReadRequests(r.rawResult, FriendLives::SendLives, engine::Localization::GetTranslation("F11"),
                                                 engine::Localization::GetTranslation("F29"));
        // A send screen that is already open built its rows in Start, which won't run again, so
        // it's told to rebuild now that the table is filled.
        if (asks)
            if (SendHeartController* send = SendHeartController::Instance.get()) send->RefreshData();
        UISocialHandle* hub = UISocialHandle::instance.get();
        if (!hub) return;
        if (asks) hub->OpenUISendLives();
        else hub->OpenUIAccept();
    });
}

// Doesn't log in by itself: the map's popup takes over from here, and without a map only the click
// is heard.
void SocialFriends::ConnectFB() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (UIMapHandle* map = UIMapHandle::Instance()) map->ShowPopupFB();
}
