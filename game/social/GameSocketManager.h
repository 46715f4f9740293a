#pragma once
// The team socket client: one connection to the game server's socket while the player is logged in.
// It announces the player, and once the server accepts that it subscribes to the team pushes and
// joins the topic of the player's team. Every push becomes an event of the social hub; every emit
// carries one JSON text holding its fields.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/events/SingletonPersistent.h"
#include "core/rows/TeamData.h"
#include "engine/net/SocketIo.h"

// The packet encoder of the team socket: event lists as JSON arrays.
class JsonSocketEncoder : public engine::SocketIoEncoder {
public:
    nlohmann::json Decode(const std::string& text) override;
    std::string Encode(const nlohmann::json& list) override;
};

class GameSocketManager : public SingletonPersistent<GameSocketManager> {
public:
    // Engine.IO 4 by default; 3 for a server of the older generation.
    static inline int engineIoVersion = 4;
    // The pushes the client subscribes to after a successful handshake.
    static const char* const kPushEvents[14];

    GameSocketManager() { receivesFrameCalls_ = false; }

    // None before the first InitSocket.
    std::unique_ptr<engine::SocketIo> socialSocket;

    // http(s)://host[:port]/socket.io/ of the game server's base address; empty without a server.
    static std::string SocketUrl();

    void InitSocket();
    void DisconnectSocket();
    void ShutDownAllEvents();
    void CloseSocket();
    void SubscribeSocialEvent();
    void UnsubscribeSocialEvent();
    void NeedJoinOrLeaveTopic();

    void EmitTeamJoinTopic();
    void EmitTeamLeaveTopic();
    void EmitTeamGetCurrentMsg();
    void EmitGetUserRequestTime();
    void SendChatMsg(const std::string& msg);
    void SendStickerMsg(int idsticker, int cateId);
    void SendRequestHearts();
    void SendRequestBoost(int boostId);
    void AcceptRequestHeart(int requestId);
    void AcceptRequestBoost(int requestId);
    // Sends the object as one JSON text; nothing without a connection manager.
    void EmitSocket(const std::string& eventName, const nlohmann::ordered_json& args);

    // The push handlers, by event name; public for the fuzz target and tests that feed pushes in.
    void HandlePush(const std::string& event, const nlohmann::json& args);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBeforeLogin() { DisconnectSocket(); }
    void OnAfterLogin(bool, bool) { InitSocket(); }
    void OnBeforeChooseData();
    void OnAfterChooseData() { InitSocket(); }
    void OnTeamData(const std::optional<TeamData>&, const std::optional<TeamData>&) {
        NeedJoinOrLeaveTopic();
    }
    void OnConnect();
    void OnUserConnectResult(const nlohmann::json& args);
    void OnRequestTime(const nlohmann::json& args);
    static int CurrentTeamId();
};
