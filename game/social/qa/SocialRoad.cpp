#include "social/qa/SocialRoad.h"

#include "core/util/QaTools.h"

#if GRILLMOOR_QA_TOOLS

#include <cstdio>
#include <algorithm>
#include <chrono>
#include <thread>
#include <functional>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupBase.h"
#include "data/database/ConnectDBRewards.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Time.h"
#include "engine/net/SocketIo.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "map/ButtonMap.h"
#include "map/UIMapHandle.h"
#include "online/APIServerManager.h"
#include "social/ChatController.h"
#include "social/GameSocketManager.h"
#include "online/MessageData.h"
#include "social/UISocialHandle.h"
#include "social/mail/SocialMail.h"
#include "social/team/TeamScreens.h"

namespace {

// The socket's pushes come in real time while the headless clock runs ahead, so the walk waits by
// the wall clock and lets the frames run at about three times real time meanwhile.
using Clock = std::chrono::steady_clock;

// What a tap at the centre of `object` would press.
engine::GameObject* Hit(engine::GameObject* object) {
    engine::Vec2 at;
    if (!engine::HeadlessDriver::ScreenPointOf(object, at)) return nullptr;
    engine::EventSystem* events = engine::EventSystem::current();
    return events ? events->RaycastUI(at) : nullptr;
}

bool UnderTheFinger(engine::GameObject* object) {
    engine::GameObject* hit = Hit(object);
    return hit && (hit == object || hit->transform()->IsChildOf(object->transform()));
}

struct Walker {
    engine::HeadlessDriver& driver;
    Clock::time_point deadline;
    std::string failure;

    bool Until(const std::function<bool()>& pred, const char* what, double seconds = 20) {
        const Clock::time_point end = std::min(deadline, Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000)));
        driver.RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return pred() || Clock::now() > end;
        }, 1e9);
        if (pred()) return true;
        if (failure.empty()) failure = what;
        return false;
    }
    bool Tap(engine::GameObject* object, const char* what) {
        if (!object || !object->activeInHierarchy()) {
            if (failure.empty()) failure = std::string("no ") + what + " to tap";
            return false;
        }
        // A tap whose point something else takes (a cover, or the object scrolled out of its list's
        // view) would press that instead.
        if (!UnderTheFinger(object)) {
            engine::GameObject* hit = Hit(object);
            if (failure.empty())
                failure = std::string("the ") + what + " is not under the finger (" + (hit ? hit->PathInScene() : "nothing") + " is)";
            return false;
        }
        driver.Tap(object);
        driver.RunFor(0.3);
        return true;
    }
    bool Tap(engine::Component* c, const char* what) { return Tap(c ? c->gameObject() : nullptr, what); }
    // Taps a field, types into it and presses Return.
    bool Enter(engine::InputField* field, const std::string& text, const char* what) {
        if (field && !field->gameObject()->activeInHierarchy()) field = nullptr;
        if (field && field->transform()->localScale().x > 0 && !Tap(field, what)) return false;
        if (!field) {
            failure = std::string("no ") + what;
            return false;
        }
        field->ActivateInputField();
        driver.Type(text);
        driver.PressKey(engine::KeyCode::Return);
        driver.RunFor(0.3);
        return true;
    }
};

bool SocketOpen() {
    GameSocketManager* sockets = GameSocketManager::Instance();
    return sockets && sockets->socialSocket && sockets->socialSocket->State() == engine::SocketIoState::Open;
}

// What the player would have reached by level 22: the map with the teams open, and for a team of
// one's own the gems it costs.
void Prepare() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    if (GameData::OnGetLevel(1) < 23) GameData::OnSetLevelUnlock(1, 23);
    for (const char* flag : { "Tutorial11", "UNLOCKGIFT", "TUTORIAL_NEXT_LEVEL", "TUTORIAL_MINIGAME", "TUTORIAL_NEW_COIN",
                              "TUTORIAL_SOCIAL", "TUTORIAL_ASKHEART", "TUTORIAL_DECORATE" })
        data->SetTutorial(flag, 1);
    ConnectDBRewards::LoadDataCreateTeam();
    if (data->m_DataCurrency().TotalStars() < 3) data->m_DataCurrency().SetTotalStars(3);
    if (GameConstan::GetGem() < GameSetting::_gemCreateTeam + 10)
        GameConstan::AddGem("QA", TYPE_ECONOMY::EARN, "SocialRoad", GameSetting::_gemCreateTeam + 10);
}

// Closes whatever popup covers the map, but the hub.
bool CloseCovers(Walker& w) {
    for (PopupBase* popup : engine::FindObjectsOfType<PopupBase>()) {
        if (!popup->gameObject()->activeInHierarchy() || dynamic_cast<UISocialHandle*>(popup)) continue;
        for (engine::Button* b : popup->gameObject()->GetComponentsInChildren<engine::Button>())
            if (b->gameObject()->name() == "BtnClose" && b->gameObject()->activeInHierarchy()) return w.Tap(b, "close button");
    }
    return false;
}

bool OpenHub(Walker& w) {
    if (!w.Until([] { return DataLoginUtils::SyncUserId() != 0 && SocketOpen(); }, "the login and the team socket", 30))
        return false;
    Prepare();
    if (!UIMapHandle::Instance()) engine::SceneManager::LoadScene(GameConstan::id_map1);
    if (!w.Until([] { UIMapHandle* m = UIMapHandle::Instance(); return m && m->chainRunsDone() > 0 && !m->is_check_show_something; },
                 "the map", 30))
        return false;
    for (int tries = 0; tries < 8 && !UISocialHandle::instance; ++tries) {
        while (CloseCovers(w)) {}
        ButtonMap* buttons = ButtonMap::Instance();
        if (buttons && buttons->btnSocial && buttons->btnSocial->activeInHierarchy()) w.Tap(buttons->btnSocial.get(), "social button");
        w.Until([] { return UISocialHandle::instance.get() != nullptr; }, "the social hub", 1.0);
    }
    w.failure.clear();
    return w.Until([] { return UISocialHandle::instance.get() != nullptr; }, "the social hub", 5);
}

// The lines of the board that match.
int Lines(const std::function<bool(const MessageData&)>& match) {
    ChatController* chat = ChatController::instance();
    if (!chat) return 0;
    int n = 0;
    for (const MessageData& m : chat->messageDatas) n += match(m) ? 1 : 0;
    return n;
}

bool Said(const MessageData& m, const std::string& text) { return m.Is(MESSAGE_TYPE::CHAT) && m.msg == text; }

bool Chat(Walker& w, const std::string& text) {
    ChatController* chat = ChatController::instance();
    if (!chat || !w.Tap(chat->btnChat.get(), "chat button")) return false;
    if (!w.Enter(chat->inputChat.get(), text, "chat field")) return false;
    return w.Until([text] { return Lines([&](const MessageData& m) { return Said(m, text); }) > 0; }, "the chat line's echo");
}

int Create(Walker& w, const std::string& team) {
    UISocialHandle* hub = UISocialHandle::instance.get();
    CreateTeam* create = hub && hub->objTab[0] ? hub->objTab[0]->GetComponentInChildren<CreateTeam>() : nullptr;
    if (!create) return w.failure = "no team-creation tab", 1;
    if (!w.Enter(create->_txtTeamName.get(), team, "team name field")) return 1;
    if (!w.Tap(create->btnCreate.get(), "create button")) return 1;
    if (!w.Until([] { return DataLoginUtils::SyncTeamId() != 0 && ChatController::instance(); }, "the new team's chat", 20)) return 1;
    if (!Chat(w, "hello from " + team)) return 1;
    // The button waits for the server's request times.
    if (!w.Until([] {
            ChatController* c = ChatController::instance();
            engine::GameObject* ask = c ? c->btnAskHeart.get() : nullptr;
            engine::Button* b = ask ? ask->GetComponent<engine::Button>() : nullptr;
            return ask && ask->activeInHierarchy() && (!b || b->interactable);
        }, "the ask-for-lives button"))
        return 1;
    ChatController* chat = ChatController::instance();
    if (!chat || !w.Tap(chat->btnAskHeart.get(), "ask-for-lives button")) return 1;
    if (!w.Until([] { return Lines([](const MessageData& m) { return m.Is(MESSAGE_TYPE::HEART); }) > 0; }, "the ask on the board"))
        return 1;
    std::printf("road create team=%d chat=1 ask=1\n", DataLoginUtils::SyncTeamId());
    return 0;
}

// Drags the board's lines down a little at a time, as a finger does, until `button` is under the
// finger where it shows; false when it does not come into view.
bool BringIntoView(Walker& w, engine::GameObject* button) {
    ChatController* chat = ChatController::instance();
    engine::GameObject* board = chat && chat->scrollMsg ? chat->scrollMsg->gameObject() : nullptr;
    engine::Vec2 centre;
    if (!board || !engine::HeadlessDriver::ScreenPointOf(board, centre)) return false;
    for (int drags = 0; drags < 6; ++drags) {
        w.driver.Drag({centre.x, centre.y + 20}, {centre.x, centre.y - 40}, 0.4f);
        w.driver.RunFor(0.8);  // the list settles
        if (!button->activeInHierarchy()) return false;
        if (UnderTheFinger(button)) return true;
    }
    return false;
}

// Drags the board a finger's length at a time, one way and then the other, until `found` holds.
bool ScrollToOlderLines(Walker& w, const std::function<bool()>& found) {
    ChatController* chat = ChatController::instance();
    engine::GameObject* board = chat && chat->scrollMsg ? chat->scrollMsg->gameObject() : nullptr;
    engine::Vec2 centre;
    if (!board || !engine::HeadlessDriver::ScreenPointOf(board, centre)) return false;
    // The finger stays on the board, however short the window makes it.
    const float reach = std::min(60.f, board->rectTransform()->WorldRect().height * 0.35f);
    for (float way : {1.0f, -1.0f})
        for (int drags = 0; drags < 6; ++drags) {
            w.driver.Drag({centre.x, centre.y - reach * way}, {centre.x, centre.y + reach * way}, 0.4f);
            w.driver.RunFor(0.8);  // the list settles
            if (found()) return true;
        }
    return false;
}

int Join(Walker& w, const std::string& team) {
    UISocialHandle* hub = UISocialHandle::instance.get();
    if (!hub || !w.Tap(hub->btnMenu[2].get(), "join tab")) return 1;
    engine::GameObject* row = nullptr;
    if (!w.Until([&] {
            for (ItemTeamJoin* item : engine::FindObjectsOfType<ItemTeamJoin>())
                if (item->gameObject()->activeInHierarchy() && item->txtTeamName && item->txtTeamName->text() == team) row = item->gameObject();
            return row != nullptr;
        }, "the team among the suggested ones"))
        return 1;
    if (!w.Tap(row, "team row")) return 1;
    if (!w.Until([] { return AboutTeam::Instance.get() && AboutTeam::Instance->btnJoin; }, "the team's screen")) return 1;
    // The team's screen pops in; a tap during the pop may land beside the button.
    w.driver.RunFor(0.8);
    for (int tries = 0; tries < 3 && DataLoginUtils::SyncTeamId() == 0; ++tries) {
        if (AboutTeam* about = AboutTeam::Instance.get(); about && about->btnJoin && about->btnJoin->gameObject()->activeInHierarchy())
            w.Tap(about->btnJoin.get(), "join button");
        w.Until([] { return DataLoginUtils::SyncTeamId() != 0; }, "the join", 5);
    }
    w.failure.clear();
    if (!w.Until([] { return DataLoginUtils::SyncTeamId() != 0 && ChatController::instance(); }, "the joined team's chat")) {
        AboutTeam* about = AboutTeam::Instance.get();
        DataManager* data = DataManager::GetInstance();
        w.failure += " (team " + std::to_string(DataLoginUtils::SyncTeamId()) + ", stars " +
                     std::to_string(data ? data->m_DataCurrency().TotalStars() : -1) + ", team screen " +
                     (about ? "open, needs " + std::to_string(about->_currentTeam.require_star) + " stars" : std::string("closed")) +
                     (engine::GameObject::Find("UITipsSocial") ? ", a tip shows" : "") + ")";
        return 1;
    }
    const std::string greeting = "hello from " + team;
    if (!w.Until([&] { return Lines([&](const MessageData& m) { return Said(m, greeting); }) > 0; }, "the creator's line")) return 1;
    if (!Chat(w, "hello back")) return 1;
    // The ask for lives: its help button on the board. The newer lines push the ask up, out of the
    // board's view, so the player drags the board down until the button shows. New lines can
    // rebuild the board's rows under a tap, so the help counts only once the ask's line says it was
    // accepted.
    auto accepted = [] { return Lines([](const MessageData& m) { return m.Is(MESSAGE_TYPE::HEART) && m.accepted_number > 0; }); };
    const int helped = accepted();
    for (int tries = 0; tries < 5 && accepted() <= helped; ++tries) {
        engine::GameObject* help = nullptr;
        auto found = [&] {
            for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
                if (t->gameObject()->name() == "BtnHelp" && t->gameObject()->activeInHierarchy()) help = t->gameObject();
            return help != nullptr;
        };
        // The board keeps rows only for the lines in view and follows the newest line, so the ask
        // may have no row until the player drags the older lines back into view.
        if (!w.Until(found, "a help button on the ask", 3) && !ScrollToOlderLines(w, found)) return 1;
        w.failure.clear();
        if (!UnderTheFinger(help) && !BringIntoView(w, help)) continue;
        w.Tap(help, "help button");
        w.Until([&] { return accepted() > helped; }, "the help on the board", 5);
    }
    w.failure.clear();
    if (accepted() <= helped) return w.failure = "the help on the board", 1;
    std::printf("road join team=%d read=1 chat=1 helped=1\n", DataLoginUtils::SyncTeamId());
    return 0;
}

int Mail(Walker& w) {
    if (!w.Until([] { return ChatController::instance(); }, "the team's chat")) return 1;
    if (!w.Until([] { return Lines([](const MessageData& m) { return m.Is(MESSAGE_TYPE::CHAT) && m.msg == "hello back"; }) > 0; },
                 "the other member's line"))
        return 1;
    // Room for the life.
    if (GameConstan::GetHeart() >= 5) GameConstan::SetHeart(3);
    const int before = GameConstan::GetHeart();
    if (!w.Tap(ChatController::instance()->btnTabMail.get(), "mail tab")) return 1;
    SocialItemMail* row = nullptr;
    if (!w.Until([&] {
            for (SocialItemMail* item : engine::FindObjectsOfType<SocialItemMail>())
                if (item->gameObject()->activeInHierarchy() && item->idMail != 0) row = item;
            return row != nullptr;
        }, "a life in the mail"))
        return 1;
    if (!w.Tap(row->btnClaim.get(), "claim button")) return 1;
    if (!w.Until([before] { return GameConstan::GetHeart() > before; }, "the life claimed")) return 1;
    std::printf("road mail team=%d read=1 hearts=%d->%d\n", DataLoginUtils::SyncTeamId(), before, GameConstan::GetHeart());
    return 0;
}

}  // namespace

int SocialRoad::Walk(engine::HeadlessDriver& driver, const std::string& role, double timeoutSeconds) {
    Walker w{ driver, Clock::now() + std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000)), {} };
    const size_t colon = role.find(':');
    const std::string kind = role.substr(0, colon);
    const std::string team = colon == std::string::npos ? std::string() : role.substr(colon + 1);
    int rc = 1;
    if (OpenHub(w)) {
        if (kind == "create") rc = Create(w, team);
        else if (kind == "join") rc = Join(w, team);
        else if (kind == "mail") rc = Mail(w);
        else w.failure = "an unknown role " + kind;
    }
    if (rc != 0) std::printf("road %s failed: %s\n", kind.c_str(), w.failure.empty() ? "unknown" : w.failure.c_str());
    return rc;
}

#else

int SocialRoad::Walk(engine::HeadlessDriver&, const std::string&, double) { return 1; }

#endif
