#pragma once
// The reply envelope every game-server reply is read into: {"status", "data", "msg", "msg_params"},
// each member optional, and the dispatch that reads a reply text into the typed result of its
// command. A reply is outside input: anything malformed is logged and leaves the members as they were.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

struct APIResultBase {
    virtual ~APIResultBase() = default;

    std::string status;
    std::string msg;
    std::string data;  // the JSON text of "data"
    std::string msg_params;
    std::optional<nlohmann::json> dataResponse;  // "data" when it is an object
    std::optional<nlohmann::json> dataJArray;    // "data" when it is an array
    std::optional<std::map<std::string, std::string>> msg_params_dict;

    // Reads the envelope; a typed result reads its own members after it.
    virtual void Parse(const std::string& json);
    bool IsSucessRequest() const { return !status.empty() && status == "0"; }
    // False when the reply was unusable in a way its command hands to no callback.
    virtual bool ReachesCallback() const { return true; }

    // The typed result of the command, its Parse already run.
    static std::unique_ptr<APIResultBase> Parse(const std::string& json, const std::string& protocol);

    // Replies longer than this or nested deeper are refused before they are read.
    static constexpr std::size_t MaxReplyBytes = 16u << 20;
    static constexpr int MaxReplyDepth = 32;
    // Parses a reply text (or a JSON text inside one) within those limits; discarded when it is
    // not JSON or breaks a limit, with one log line naming `source`.
    static nlohmann::json ReadJson(std::string_view text, std::string_view source);

protected:
    // The command this result answers, for log lines.
    std::string source_ = "reply";
    friend struct APIResultFactory;
};
