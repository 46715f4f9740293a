#pragma once
// The client of the team socket: the chat's lines, stickers, requests and help go out through it.
// Stand-in: no socket connection yet; every emit is logged and dropped.
#include <string>

class GameSocketManager {
public:
    static void EmitTeamGetCurrentMsg();
    static void EmitGetUserRequestTime();
    static void SendChatMsg(const std::string& msg);
    static void SendStickerMsg(int idsticker, int cateId);
    static void SendRequestHearts();
    static void SendRequestBoost(int boostId);
    static void AcceptRequestHeart(int requestId);
    static void AcceptRequestBoost(int requestId);
    static void EmitSocket(const std::string& eventName, const std::string& args);
};
