/*
 * Shows the food tournament's leaderboard and lets players preview or claim its gifts. Show builds
 * the rows at once from GameSetting::ItemsLeaderB, and a later profile reply fills in names,
 * avatars and frames. The player's own place is pinned as an extra row, copied from the list when
 * it is there and requested separately when it is not. CountDown follows the end time ten times a
 * second and closes the popup while results are counted. Replies can arrive after closing, so
 * callbacks go through handles, and destroying the popup empties the shared board.
 */
#include "events/EventLeaderboard.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "core/util/GameUtils.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "map/ManageLevel.h"
#include "online/APIEventRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"
#include "events/ReviewRewardMSB.h"

REGISTER_COMPONENT(EventLeaderboard);
REGISTER_COMPONENT(ItemLeaderboard);
REGISTER_COMPONENT(CheckDragHideReview);

namespace {

const char* const Medals[3] = {"UI2020/Social/rank_1", "UI2020/Social/rank_2", "UI2020/Social/rank_3"};
// Indexed by BandIndex, so it needs one entry for each of the five bands.
const char* const Gifts[5] = {"ButtonLevel/gift_box", "ButtonLevel/gift_box", "ButtonLevel/gift_box",
                              "Decorate/gift", "Decorate/gift"};

bool PlayRunning(const engine::DateTime& now) {
    engine::DateTime end;
    return GameSetting::TryParseExactFormat(GameSetting::EventInfo.time_to, end) && end > now;
}

// Not the opposite of PlayRunning: with play ending at 12:00, both are false from 12:00 through
// 12:05. An unreadable end makes both false too.
bool ResultsFinal(const engine::DateTime& now) {
    engine::DateTime end;
    return GameSetting::TryParseExactFormat(GameSetting::EventInfo.time_to, end) &&
           end + engine::TimeSpan::FromMinutes(5) < now;
}

// Rank 2 gives 1, ranks 4 to 7 give 3, and rank 12 gives 4. Rank 0 would give -1, so callers must
// check for at least 1 first.
int BandIndex(int rank) { return rank <= 3 ? rank - 1 : rank <= 7 ? 3 : 4; }

// Avatars 4 to 6 have to be owned to show on the player's own row, while other members' rows show
// the id as received. Ids without a case here, such as 3, end at avatar_1.
std::string AvatarSprite(const MemberData& member, bool mine) {
    const int id = member.avatar_id;
    if (id == 1 || id == 2) return "Setting/avatar_" + std::to_string(id);
    if (id >= 4 && id <= 6) {
        if (!mine) return "Setting/avatar_" + std::to_string(id);
        DataModel* model = DataManager::GetDataModel();
        const std::string owned = !model ? "" : id == 4 ? model->currency.Avartar_pawlet_1()
                                               : id == 5 ? model->currency.Avartar_pawlet_2()
                                                         : model->currency.Avartar_pawlet_3();
        if (owned == "owned") return "Setting/avatar_" + std::to_string(id);
    }
    return "Setting/avatar_1";
}

}  // namespace

// ---- one row ----

void ItemLeaderboard::Awake() {
    txtRank = engine::Handle<engine::Text>(Require<engine::Text>("TxtRank"));
    Score = engine::Handle<engine::Text>(Require<engine::Text>("TxtScore"));
    txtName = engine::Handle<engine::Text>(Require<engine::Text>("TxtName"));
    imgStar = engine::Handle<engine::Image>(Require<engine::Image>("ImgStar"));
    imgAvatar = engine::Handle<engine::Image>(Require<engine::Image>("Avatar"));
    btnGift = engine::Handle<engine::Button>(Require<engine::Button>("BtnGift"));
    if (engine::GameObject* mark = RequireChild("IconClaimed")) iconClaimed = engine::Handle<engine::GameObject>(mark);
    imgFrame = engine::Handle<engine::Image>(Require<engine::Image>("Frame"));
    imgBackground = engine::Handle<engine::Image>(gameObject()->GetComponent<engine::Image>());
    engine::Handle<ItemLeaderboard> self(this);
    if (btnGift) {
        // Clearing first leaves the button with one listener, so a tap makes a single ButtonGift
        // call.
        btnGift->onClick.RemoveAllListeners();
        btnGift->onClick.AddListener([self] { if (self) self->ButtonGift(); });
    }
}

void ItemLeaderboard::OnDestroy() {
    if (btnGift) btnGift->onClick.RemoveAllListeners();
}

bool ItemLeaderboard::Mine() const { return user_id == DataLoginUtils::SyncUserId(); }

// Reads rank, score, user_id and is_claimed, so they must be set before the call. It can run again
// after a claim, but it does not undo the blue text or the hidden rank number; BuildRows makes new
// rows instead of reusing old ones for other players.
void ItemLeaderboard::UpdateUI() {
    if (Mine()) {
        const engine::Color blue{0.050980393f, 0.3254902f, 0.98039216f, 1.f};
        if (txtName) txtName->SetColor(blue);
        if (txtRank) txtRank->SetColor(blue);
        if (Score) Score->SetColor(engine::Color{1.f, 1.f, 1.f, 1.f});
    }
    if (txtRank) txtRank->SetText(std::to_string(rank));
    if (Score) Score->SetText(std::to_string(score));
    // Stands in until the profile arrives. A name set before this call is kept.
    if (txtName && txtName->text().empty()) txtName->SetText("#" + std::to_string(user_id));
    if (imgStar) imgStar->gameObject()->SetActive(false);
    if (rank >= 1 && rank <= 3 && imgStar) {
        imgStar->SetSprite(Medals[rank - 1]);
        imgStar->gameObject()->SetActive(true);
        if (txtRank) txtRank->gameObject()->SetActive(false);
    }
    if (btnGift) {
        // The same range guards BandIndex below, which needs a rank of at least 1.
        btnGift->gameObject()->SetActive(rank >= 1 && rank <= 20);
        if (rank >= 1 && rank <= 20)
            if (engine::Image* gift = btnGift->gameObject()->GetComponent<engine::Image>()) gift->SetSprite(Gifts[BandIndex(rank)]);
    }
    if (iconClaimed) iconClaimed->SetActive(is_claimed == 1 && Mine());
}

void ItemLeaderboard::ButtonGift() {
    // A rank without a band leaves ListReward as it was, which is empty on a row that has not
    // found one.
    if (const std::string* band = EventRewards::BandText(GameSetting::rewardInfos, rank))
        ListReward = EventRewards::ParseList(*band, "EventLeaderboard");
    const engine::DateTime now = TimeUtils::GetStableServerTime();
    // Once play is over, a tap on the player's own row claims or previews. With play ending at
    // 12:00, a tap at 12:03 on an unclaimed row does nothing; at 12:06 it sends the claim if
    // CheckTimeClaimEvent agrees. A row already claimed shows its preview again. Other rows
    // preview at whatever time they are tapped.
    if (Mine() && !PlayRunning(now)) {
        if (GameSetting::CheckTimeClaimEvent() && ResultsFinal(now) && is_claimed != 1) SendUserDataClaim();
        else if (is_claimed == 1) ShowReviewReward();
        return;
    }
    ShowReviewReward();
}

void ItemLeaderboard::ShowReviewReward() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    ReviewReward.clear();
    // Types the tournament does not pay are left out before the count is taken, so the size passed
    // to the popup matches the items created below.
    for (const ItemReward& r : ListReward)
        if (EventRewards::TournamentPays(r.type)) ReviewReward.emplace_back(static_cast<REWARD_TYPE>(r.type), r.quantity);
    // An already open preview is emptied first, or its old items would stay beside the new ones.
    if (ReviewRewardMSB* open = ReviewRewardMSB::Instance()) open->ClearClone();
    UIController* ui = UIController::Instance();
    if (!ui || !btnGift) return;
    const engine::Vec3 at = btnGift->gameObject()->transform()->position();
    ui->InitReviewRewardEvent({at.x, at.y + 1.5f, 0.f}, static_cast<int>(ReviewReward.size()));
    // Looked up again because the call above may have brought up a preview that did not exist
    // before.
    if (ReviewRewardMSB* preview = ReviewRewardMSB::Instance())
        for (const auto& [type, amount] : ReviewReward) preview->CreateOneItem(type, amount);
    ReviewReward.clear();
}

void ItemLeaderboard::SendUserDataClaim() {
    // One claim on its way at a time; the server pays a tournament once.
    if (is_claimed == 1 || claiming_) return;
    // Checked before claiming_ is set, so a tap made offline does not block a later one.
    if (!GameConstan::HasInternet()) {
        if (UIController* ui = UIController::Instance()) ui->InitUINoInternetEvent();
        return;
    }
    claiming_ = true;
    // Taken now because the shared event info may have changed by the time the reply comes, and
    // the claim must be recorded under the event it was sent for.
    const int eventId = GameSetting::EventInfo.id;
    engine::Handle<ItemLeaderboard> self(this);
    APIServerManager::SendPostAPI(
        APISetUserClaimEvent(eventId),
        [self, eventId](const APIResultBase& reply) {
            // Cleared for failed replies as well, so the player can try again. The error callback
            // does the same.
            if (self) self->claiming_ = false;
            if (!reply.IsSucessRequest()) return;
            // From here the grant does not depend on the row: if the popup was closed in the
            // meantime, the rewards are still paid, and just the redraw at the end is skipped.
            DataUtils::SetString("CLAIM_REWARD_FT" + std::to_string(eventId), "ok");
            // The server's reply says what it recorded as paid; "{}" is nothing.
            std::vector<ItemReward> rewards;
            // Reading a string out of another JSON type would throw. A missing or different field
            // leaves the list empty, and the row is still marked as claimed.
            if (reply.dataResponse && reply.dataResponse->contains("reward_gift") &&
                (*reply.dataResponse)["reward_gift"].is_string())
                rewards = EventRewards::ParseList((*reply.dataResponse)["reward_gift"].get<std::string>(), "event_ft_claiming_reward");
            // Read before InitBoxReward can change the answer. If a box is already open, the
            // rewards are granted but not added to it.
            const bool boxOpen = BoxReward2020::Instance() != nullptr;
            EventRewards::Pairs granted = EventRewards::GrantTournamentList(rewards, "REWARD_EVENT_FOOD_TOUR");
            if (!granted.empty() && !boxOpen) {
                if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
                BoxReward2020::AddItems(granted);
            }
            if (ItemLeaderboard* row = self.get()) {
                row->is_claimed = 1;
                // The shared board is updated along with the row, so rows built from it again
                // still show the claim.
                for (DataItemLeaderBoard& entry : GameSetting::ItemsLeaderB)
                    if (entry.user_id == row->user_id) entry.is_claimed = 1;
                row->UpdateUI();
            }
        },
        [self](long, const std::string&) {
            if (self) self->claiming_ = false;
            engine::Log::Info("fail");
        });
}

// ---- the popup ----

std::string EventLeaderboard::CountdownText(engine::TimeSpan left) {
    // The fraction is cut off, so 59.9 seconds counts as 59, and the last 0.9 second already reads
    // as finished.
    const long long total = static_cast<long long>(left.TotalSeconds());
    if (total <= 0) return engine::Localization::GetTranslation("FoodTournament/Finish");
    return GameUtils::TimeLeftText(total);
}

void EventLeaderboard::Awake() {
    btnClose = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnClose"));
    btnPlay = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnPlay"));
    btnTut = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnTut"));
    txtTime = engine::Handle<engine::Text>(Require<engine::Text>("BG/TxtTime"));
    if (engine::GameObject* list = RequireChild("BG/List/Viewport/Content")) content = engine::Handle<engine::GameObject>(list);
    if (engine::GameObject* row = RequireChild("BG/List/Viewport/Content/Row")) rowTemplate = engine::Handle<engine::GameObject>(row);
    if (engine::GameObject* view = RequireChild("BG/List/Viewport")) viewport = engine::Handle<engine::GameObject>(view);
    if (engine::GameObject* pinned = RequireChild("BG/ParentMeClone")) ParentMeClone = engine::Handle<engine::GameObject>(pinned);
    if (engine::GameObject* marker = RequireChild("BG/ParentMeClone/MeTemp")) MeTemp = engine::Handle<engine::GameObject>(marker);
    if (ParentMeClone) ParentMeClone->SetActive(false);
    if (engine::GameObject* loading = RequireChild("BG/Loading")) BGLoadding = engine::Handle<engine::GameObject>(loading);
    engine::Handle<EventLeaderboard> self(this);
    if (btnClose) btnClose->onClick.AddListener([self] { if (self) self->Hide(); });
    if (btnPlay) btnPlay->onClick.AddListener([self] { if (self) self->Play(); });
    if (btnTut) btnTut->onClick.AddListener([self] { if (self) self->ShowTut(); });
    EventDispatcher::Instance().AddListener<EventName::ClickBtnGiftEventLD>(EVENT_HANDLER(ChangeInterractableBtnGift));
}

void EventLeaderboard::OnEnable() {
    SceneSingleton::OnEnable();
    Show();
    // Cancelling first leaves a single timer when the popup is enabled more than once.
    CancelInvoke("CountDown");
    InvokeRepeating("CountDown", [this] { CountDown(); }, 0.f, 0.1f);
}

void EventLeaderboard::Show() {
    PopupBase::Show();
    isCompleteInitItems = false;
    if (BGLoadding) BGLoadding->SetActive(true);
    BuildRows();
    if (btnPlay) btnPlay->gameObject()->SetActive(true);
    if (btnTut) btnTut->gameObject()->SetActive(true);
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
}

void EventLeaderboard::BuildRows() {
    if (!rowTemplate || !content) return;
    // The template sits inside the list's own content, so left active it would show as an extra
    // row.
    rowTemplate->SetActive(false);
    for (auto& row : LstItemLeadbTemp)
        if (row) engine::Destroy(row->gameObject());
    LstItemLeadbTemp.clear();
    // Reset with the rows, since a leftover value would stop the request for the player's own
    // place at the end.
    Me = nullptr;
    const std::vector<DataItemLeaderBoard>& board = GameSetting::ItemsLeaderB;
    for (size_t i = 0; i < board.size(); ++i) {
        engine::GameObject* copy = engine::Instantiate(rowTemplate.get(), content->transform());
        copy->SetActive(true);
        ItemLeaderboard* row = copy->GetComponent<ItemLeaderboard>();
        if (!row) continue;
        // Rank is the position in the board, so the list has to come sorted with the best first.
        row->rank = static_cast<int>(i) + 1;
        row->score = board[i].score;
        row->user_id = board[i].user_id;
        row->is_claimed = board[i].is_claimed;
        row->UpdateUI();
        if (row->Mine()) {
            Me = engine::Handle<ItemLeaderboard>(row);
            if (row->imgBackground && LstcacheBoder.size() > 1) row->imgBackground->SetSprite(LstcacheBoder[1]);
        }
        // Rows over the limit are hidden but stay in this list, so their profiles are requested
        // too. With max_user at 50, indexes 0 to 50 show and 51 is the first one hidden.
        LstItemLeadbTemp.emplace_back(row);
        // The group's limit plus one row.
        if (static_cast<int>(i) > GameSetting::EventInfo.max_user) copy->SetActive(false);
    }
    isCompleteInitItems = true;
    // An empty board keeps the loading cover up.
    if (BGLoadding) BGLoadding->SetActive(board.empty());
    RequestProfiles();
    // A player below the listed places, or without a score yet, still sees where they stand.
    if (!Me && DataLoginUtils::SyncUserId() > 0) RequestOwnRow();
}

void EventLeaderboard::RequestOwnRow() {
    engine::Handle<EventLeaderboard> self(this);
    APIServerManager::SendPostAPI(APIGetUserLeaderBoard(), [self](const APIResultBase& reply) {
        const auto* mine = dynamic_cast<const APIGetUserRankResult*>(&reply);
        EventLeaderboard* board = self.get();
        // Me is tested again because the rows may have been rebuilt while the request was under
        // way; a listed row takes precedence over this one.
        if (!board || board->Me || !reply.IsSucessRequest() || !mine || !mine->itemLeaderboards) return;
        board->PinOwnRow(*mine->itemLeaderboards);
    });
}

void EventLeaderboard::PinOwnRow(const DataItemLeaderBoard& entry) {
    if (!rowTemplate || !ParentMeClone || !MeTemp) return;
    if (MeClone) engine::Destroy(MeClone->gameObject());
    ParentMeClone->SetActive(true);
    engine::GameObject* copy = engine::Instantiate(rowTemplate.get(), ParentMeClone->transform());
    if (!copy) return;
    copy->SetActive(true);
    ItemLeaderboard* row = copy->GetComponent<ItemLeaderboard>();
    if (!row) return;
    row->user_id = DataLoginUtils::SyncUserId();
    // Negative values become 0. For rank, 0 means unranked: it gets no medal and no gift button,
    // and its number is replaced by a dash after UpdateUI, which would otherwise overwrite the
    // dash.
    row->score = std::max(0, entry.score);
    row->rank = std::max(0, entry.rank);
    row->is_claimed = entry.is_claimed;
    // Set before UpdateUI, which puts the "#" and id into an empty name.
    if (row->txtName) row->txtName->SetText(DataLoginUtils::ShownFullName());
    row->UpdateUI();
    // Unranked until the first score.
    if (row->rank == 0 && row->txtRank) row->txtRank->SetText("-");
    if (row->imgBackground && LstcacheBoder.size() > 2) row->imgBackground->SetSprite(LstcacheBoder[2]);
    copy->transform()->SetPosition(MeTemp->transform()->position());
    // Never in the list, so the list's check never takes it away.
    MeClone = engine::Handle<ItemLeaderboard>(row);
}

// Asks for the listed players in one request, with their ids as a JSON array in a form field, such
// as [12,34]. The reply is matched by user id, so its order does not matter, and players missing
// from it keep their placeholder name.
void EventLeaderboard::RequestProfiles() {
    if (LstItemLeadbTemp.empty()) return;
    nlohmann::json ids = nlohmann::json::array();
    for (const auto& row : LstItemLeadbTemp)
        if (row) ids.push_back(row->user_id);
    APIPlayerRequest request("user_info_get_list");
    request.AddField("user_ids", ids.dump());
    engine::Handle<EventLeaderboard> self(this);
    APIServerManager::SendPostAPI(request, [self](const APIResultBase& reply) {
        const auto* list = dynamic_cast<const APIUserInfoGetListResult*>(&reply);
        EventLeaderboard* board = self.get();
        if (!board || !reply.IsSucessRequest() || !list || !list->memberData) return;
        board->memberData = *list->memberData;
        for (const auto& row : board->LstItemLeadbTemp) {
            if (!row) continue;
            const auto member = board->memberData.find(row->user_id);
            if (member != board->memberData.end()) board->DrawMember(*row, member->second);
            // Comes after DrawMember so that the pinned copy is made from a row that already has
            // its name and avatar. It runs even if the player's profile is missing.
            if (row.get() == board->Me.get()) board->MakeMeClone();
        }
    });
}

void EventLeaderboard::DrawMember(ItemLeaderboard& row, const MemberData& member) {
    if (row.txtName) row.txtName->SetText(member.name);
    row.gameObject()->SetName(member.name);
    if (row.imgAvatar) {
        row.imgAvatar->SetSprite(AvatarSprite(member, row.Mine()));
        row.imgAvatar->gameObject()->SetActive(true);
    }
    if (!row.imgFrame || LstCacheFrame.empty()) return;
    // Frames are numbered from 1: avatar_frame 3 takes index 2, and 0 or less takes the first.
    // With ten frames loaded, 11 gives index 10, which is out of range and falls back to 0.
    int frame = member.avatar_frame < 1 ? 0 : member.avatar_frame - 1;
    if (frame >= static_cast<int>(LstCacheFrame.size())) {
        engine::Log::Warning("user_info_get_list: avatar_frame " + std::to_string(member.avatar_frame) +
                             " of user " + std::to_string(row.user_id) + " is not a frame; the first one is shown");
        frame = 0;
    }
    row.imgFrame->SetSprite(LstCacheFrame[frame]);
}

void EventLeaderboard::MakeMeClone() {
    if (!Me || !ParentMeClone || !MeTemp) return;
    if (MeClone) engine::Destroy(MeClone->gameObject());
    // The copy binds its parts as it wakes, which it only does under an active parent.
    ParentMeClone->SetActive(true);
    engine::GameObject* copy = engine::Instantiate(Me->gameObject(), ParentMeClone->transform());
    ItemLeaderboard* pinned = copy ? copy->GetComponent<ItemLeaderboard>() : nullptr;
    if (!pinned) return;
    // Set by hand because the pinned row's gift button decides on its own copy of these values,
    // not on those of Me.
    pinned->user_id = Me->user_id;
    pinned->score = Me->score;
    pinned->rank = Me->rank;
    pinned->is_claimed = Me->is_claimed;
    copy->transform()->SetPosition(MeTemp->transform()->position());
    copy->SetActive(true);
    MeClone = engine::Handle<ItemLeaderboard>(pinned);
    loadMe = true;
    // Rows made this frame are not placed yet; the first check must see them where they will show.
    if (content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content->rectTransform());
    SetMask();
    // A new profile reply can bring control here again; cancelling first keeps it to one repeating
    // check.
    CancelInvoke("SetMask");
    InvokeRepeating("SetMask", [this] { SetMask(); }, 0.1f, 0.1f);
}

// Switches between the player's row in the list and its pinned copy, so that the copy shows while
// the real row is scrolled out of view. It does nothing until MakeMeClone has set loadMe, which
// leaves a row pinned by PinOwnRow alone.
void EventLeaderboard::SetMask() {
    if (!loadMe || !MeClone) return;
    // Starting from true hides the copy when the viewport or the listed row is gone.
    bool inside = true;
    if (viewport && Me) {
        const engine::Vec3 at = Me->transform()->position();
        // Tests the row's position as a single point, so a row partly cut off at the edge counts
        // as visible while that point is inside.
        inside = viewport->rectTransform()->WorldRect().Contains({at.x, at.y});
    }
    if (inside) {
        MeClone->gameObject()->SetActive(false);
        if (ParentMeClone) ParentMeClone->SetActive(false);
        if (viewport) {
            engine::RectTransform* view = viewport->rectTransform();
            view->SetOffsetMin({view->offsetMin().x, 0.f});
        }
        return;
    }
    if (MeClone->imgBackground && LstcacheBoder.size() > 2) {
        MeClone->imgBackground->SetSprite(LstcacheBoder[2]);
        MeClone->imgBackground->SetNativeSize();
    }
    MeClone->gameObject()->SetActive(true);
    if (ParentMeClone) ParentMeClone->SetActive(true);
}

void EventLeaderboard::ChangeInterractableBtnGift(bool interactable) {
    for (const auto& row : LstItemLeadbTemp)
        if (row && row->btnGift) row->btnGift->interactable = interactable;
}

// The preview is placed at the tapped button's position and does not follow the list, so a drag
// closes it.
void CheckDragHideReview::OnDrag(engine::PointerEventData&) {
    if (ReviewRewardMSB* preview = ReviewRewardMSB::Instance()) preview->Hide();
}

void EventLeaderboard::CountDown() {
    engine::DateTime end;
    const engine::DateTime now = TimeUtils::GetStableServerTime();
    // An unreadable end time keeps the last remaining time and skips the closing below.
    if (GameSetting::TryParseExactFormat(GameSetting::EventInfo.time_to, end)) {
        timeSpanss = end - now;
        // The five minutes after play the results are still being counted.
        if (!(end > now) && end + engine::TimeSpan::FromMinutes(5) > now) {
            Hide();
            return;
        }
    }
    // Reached before the end, or once the five minutes have passed. With play ending at 12:00, an
    // opening at 12:06 stays up for claiming, with the finish text and without the play and
    // tutorial buttons.
    const bool over = static_cast<long long>(timeSpanss.TotalSeconds()) <= 0;
    if (txtTime) {
        txtTime->SetText(CountdownText(timeSpanss));
        txtTime->gameObject()->SetActive(true);
    }
    if (btnPlay) btnPlay->gameObject()->SetActive(!over);
    if (btnTut) btnTut->gameObject()->SetActive(!over);
}

void EventLeaderboard::Play() {
    // Ignores a second tap while the popup is closing, so the level is not started twice.
    if (click) return;
    click = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (ManageLevel* levels = ManageLevel::Instance()) {
        // Zero stands for no level chosen yet. The current level is filled in and the flag set
        // before CheckToShowAuto, which comes after both.
        if (GameSetting::Num_LevelsTmp == 0) {
            GameSetting::Num_LevelsTmp = GameData::OnGetLevel(GameSetting::IDWorldMap);
            levels->isAutoShowLevel = true;
        }
        levels->CheckToShowAuto();
    }
    Hide();
}

void EventLeaderboard::ShowTut() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (ReviewRewardMSB* preview = ReviewRewardMSB::Instance()) preview->Hide();
    if (UIController* ui = UIController::Instance()) ui->InitPopupTutEvent();
}

void EventLeaderboard::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    CancelInvoke("CountDown");
    CancelInvoke("SetMask");
    // Balances the HideNavi sent by Show, so closing has to go through here for the navigation to
    // come back.
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    EventDispatcher::Instance().Dispatch<EventName::CloseEventLevelPlay>();
    if (ReviewRewardMSB* preview = ReviewRewardMSB::Instance()) preview->Hide();
    engine::Destroy(gameObject());
}

void EventLeaderboard::OnDestroy() {
    for (auto* button : {&btnClose, &btnPlay, &btnTut})
        if (*button) (*button)->onClick.RemoveAllListeners();
    // Matches the registration in Awake; left in place, the dispatcher would keep a handler for a
    // popup that no longer exists.
    EventDispatcher::Instance().RemoveListener<EventName::ClickBtnGiftEventLD>(EVENT_HANDLER(ChangeInterractableBtnGift));
    // The next opening waits for a fresh board.
    GameSetting::ItemsLeaderB.clear();
    SceneSingleton::OnDestroy();
}
