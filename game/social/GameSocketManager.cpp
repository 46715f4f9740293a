/*
 * Keeps the team's socket connection and translates between its JSON messages and the game's
 * events. InitSocket builds and opens the socket; on connect the player is introduced with
 * user_connect_socket, and only a successful answer subscribes the team events and joins or leaves
 * team topics. From then on HandlePush parses what arrives and raises the matching EventManager
 * event, so the screens don't deal with the socket. In the other direction the Send, Accept and
 * Emit methods build an object and pass it to EmitSocket, which drops it when no socket exists.
 */
#include "social/GameSocketManager.h"

#include "core/rows/TeamData.h"
#include "core/state/GameSetting.h"
#include "core/util/DateTimeUtils.h"
#include "data/store/DataLoginUtils.h"
#include "engine/core/JsonParse.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Log.h"
#include "online/APIConstants.h"
#include "online/EventManager.h"
#include "social/GameSocketResult.h"
#include "social/SocialDataManager.h"

using nlohmann::json;
using nlohmann::ordered_json;

// The events subscribed after the handshake. A name added here also needs a branch in HandlePush,
// or its messages are received and ignored, as the join and leave topic results are. The
// handshake's own answer is not in the list, because it must be heard before these are subscribed.
// The array's size is fixed in its type and has to follow the number of names.
const char* const GameSocketManager::kPushEvents[14] = {
    "team_accept_request_heart_result", "team_accept_request_boost_result", "team_send_request_heart_result",
    "team_send_request_boost_result",   "team_join_topic_result",           "team_leave_topic_result",
    "team_chat_send_message_result",    "team_get_current_message_result",  "team_has_request_change_result",
    "team_accept_request_join_result",  "team_reject_request_join_result",  "team_has_request_remove_result",
    "team_user_request_time_result",    "team_edit_result",
};

json JsonSocketEncoder::Decode(const std::string& text) {
    json j = engine::ParseJson(text);
    // Which message came and how long it was, never what it says: messages carry players' names and ids.
    const std::string event = j.is_array() && !j.empty() && j[0].is_string() ? j[0].get<std::string>() : "(unreadable)";
    // The name comes from the server, so the log takes at most 64 characters of it.
    engine::DebugLog::Write("GameSocketManager: socket message " + event.substr(0, 64) + " of " + std::to_string(text.size()) +
                       " bytes");
    // Socket messages are lists with the event name first; anything else is returned as a
    // discarded value, which is_array and is_object both deny.
    return j.is_array() ? j : json(json::value_t::discarded);
}

std::string JsonSocketEncoder::Encode(const json& list) { return list.dump(); }

// Keeps the scheme and host of the API's base address and puts the socket's path in place of the
// old one. The search starts 3 characters after the scheme, past "://", so those slashes are not
// taken for the path. A base without a path gives npos, and substr then keeps all of it. A base
// without a scheme gives an empty text, on which InitSocket opens nothing.
std::string GameSocketManager::SocketUrl() {
    const std::string& base = GameSetting::SERVER_API_BASE_URL;
    const auto scheme = base.find("://");
    if (scheme == std::string::npos) return {};
    const auto path = base.find('/', scheme + 3);
    return base.substr(0, path) + APIConstants::API_SOCKET_URL;
}

void GameSocketManager::Awake() {
    SingletonPersistent::Awake();
    // A second copy of this component must not register, or each event would be handled twice.
    if (Instance() != this) return;
    EventManager::onBeforeLoginEvent.Add(this, &GameSocketManager::OnBeforeLogin);
    EventManager::onAfterLoginEvent.Add(this, &GameSocketManager::OnAfterLogin);
    EventManager::onBeforeChooseDataEvent.Add(this, &GameSocketManager::OnBeforeChooseData);
    EventManager::onAfterChooseDataEvent.Add(this, &GameSocketManager::OnAfterChooseData);
    EventManager::onTeamDataEvent.Add(this, &GameSocketManager::OnTeamData);
}

void GameSocketManager::OnDestroy() {
    // Only the registered instance has handlers to remove and a socket to close. The check stands
    // before the base's OnDestroy, while Instance() can still be compared with this.
    if (Instance() == this) {
        EventManager::onBeforeLoginEvent.Remove(this, &GameSocketManager::OnBeforeLogin);
        EventManager::onAfterLoginEvent.Remove(this, &GameSocketManager::OnAfterLogin);
        EventManager::onBeforeChooseDataEvent.Remove(this, &GameSocketManager::OnBeforeChooseData);
        EventManager::onAfterChooseDataEvent.Remove(this, &GameSocketManager::OnAfterChooseData);
        EventManager::onTeamDataEvent.Remove(this, &GameSocketManager::OnTeamData);
        CloseSocket();
    }
    SingletonPersistent::OnDestroy();
}

void GameSocketManager::InitSocket() {
    // The old socket is closed and released before the address is checked, so with no server set
    // socialSocket stays null and later emits do nothing.
    CloseSocket();
    socialSocket.reset();
    // Set before the socket is constructed, so the new socket can use this encoder from the start.
    engine::SocketIo::SetDefaultEncoder(std::make_shared<JsonSocketEncoder>());
    const std::string url = SocketUrl();
    if (url.empty()) {
        engine::Log::Warning("GameSocketManager: no game server is set; the team socket stays closed");
        return;
    }
    engine::SocketIoOptions options;
    options.url = url;
    options.engineIoVersion = engineIoVersion;
    // The socket must not connect on its own: Open is called at the end, once the handlers are in
    // place, so the first connect is not missed.
    options.autoConnect = false;
    options.reconnection = true;
    // The largest 32-bit signed number, so in practice the socket does not stop trying.
    options.reconnectionAttempts = 2147483647;
    // A server with no team socket is asked again only as often as a refused push is.
    options.reconnectionDelay = APIConstants::RetryDelay(0);
    options.reconnectionDelayMax = APIConstants::RetryDelay(static_cast<int>(APIConstants::DEFAULT_TIME_RETRY.size()));
    options.reconnectionDelayFor = [](int failed) { return static_cast<double>(APIConstants::RetryDelay(failed)); };
    options.randomizationFactor = 0.5;
    options.timeout = 20.0;
    socialSocket = std::make_unique<engine::SocketIo>(options);
    // The handlers capture this bare, so the socket must be closed before the object goes, which
    // OnDestroy does.
    socialSocket->On("connect", [this](const json&) { OnConnect(); });
    socialSocket->On("user_connect_socket_result", [this](const json& args) { HandlePush("user_connect_socket_result", args); });
    socialSocket->On("reconnect", [](const json&) {});
    socialSocket->On("reconnecting", [](const json&) { engine::DebugLog::Write("GameSocketManager: reconnecting"); });
    socialSocket->On("reconnect_attempt", [](const json&) { engine::DebugLog::Write("GameSocketManager: reconnect attempt"); });
    socialSocket->On("reconnect_failed", [](const json&) { engine::Log::Warning("GameSocketManager: reconnecting failed"); });
    socialSocket->Open();
}

void GameSocketManager::CloseSocket() {
    if (socialSocket) socialSocket->Close();
}

void GameSocketManager::ShutDownAllEvents() {
    if (socialSocket) socialSocket->OffAll();
}

// The farewell message is emitted first and the handlers are removed after it. The socket object
// itself remains; InitSocket is what builds one with its handlers registered again.
void GameSocketManager::OnBeforeChooseData() {
    DisconnectSocket();
    ShutDownAllEvents();
}

// First half of the handshake: tells the server which player, device and client this connection
// belongs to. The team events are not subscribed until the answer reaches OnUserConnectResult.
void GameSocketManager::OnConnect() {
    ordered_json a;
    a["login_type"] = DataLoginUtils::SyncLoginType();
    a["username"] = DataLoginUtils::GetUserName();
    a["user_id"] = DataLoginUtils::SyncUserId();
    a["device_id"] = DataLoginUtils::GetDeviceID();
    a["client_type"] = engine::Application::platform();
    a["client_version"] = engine::Application::version();
    EmitSocket("user_connect_socket", a);
}

void GameSocketManager::OnUserConnectResult(const json& args) {
    GameSocketResultBase result;
    result.Parse(args);
    if (!result.IsSuccess()) return;
    // The server answers for the player it was told of; an answer for someone else is not ours.
    const json data = engine::ParseJson(result.data);
    // An answer that carries no user_id is accepted. The comparison is between JSON values, so an
    // id sent as text would not equal the number and the answer would be ignored.
    if (data.is_object() && data.contains("user_id") && data["user_id"] != DataLoginUtils::SyncUserId()) {
        engine::Log::Warning("GameSocketManager: the handshake answer names another player; ignored");
        return;
    }
    SubscribeSocialEvent();
}

void GameSocketManager::UnsubscribeSocialEvent() {
    if (!socialSocket) return;
    for (const char* event : kPushEvents) socialSocket->Off(event);
}

// Runs after each successful handshake, so also when a new connection repeats it. The old handlers
// are removed first; otherwise a push could be handled once for each handshake made.
void GameSocketManager::SubscribeSocialEvent() {
    if (!socialSocket) return;
    UnsubscribeSocialEvent();
    for (const char* event : kPushEvents)
        socialSocket->On(event, [this, name = std::string(event)](const json& args) { HandlePush(name, args); });
    socialSocket->Open();
    NeedJoinOrLeaveTopic();
}

// Brings the server's topics in line with the player's team. If the team changed from 7 to 9 and
// both have join_status 0, it joins 9 and leaves 7. If both are 7 it only joins, since leaving
// would cut off the current team. With a previous team and no current one it only leaves.
void GameSocketManager::NeedJoinOrLeaveTopic() {
    SocialDataManager* owner = SocialDataManager::Instance();
    if (!owner) return;
    const std::optional<TeamData>& current = owner->teamData();
    const std::optional<TeamData>& previous = owner->prevTeamData;
    if (current && current->join_status == 0) EmitTeamJoinTopic();
    if (previous && previous->join_status == 0 && (!current || previous->id != current->id)) EmitTeamLeaveTopic();
}

// Gives 0 when there is no team data. The result is a pointer to an optional, so both the pointer
// and the value are checked.
int GameSocketManager::CurrentTeamId() {
    const std::optional<TeamData>* team = SocialDataManager::GetMyTeamData();
    return team && *team ? (*team)->id : 0;
}

void GameSocketManager::EmitSocket(const std::string& eventName, const ordered_json& args) {
    if (!socialSocket) return;
    // The server gets one argument, a text holding the JSON, and not a nested object: team 7 goes
    // out as a list with the single string {"team_id":7}. The ordered object keeps the fields in
    // the order they were set.
    socialSocket->Emit(eventName, json::array({args.dump()}));
}

// Only tells the server that the player is leaving; the connection itself is closed by
// CloseSocket. Nothing is sent when the data manager exists but holds no team.
void GameSocketManager::DisconnectSocket() {
    SocialDataManager* owner = SocialDataManager::Instance();
    if (owner && !owner->teamData()) return;
    ordered_json a;
    a["login_type"] = DataLoginUtils::SyncLoginType();
    a["username"] = DataLoginUtils::GetUserName();
    a["user_id"] = DataLoginUtils::SyncUserId();
    a["device_id"] = DataLoginUtils::GetDeviceID();
    EmitSocket("user_disconnect_socket", a);
}

void GameSocketManager::EmitTeamJoinTopic() { EmitSocket("team_join_topic", ordered_json{{"team_id", CurrentTeamId()}}); }

// Uses prevTeamData and not CurrentTeamId, because by now the current team may already be the new
// one.
void GameSocketManager::EmitTeamLeaveTopic() {
    SocialDataManager* owner = SocialDataManager::Instance();
    const int id = owner && owner->prevTeamData ? owner->prevTeamData->id : 0;
    EmitSocket("team_leave_topic", ordered_json{{"team_id", id}});
}

void GameSocketManager::EmitTeamGetCurrentMsg() {
    EmitSocket("team_get_current_message", ordered_json{{"team_id", CurrentTeamId()}});
}

void GameSocketManager::EmitGetUserRequestTime() {
    EmitSocket("team_user_request_time", ordered_json{{"team_id", CurrentTeamId()}});
}

void GameSocketManager::SendChatMsg(const std::string& msg) {
    ordered_json a;
    a["team_id"] = CurrentTeamId();
    a["request_type"] = -1;
    a["user_id"] = DataLoginUtils::SyncUserId();
    a["fullname"] = DataLoginUtils::SyncFullName();
    a["msg"] = msg;
    EmitSocket("team_chat_send_message", a);
}

// Travels as the same event as a chat text, with two sticker fields added. The id goes out twice,
// as the number sticker_id and as the text msg.
void GameSocketManager::SendStickerMsg(int idsticker, int cateId) {
    ordered_json a;
    a["team_id"] = CurrentTeamId();
    a["request_type"] = -1;
    a["user_id"] = DataLoginUtils::SyncUserId();
    a["fullname"] = DataLoginUtils::SyncFullName();
    a["sticker_id"] = idsticker;
    a["sticker_cate"] = cateId;
    a["msg"] = std::to_string(idsticker);
    EmitSocket("team_chat_send_message", a);
}

void GameSocketManager::SendRequestHearts() {
    EmitSocket("team_send_request_heart", ordered_json{{"team_id", CurrentTeamId()}});
}

void GameSocketManager::SendRequestBoost(int boostId) {
    ordered_json a;
    a["team_id"] = CurrentTeamId();
    a["boost_id"] = boostId;
    EmitSocket("team_send_request_boost", a);
}

void GameSocketManager::AcceptRequestHeart(int requestId) {
    ordered_json a;
    a["team_id"] = CurrentTeamId();
    a["request_id"] = requestId;
    EmitSocket("team_accept_request_heart", a);
}

void GameSocketManager::AcceptRequestBoost(int requestId) {
    ordered_json a;
    a["team_id"] = CurrentTeamId();
    a["request_id"] = requestId;
    EmitSocket("team_accept_request_boost", a);
}

// The single entry for all pushes, the handshake's answer included. The payload is the first
// argument, so a push without one ends here and the branches may rely on args[0].
void GameSocketManager::HandlePush(const std::string& event, const json& args) {
    if (!args.is_array() || args.empty()) return;  // a push without an argument
    if (event == "user_connect_socket_result") {
        OnUserConnectResult(args);
    } else if (event == "team_accept_request_heart_result" || event == "team_accept_request_boost_result") {
        SocketNewMsgResult r = SocketNewMsgResult::_Parse(args);
        if (!r.msgData) return;
        // A refused help is still passed on, marked with msg_error, so that listeners learn of the
        // failure. Without a message there is nothing to mark and the push is dropped.
        if (!r.IsSuccess()) r.msgData->msg_error = 1;
        EventManager::RaiseAcceptItemEvent(*r.msgData);
    } else if (event == "team_send_request_heart_result" || event == "team_send_request_boost_result") {
        // The result itself is not read. The request times are asked for anew, and they come back
        // as team_user_request_time_result, handled in OnRequestTime.
        EmitGetUserRequestTime();
    } else if (event == "team_chat_send_message_result") {
        SocketNewMsgResult r = SocketNewMsgResult::_Parse(args);
        if (r.IsSuccess() && r.msgData) EventManager::RaiseNewMsgRecieveEvent(*r.msgData);
    } else if (event == "team_get_current_message_result") {
        SocketCurrentMsgResult r = SocketCurrentMsgResult::_Parse(args);
        if (r.IsSuccess() && r.messageDatas) EventManager::RaiseGetChatCurrentMsgEvent(*r.messageDatas);
    } else if (event == "team_has_request_change_result") {
        // Raised whatever the status: the server pushes the changed line to every member.
        SocketNewMsgResult r = SocketNewMsgResult::_Parse(args);
        // Goes out through the same event as a new chat message, so a listener has to expect lines
        // it already shows.
        if (r.msgData) EventManager::RaiseNewMsgRecieveEvent(*r.msgData);
    } else if (event == "team_accept_request_join_result") {
        EventManager::RaiseAcceptOrRejectEvent(true);
    } else if (event == "team_reject_request_join_result") {
        EventManager::RaiseAcceptOrRejectEvent(false);
    } else if (event == "team_has_request_remove_result") {
        GameSocketResultBase r;
        r.Parse(args);
        if (!r.HasData()) return;
        std::vector<int> ids;
        // A list that can't be read is dropped whole, so listeners don't remove lines on the
        // strength of part of it.
        if (!ReadIntArray(r.data, ids)) {
            engine::Log::Warning("GameSocketManager: the removed requests are not a list of ids; ignored");
            return;
        }
        EventManager::RaiseTeamHasRemoveEvent(ids);
    } else if (event == "team_user_request_time_result") {
        OnRequestTime(args);
    } else if (event == "team_edit_result") {
        // An edit of another team than the player's is not ours to reload.
        const json& first = args[0];
        // Each step is tested before the next is read, so a payload of another shape does not
        // throw. The push is ignored only when it names a different team; one without a team_id
        // still raises the event.
        if (first.is_object() && first.contains("data") && first["data"].is_object() &&
            first["data"].contains("team_id") && first["data"]["team_id"] != CurrentTeamId()) {
            engine::Log::Warning("GameSocketManager: a team edit push names another team; ignored");
            return;
        }
        EventManager::RaiseOnTeamEditEvent();
    }
}

void GameSocketManager::OnRequestTime(const json& args) {
    GameSocketResultBase r;
    r.Parse(args);
    if (!r.HasData()) return;
    const json data = engine::ParseJson(r.data);
    if (!data.is_object() || !data.contains("data")) return;
    json inner = data["data"];
    // The times may arrive as an object or as a text that holds one, so a text is parsed once more
    // before the check below.
    if (inner.is_string()) inner = engine::ParseJson(inner.get<std::string>());
    if (!inner.is_object()) {
        engine::Log::Warning("GameSocketManager: the request times are not an object; ignored");
        return;
    }
    // The fallback serves for a key that is missing, empty or not a text. A text that is present
    // is parsed instead, starting from MinValue, and does not fall back even if parsing fails.
    auto read = [&inner](const char* key, engine::DateTime fallback) {
        auto it = inner.find(key);
        if (it == inner.end() || !it->is_string() || it->get<std::string>().empty()) return fallback;
        engine::DateTime t = engine::DateTime::MinValue;
        DateTimeUtils::TryParseExact(it->get<std::string>(), t);
        return t;
    };
    // Read first, because it is the fallback for the other two. If the answer holds only
    // time_server, boost and heart equal it, so a listener that subtracts finds no time left to
    // wait. Without time_server the device's UTC time takes its place.
    const engine::DateTime server = read("time_server", engine::Clock::UtcNow());
    const engine::DateTime boost = read("boost", server);
    const engine::DateTime heart = read("heart", server);
    EventManager::RaiseGetTimeRequestEvent(boost, heart, server);
}
