/*
 * Draws the friends popup and the rows and markers that show a friend elsewhere, and supplies
 * their pictures. Pictures go through FriendAvatar::Show, which tries a shared cache, then the
 * address from the server's friend tables, then a load that ends in a callback. The popup builds
 * its ranking on the first showing, waits a moment behind a loading line when online, and then
 * opens the send tab. ShowTab decides which panels, lists, empty lines and ranking are visible
 * together.
 */
#include "social/friends/MyFriends.h"

#include <algorithm>
#include <utility>

#include "core/constants/GameConstan.h"
#include "core/constants/GameSupportUI.h"
#include "core/events/EventDispatcher.h"
#include "core/events/EventPayloads.h"
#include "core/language/I18nText.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Routine.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "online/SocialNetwork.h"
#include "social/team/TeamUi.h"

REGISTER_COMPONENT(FriendsItem);
REGISTER_COMPONENT(ItemHeightScore);
REGISTER_COMPONENT(LoadAvata);
REGISTER_COMPONENT(FriendsInfo);
REGISTER_COMPONENT(MyFriends);

using TeamUi::Find;
using TeamUi::FindObject;
using TeamUi::H;

namespace {
// No flow of the game opens it yet; it is opened by its name.
const bool registered = PopupRegistry::Register("MyFriends", "Prefabs/Social/MyFriends");
}  // namespace

// ---- friend pictures ----

namespace FriendAvatar {

// The friends table is searched before the high-score table. The first entry found decides, even
// when its address is empty.
std::string PictureAddress(const std::string& id) {
    if (id.empty()) return {};
    // Only the game server's answer names a friend's picture: no other host is ever asked.
    for (const auto* friends : {&GameSetting::_lstInfoFriends, &GameSetting::infoHeightscore}) {
        // Either table may not have been loaded yet.
        if (!*friends) continue;
        if (const auto it = (*friends)->find(id); it != (*friends)->end()) return it->second.avatar_url;
    }
    return {};
}

// Pictures by friend id, kept for the run. Show is what fills it, and only for callers that pass
// store.
std::map<std::string, SocialSprite>& Cache() {
    static std::map<std::string, SocialSprite> pictures;
    return pictures;
}

// With keepOwn the image keeps its present sprite while nothing better is known; a cached or
// loaded picture still replaces it. With store a good picture is kept for later calls.
void Show(engine::Image* image, const std::string& id, bool keepOwn, bool store) {
    if (!image) return;
    // Set before the lookup, so a reused image does not show the former friend while the new
    // picture loads.
    if (!keepOwn) image->SetSprite(Placeholder);
    if (auto it = Cache().find(id); it != Cache().end()) {
        it->second.ApplyTo(*image);
        return;
    }
    // A friend the server's answer gives no picture keeps the default, without a word.
    const std::string address = PictureAddress(id);
    if (address.empty()) return;
    SocialResouces* pictures = SocialResouces::Instance();
    if (!pictures) return;
    // The load can outlive the image, so both callbacks test this handle.
    engine::Handle<engine::Image> img(image);
    pictures->LoadFaceBookOrGoogleAvatar(
        address,
        [img, id, store](const SocialSprite& sprite) {
            // A missing or too narrow picture counts as failed and is not cached, so the next Show
            // asks again.
            if (!sprite.picture || sprite.picture->width < MinWidth) {
                engine::Log::Warning("FriendAvatar: a blank picture for friend " + id);
                if (img) img->SetSprite(Failed);
                return;
            }
            if (img) sprite.ApplyTo(*img);
            // Stored even when the image is gone, so the load still helps the next row. When two
            // loads of one id finish, the first picture stays.
            if (store) Cache().try_emplace(id, sprite);
        },
        [img] {
            if (img) img->SetSprite(Failed);
        });
}

}  // namespace FriendAvatar

// Levels up to 70 are the first world, 71 to 160 the second and 161 upwards the third.
// FriendLevelText uses the same limits, so change both together.
std::string FriendWorldName(int level) {
    if (level < 71) return "Island Resort";
    if (level <= 160) return "Beach Resort";
    return "Romantic Euro";
}

// Counts the level from the start of its world: 70 stays 70, 71 becomes 1, 160 becomes 90 and 161
// becomes 1. Level 75 with second 2 reads "5-2".
std::string FriendLevelText(int level, int second) {
    const int within = level < 71 ? level : level <= 160 ? level - 70 : level - 160;
    return std::to_string(within) + "-" + std::to_string(second);
}

namespace {

// Ranks 1 to 3 show their picture; `numberForZero` says whether rank 0 reads as a number too.
void ShowRank(int rank, bool numberForZero, const std::vector<std::string>& sprites, engine::Image* imgRank,
              engine::Text* txtRank) {
    // Rank 2 shows the picture and hides the number; rank 4 does the reverse. Rank 0 hides both
    // unless numberForZero is set.
    const bool picture = rank >= 1 && rank <= 3;
    const bool number = !picture && (rank != 0 || numberForZero);
    if (imgRank) {
        imgRank->gameObject()->SetActive(picture);
        // Entry 0 belongs to rank 1. If the list is too short, the image keeps the sprite it had.
        if (picture && rank <= static_cast<int>(sprites.size())) imgRank->SetSprite(sprites[rank - 1]);
    }
    if (txtRank) {
        txtRank->gameObject()->SetActive(number);
        if (number) txtRank->SetText(std::to_string(rank));
    }
}

}  // namespace

// ---- the ranking row ----

void FriendsItem::Awake() {
    engine::Transform* root = transform();
    imgAvatar = H(Find<engine::Image>(root, "Avatar"));
    imgRank = H(Find<engine::Image>(root, "Rank"));
    txtRank = H(Find<engine::Text>(root, "RankLabel"));
    txtName = H(Find<engine::Text>(root, "Name"));
    txtWorld = H(Find<engine::Text>(root, "World"));
    txtLevel = H(Find<engine::Text>(root, "Level"));
    toggle = H(Find<engine::Toggle>(root, "Check"));
}

// May run before SetData has given an id; the image then gets the placeholder, or keeps its own
// sprite with isDefaultAvatar.
void FriendsItem::OnEnable() { FriendAvatar::Show(imgAvatar.get(), id, isDefaultAvatar, true); }

void FriendsItem::Start() {
    if (toggle) toggle->onValueChanged.AddListener([](bool) { TeamUi::Click(); });
}

void FriendsItem::SetData(const std::string& friendId, const std::string& name, int friendLevel, int second) {
    id = friendId;
    fullName = name;
    level = friendLevel;
    TeamUi::SetText(txtName.get(), name);
    TeamUi::SetText(txtWorld.get(), FriendWorldName(friendLevel));
    TeamUi::SetText(txtLevel.get(), FriendLevelText(friendLevel, second));
    // Ranking rows are not for choosing, so their check box is hidden.
    if (toggle) toggle->gameObject()->SetActive(false);
    // Asked again here, because OnEnable may have run with the former id or with none.
    FriendAvatar::Show(imgAvatar.get(), id, isDefaultAvatar, true);
}

// Passes false, so a row given rank 0 shows neither picture nor number.
void FriendsItem::SetRank(int rank) { ShowRank(rank, false, lstSpriteRank, imgRank.get(), txtRank.get()); }

// ---- the high-score row ----

void ItemHeightScore::Awake() {
    engine::Transform* root = transform();
    imgAvatar = H(Find<engine::Image>(root, "Avatar"));
    imgRank = H(Find<engine::Image>(root, "Rank"));
    txtRank = H(Find<engine::Text>(root, "RankLabel"));
    txtName = H(Find<engine::Text>(root, "Name"));
    txtScore = H(Find<engine::Text>(root, "Score"));
}

// Reads fullName, score and id from the row's fields, so they should be filled before it is
// enabled.
void ItemHeightScore::OnEnable() {
    TeamUi::SetText(txtName.get(), fullName);
    TeamUi::SetText(txtScore.get(), std::to_string(score));
    StartRoutine(LoadLater());
}

// The id is read after the half-second wait, so a value set in the meantime is the one used.
engine::Routine ItemHeightScore::LoadLater() {
    co_await engine::Wait(0.5f);
    // Its pictures are not shared: the rows come and go with the score board.
    FriendAvatar::Show(imgAvatar.get(), id, hasAvatar, false);
}

void ItemHeightScore::SetRank(int rank) {
    static const std::vector<std::string> sprites{ "UI2020/Social/rank_1", "UI2020/Social/rank_2", "UI2020/Social/rank_3" };
    // Unlike the ranking row, rank 0 appears here as the number 0.
    ShowRank(rank, true, sprites, imgRank.get(), txtRank.get());
}

// ---- the friend marker ----

void LoadAvata::Awake() {
    engine::Transform* root = transform();
    imgAvatar = H(Find<engine::Image>(root, "Avatar"));
    objTag = H(FindObject(root, "Tag"));
    mask = H(Find<engine::RectMask2D>(root, "Tag"));
    txtName = H(Find<engine::Text>(root, "Tag/Name"));
}

void LoadAvata::OnEnable() {
    // Each showing starts closed: the tag gets no width and the mask is on, whatever state it was
    // left in.
    isOpen = false;
    if (imgAvatar) imgAvatar->SetSprite(FriendAvatar::Placeholder);
    if (objTag) {
        if (engine::RectTransform* rect = objTag->rectTransform()) {
            rect->SetSizeDelta({ 0, 25 });
            rect->SetAnchoredPosition({ 20, 0 });
        }
    }
    if (mask) mask->SetEnabled(true);
    TeamUi::SetText(txtName.get(), fullName);
    FriendAvatar::Show(imgAvatar.get(), id, false, true);
}

// Switches between open and closed on each call. Without a tag it returns before isOpen changes.
void LoadAvata::ShowName() {
    engine::RectTransform* rect = objTag ? objTag->rectTransform() : nullptr;
    if (!rect) return;
    isOpen = !isOpen;
    if (isOpen) {
        // The mask clips the name while the tag widens and is lifted once it is fully open. The
        // callback holds a handle, since the marker may be gone by then.
        engine::Tweens::SizeDelta(rect, { 150, 50 }, 0.3f).OnComplete([m = mask] {
            if (m) m->SetEnabled(false);
        });
        engine::Tweens::LocalMoveX(rect, 92, 0.3f);
    } else {
        // Turned on before the tag shrinks, so the name is clipped along with it.
        if (mask) mask->SetEnabled(true);
        engine::Tweens::SizeDelta(rect, { 0, 50 }, 0.2f);
        engine::Tweens::LocalMoveX(rect, 10, 0.2f);
    }
}

// ---- the friend to ask ----

void FriendsInfo::Awake() {
    txtName = H(Find<engine::Text>(transform(), "Name"));
    toggle = H(Find<engine::Toggle>(transform(), "Check"));
}

void FriendsInfo::Start() {
    // The toggle's listener holds a handle, so a call after the row is gone does nothing.
    engine::Handle<FriendsInfo> self(this);
    if (toggle) toggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnCheck(on);
    });
}

void FriendsInfo::ShowInfo(const std::string& name, const std::string& friendId) {
    fullName = name;
    id = friendId;
    TeamUi::SetText(txtName.get(), name);
}

// Adds or removes this friend's id and name together. Checking a listed friend or unchecking an
// unlisted one changes nothing, so there are no duplicates.
void FriendsInfo::OnCheck(bool on) {
    auto& ids = GameSetting::LstIDFriends;
    auto& names = GameSetting::LstNameFriends;
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (on && it == ids.end()) {
        ids.push_back(id);
        names.push_back(fullName);
    } else if (!on && it != ids.end()) {
        // The two lists keep one order, so the name sits where the id does.
        const auto at = it - ids.begin();
        // The position was taken beforehand, because erasing makes the iterator invalid.
        ids.erase(it);
        // The size test covers a name list shorter than the id list.
        if (at < static_cast<std::ptrdiff_t>(names.size())) names.erase(names.begin() + at);
    }
}

// ---- the popup ----

void MyFriends::Awake() {
    engine::Transform* root = transform();
    objFrame = H(FindObject(root, "Frame"));
    objDim = H(FindObject(root, "Dim"));
    objNoti = H(FindObject(root, "Frame/Tabs/Inbox/Noti"));
    txtNoti = H(Find<engine::Text>(root, "Frame/Tabs/Inbox/Noti/Count"));
    objLoading = H(FindObject(root, "Frame/Loading"));
    objListRoot = H(FindObject(root, "Frame/Ranking/Content"));
    objRowTemplate = H(FindObject(root, "Frame/Ranking/Content/Row"));
    if (objRowTemplate) objRowTemplate->SetActive(false);
    // The order here gives ShowTab its index: Send 0, Inbox 1, Ask 2, Wave 3. A tab that is not
    // found still takes its place in both lists, so the later ones keep their numbers.
    for (const char* tab : { "Send", "Inbox", "Ask", "Wave" }) {
        const std::string path = std::string("Frame/Tabs/") + tab;
        btnTabs.push_back(H(Find<engine::Image>(root, path)));
        txtTabs.push_back(H(Find<engine::Text>(root, path + "/Label")));
    }
    objPanelSend = H(FindObject(root, "Frame/PanelSend"));
    objPanelInbox = H(FindObject(root, "Frame/PanelInbox"));
    objPanelAsk = H(FindObject(root, "Frame/PanelAsk"));
    objListSendAsk = H(FindObject(root, "Frame/ListSendAsk"));
    objListInbox = H(FindObject(root, "Frame/ListInbox"));
    const std::pair<const char*, void (MyFriends::*)()> buttons[] = {
        { "Frame/Tabs/Send", &MyFriends::ShowSend }, { "Frame/Tabs/Inbox", &MyFriends::ShowInbox },
        { "Frame/Tabs/Ask", &MyFriends::ShowAsk },   { "Frame/Tabs/Wave", &MyFriends::ShowWave },
        { "Frame/BtnClose", &MyFriends::OnClose },
    };
    for (const auto& [path, fn] : buttons) TeamUi::Bind(Find<engine::Button>(root, path), this, fn);
}

// Starts the opening animation and, on the first showing, builds the ranking. A popup without its
// frame stops before both the badge and the ranking.
void MyFriends::OnEnable() {
    TakeInstance();
    if (objDim) {
        objDim->SetActive(true);
        if (auto* dim = objDim->GetComponent<engine::Image>()) {
            // Made clear first, so that the fade starts from nothing.
            dim->SetColorAlpha(0);
            engine::Tweens::Fade(dim, GameSupport::GameSupportUI::fadeAmount, GameSupport::GameSupportUI::timeClose).SetUpdate(true);
        }
    }
    if (!objFrame) return;
    objFrame->transform()->SetLocalScale({ 0, 0, 0 });
    engine::Handle<MyFriends> self(this);
    engine::Tweens::Scale(objFrame->transform(), 1.f, GameSupport::GameSupportUI::timeStart)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete([self] {
            // A table that does not exist yet counts as zero. The badge is counted when the
            // animation ends, so it takes in entries that arrived meanwhile.
            const auto count = [](const auto& table) { return table ? static_cast<int>(table->size()) : 0; };
            if (self) self->SetNotiInbox(count(GameSetting::LstInfoSend), count(GameSetting::LstInfoAsk));
        });
    // Nothing else builds the ranking, so the first showing does, and its loading line ends.
    if (lstFriends.empty()) InitFriends();
}

void MyFriends::OnDisable() {
    GiveUpInstance();
}

// Two gifts and one ask show "3". At zero the badge is hidden and the event also switches off the
// notice outside this popup.
void MyFriends::SetNotiInbox(int send, int ask) {
    const int total = send + ask;
    if (objNoti) objNoti->SetActive(total >= 1);
    if (total < 1) {
        EventDispatcher::Instance().Dispatch<EventName::ChangeActiveImgNoticeLoggined>(false);
        return;
    }
    TeamUi::SetText(txtNoti.get(), std::to_string(total));
}

// Gives null when no row could be made or the row has no FriendsItem; InitFriends then leaves that
// row out.
FriendsItem* MyFriends::MakeRow(const std::string& name) {
    engine::GameObject* go = TeamUi::MakeRow(objRowTemplate.get(), objListRoot.get(), name);
    return go ? go->GetComponent<FriendsItem>() : nullptr;
}

// Fills the ranking with the player's row and a fixed top row, orders and ranks them, and then
// opens the send tab. The levels and objects are cleared first because they are matched by index.
void MyFriends::InitFriends() {
    lstLevels.clear();
    lstObjects.clear();
    if (FriendsItem* me = MakeRow("Me")) {
        me->isDisabled = true;
        // A level below 1 is shown as 1.
        const int level = std::max(1, GameData::OnGetLevel(0));
        me->SetData(DataLoginUtils::GetUserName(), DataLoginUtils::ShownFullName(), level, 1);
        lstFriends.emplace_back(me);
        lstLevels.push_back(level);
        lstObjects.emplace_back(me->gameObject());
    }
    if (FriendsItem* top = MakeRow("TopChef")) {
        // Must be set before SetData, which passes it on to FriendAvatar::Show. The empty id has
        // no picture address, so the row keeps its own sprite.
        top->isDefaultAvatar = true;
        top->isDisabled = true;
        top->SetData("", "Top Chef", TopChefLevel, 3);
        // This row is not entered in lstLevels, so it takes no part in the sorting and starts
        // without a visible rank.
        top->SetRank(0);
        lstFriends.emplace_back(top);
    }
    // Higher levels first; the row objects follow their levels among the list root's children.
    for (std::size_t i = 0; i + 1 < lstLevels.size(); ++i)
        for (std::size_t j = i + 1; j < lstLevels.size(); ++j)
            if (lstLevels[i] < lstLevels[j]) {
                // Level and object are swapped as a pair, so one index keeps meaning the same row
                // in both lists.
                std::swap(lstLevels[i], lstLevels[j]);
                if (lstObjects[j]) lstObjects[j]->transform()->SetSiblingIndex(static_cast<int>(i));
                std::swap(lstObjects[i], lstObjects[j]);
            }
    if (engine::GameObject* root = objListRoot.get()) {
        engine::Transform* t = root->transform();
        int rank = 0;
        // Ranks rows in child order until as many are numbered as there are levels. With the
        // player's level alone in the list, the first row after the template gets rank 1 and the
        // walk ends.
        for (int k = 0; k < t->childCount() && rank < static_cast<int>(lstLevels.size()); ++k) {
            engine::GameObject* child = t->GetChild(k)->gameObject();
            if (child == objRowTemplate.get()) continue;
            if (FriendsItem* row = child->GetComponent<FriendsItem>()) row->SetRank(++rank);
        }
    }
    // While the list loads only the loading line shows.
    if (engine::Transform* ranking = objListRoot ? objListRoot->transform()->parent() : nullptr)
        ranking->gameObject()->SetActive(!objLoading || !objLoading->activeSelf());
    // Offline there is nothing to wait for, so the send tab opens at once with the offline text in
    // its empty line.
    if (!GameConstan::HasInternet()) {
        // Hidden before ShowSend, because ShowTab keeps the ranking hidden while the loading line
        // is active.
        if (objLoading) objLoading->SetActive(false);
        SayOffline();
        ShowSend();
        return;
    }
    StartRoutine(OpenSendLater());
}

void MyFriends::SayOffline() {
    static const std::string term = "Friends/OFFLINE";
    // Both lists get the offline term, so changing tabs does not bring the usual empty text back.
    // A list without an "Empty" child is passed over.
    for (engine::GameObject* list : { objListSendAsk.get(), objListInbox.get() }) {
        engine::Transform* empty = list ? list->transform()->Find("Empty") : nullptr;
        if (!empty) continue;
        // The binding applies its term when the line first shows, so it takes the new one too.
        if (auto* binding = empty->gameObject()->GetComponent<I18nText>()) binding->key = term;
        TeamUi::SetTerm(empty->gameObject()->GetComponent<engine::Text>(), term);
    }
}

engine::Routine MyFriends::OpenSendLater() {
    co_await engine::WaitRealtime(1.f);
    // Comes before ShowSend for the same reason as in the offline case: ShowTab would otherwise
    // still hide the ranking.
    if (objLoading) objLoading->SetActive(false);
    ShowSend();
}

// Marks one tab and makes exactly the panels and lists in shown visible. The panels are switched
// first, since the later steps read their active state.
void MyFriends::ShowTab(int index, std::vector<engine::GameObject*> shown) {
    TeamUi::Click();
    static constexpr engine::Color inactive{ 0.157f, 0.235f, 0.663f, 1 }, active{ 0.886f, 0.341f, 0, 1 };
    for (std::size_t i = 0; i < btnTabs.size(); ++i) {
        const bool chosen = static_cast<int>(i) == index;
        if (btnTabs[i]) btnTabs[i]->SetSprite(chosen ? "UI2020/Social/tab_select" : "UI2020/Social/tab_normal");
        // The labels are matched to the buttons by index, so the chosen tab's label takes the
        // active colour and the others the inactive one.
        if (i < txtTabs.size() && txtTabs[i]) txtTabs[i]->SetColor(chosen ? active : inactive);
    }
    for (engine::GameObject* panel :
         { objPanelSend.get(), objPanelInbox.get(), objPanelAsk.get(), objListSendAsk.get(), objListInbox.get() })
        if (panel) panel->SetActive(std::find(shown.begin(), shown.end(), panel) != shown.end());
    // A list without a friend's row says so.
    for (engine::GameObject* list : { objListSendAsk.get(), objListInbox.get() }) {
        engine::Transform* empty = list ? list->transform()->Find("Empty") : nullptr;
        if (!empty) continue;
        bool rows = false;
        for (int i = 0; i < list->transform()->childCount(); ++i)
            rows = rows || (list->transform()->GetChild(i) != empty && list->transform()->GetChild(i)->gameObject()->activeSelf());
        // Only active children other than the line itself count as rows, so a hidden template does
        // not keep the line away.
        empty->gameObject()->SetActive(!rows);
    }
    // One state at a time: a line saying why no friend is listed stands alone, not under the ranking.
    bool said = objLoading && objLoading->activeSelf();
    // Looks only at lists shown by this tab, since an empty line in a hidden list must not hide
    // the ranking.
    for (engine::GameObject* list : shown)
        if (engine::Transform* empty = list && list->activeSelf() ? list->transform()->Find("Empty") : nullptr)
            said = said || empty->gameObject()->activeSelf();
    if (engine::Transform* ranking = objListRoot ? objListRoot->transform()->parent() : nullptr) ranking->gameObject()->SetActive(!said);
}

void MyFriends::ShowSend() { ShowTab(0, { objPanelSend.get(), objListSendAsk.get() }); }
void MyFriends::ShowInbox() { ShowTab(1, { objPanelInbox.get(), objListInbox.get() }); }
// Shares its list with the send tab; just the panel differs.
void MyFriends::ShowAsk() { ShowTab(2, { objPanelAsk.get(), objListSendAsk.get() }); }
// No panels belong to this tab, so the ranking stands alone unless the loading line is still up.
void MyFriends::ShowWave() { ShowTab(3, {}); }

// Shrinks the frame and hides the popup when the tween ends. Without a frame there is no tween to
// wait for, so it hides at once.
void MyFriends::OnClose() {
    TeamUi::Click();
    if (objDim) objDim->SetActive(false);
    if (!objFrame) return Hide();
    // The popup may be gone before the tween completes, in which case Hide is not called.
    engine::Handle<MyFriends> self(this);
    engine::Tweens::Scale(objFrame->transform(), GameSupport::GameSupportUI::endScale, GameSupport::GameSupportUI::timeClose)
        .SetUpdate(true)
        .OnComplete([self] {
            if (self) self->Hide();
        });
}
