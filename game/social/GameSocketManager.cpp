#include "social/GameSocketManager.h"

#include <nlohmann/json.hpp>

#include "data/store/DataLoginUtils.h"
#include "engine/platform/Log.h"
#include "social/SocialDataManager.h"

namespace {

int TeamId() {
    const TeamData* team = SocialDataManager::GetMyTeamData();
    return team ? team->id : 0;
}

void Emit(const char* event, nlohmann::ordered_json fields) { GameSocketManager::EmitSocket(event, fields.dump()); }

}  // namespace

void GameSocketManager::EmitTeamGetCurrentMsg() { Emit("team_get_current_message", {{"team_id", TeamId()}}); }
void GameSocketManager::EmitGetUserRequestTime() { Emit("team_user_request_time", {{"team_id", TeamId()}}); }

void GameSocketManager::SendChatMsg(const std::string& msg) {
    Emit("team_chat_send_message", {{"team_id", TeamId()},
                                    {"request_type", -1},
                                    {"user_id", DataLoginUtils::SyncUserId()},
                                    {"fullname", DataLoginUtils::SyncFullName()},
                                    {"msg", msg}});
}

void GameSocketManager::SendStickerMsg(int idsticker, int cateId) {
    Emit("team_chat_send_message", {{"team_id", TeamId()},
                                    {"request_type", -1},
                                    {"user_id", DataLoginUtils::SyncUserId()},
                                    {"fullname", DataLoginUtils::SyncFullName()},
                                    {"sticker_id", idsticker},
                                    {"sticker_cate", cateId},
                                    {"msg", std::to_string(idsticker)}});
}

void GameSocketManager::SendRequestHearts() { Emit("team_send_request_heart", {{"team_id", TeamId()}}); }
void GameSocketManager::SendRequestBoost(int boostId) {
    Emit("team_send_request_boost", {{"team_id", TeamId()}, {"boost_id", boostId}});
}
void GameSocketManager::AcceptRequestHeart(int requestId) {
    Emit("team_accept_request_heart", {{"team_id", TeamId()}, {"request_id", requestId}});
}
void GameSocketManager::AcceptRequestBoost(int requestId) {
    Emit("team_accept_request_boost", {{"team_id", TeamId()}, {"request_id", requestId}});
}

void GameSocketManager::EmitSocket(const std::string& eventName, const std::string& args) {
    engine::Log::Info("GameSocketManager: no team socket; dropped " + eventName + " " + args);
}
