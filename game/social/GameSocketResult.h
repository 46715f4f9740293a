#pragma once
// The envelope of a team socket push and the payloads read from it. Every push carries, as its first
// argument, a JSON object {status, data, msg, msg_params}; a JSON text holding an object is not one.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "online/MessageData.h"

class GameSocketResultBase {
public:
    virtual ~GameSocketResultBase() = default;

    std::string status;  // the compact JSON text of the value: success is exactly 0
    std::string data;    // "{}" and empty mean no data
    std::string msg;
    std::optional<nlohmann::json> datas;  // nothing fills it
    std::optional<std::map<std::string, std::string>> msg_params_dict;

    // Fills the envelope from the push's arguments; a first argument that is not an object is logged.
    virtual GameSocketResultBase& Parse(const nlohmann::json& args);
    bool IsSuccess() const { return !status.empty() && status == "0"; }
    bool HasData() const { return !data.empty() && data != "{}"; }
    bool parsed() const { return parsed_; }

protected:
    bool parsed_ = false;
};

// One line: help results, the chat-send result and the request-change push.
class SocketNewMsgResult : public GameSocketResultBase {
public:
    std::optional<MessageData> msgData;
    GameSocketResultBase& Parse(const nlohmann::json& args) override;
    static SocketNewMsgResult _Parse(const nlohmann::json& args);
};

// The chat history: data is an array of lines.
class SocketCurrentMsgResult : public GameSocketResultBase {
public:
    std::optional<std::vector<MessageData>> messageDatas;
    GameSocketResultBase& Parse(const nlohmann::json& args) override;
    static SocketCurrentMsgResult _Parse(const nlohmann::json& args);
};

class SocketAcceptRequestResult : public SocketNewMsgResult {
public:
    static SocketAcceptRequestResult _Parse(const nlohmann::json& args);
};

class SocketRequestRemoveResult : public GameSocketResultBase {
public:
    std::optional<std::vector<int>> listRequestRemoved;
    GameSocketResultBase& Parse(const nlohmann::json& args) override;
    static SocketRequestRemoveResult _Parse(const nlohmann::json& args);
};

class SocketTeamRequestResult : public GameSocketResultBase {
public:
    GameSocketResultBase& Parse(const nlohmann::json& args) override;
    static SocketTeamRequestResult _Parse(const nlohmann::json& args);
};

class SocketRequestTimeResult : public GameSocketResultBase {
public:
    static SocketRequestTimeResult _Parse(const nlohmann::json& args);
};

// Reads a JSON array of whole numbers; false when it is not one.
bool ReadIntArray(const std::string& text, std::vector<int>& out);
