/*
 * Turns the arguments of a team socket push into typed results. Each static _Parse goes through
 * Make, which builds the result type and runs its Parse. The overrides call the base Parse first
 * to fill the envelope, then read their payload out of the data text. A payload optional is set
 * only when the whole payload reads, so its presence tells more than the status alone.
 */
#include "social/GameSocketResult.h"

#include "engine/core/JsonParse.h"
#include "engine/platform/Log.h"

namespace {
// Parse returns a reference to the base class, so the object is held here by its own type and
// returned whole; copying from that reference would slice the payload off.
template <class T>
T Make(const nlohmann::json& args) {
    T result;
    result.Parse(args);
    return result;
}
}  // namespace

GameSocketResultBase& GameSocketResultBase::Parse(const nlohmann::json& args) {
    // The emptiness test comes before args[0], which must not be taken on an empty array.
    const nlohmann::json* first = args.is_array() && !args.empty() ? &args[0] : nullptr;
    if (!first || !first->is_object()) {
        engine::Log::Error("GameSocketResultBase : the push's envelope is not a JSON object");
        // parsed_ stays false and data stays empty, so HasData() is false and the overrides stop
        // after the base call.
        return *this;
    }
    const nlohmann::json& o = *first;
    // dump() gives JSON text, not the bare value: the number 0 becomes 0 and counts as success,
    // while the string "0" keeps its quotes and does not.
    if (auto it = o.find("status"); it != o.end()) status = it->dump();
    if (auto it = o.find("data"); it != o.end()) data = it->dump();
    if (auto it = o.find("msg"); it != o.end()) msg = it->dump();
    // From here the dictionary is present but empty, and it stays so unless msg_params reads in
    // full.
    msg_params_dict.emplace();
    if (!data.empty() && data[0] == '{') {
        if (auto it = o.find("msg_params"); it != o.end() && it->is_string()) {
            const nlohmann::json params = engine::ParseJson(it->get<std::string>());
            if (params.is_object()) {
                std::map<std::string, std::string> read;
                // All or nothing: {"a":"x","b":2} stops at b and leaves the dictionary empty,
                // without a log line.
                bool texts = true;
                for (const auto& [k, v] : params.items()) {
                    if (!v.is_string()) {
                        texts = false;
                        break;
                    }
                    read[k] = v.get<std::string>();
                }
                if (texts) msg_params_dict = std::move(read);
            }
        }
    }
    parsed_ = true;
    return *this;
}

GameSocketResultBase& SocketNewMsgResult::Parse(const nlohmann::json& args) {
    GameSocketResultBase::Parse(args);
    if (!HasData()) return *this;
    const nlohmann::json j = engine::ParseJson(data);
    MessageData line;
    if (j.is_object() && MessageData::Read(j, line)) msgData = line;
    else engine::Log::Error("GameSocketResultBase : the line of a push does not read");
    return *this;
}
SocketNewMsgResult SocketNewMsgResult::_Parse(const nlohmann::json& args) { return Make<SocketNewMsgResult>(args); }

GameSocketResultBase& SocketCurrentMsgResult::Parse(const nlohmann::json& args) {
    GameSocketResultBase::Parse(args);
    // No data leaves messageDatas unset, while an empty array sets it to an empty list.
    if (!HasData()) return *this;
    const nlohmann::json j = engine::ParseJson(data);
    std::vector<MessageData> lines;
    bool ok = j.is_array();
    // The first line that fails ends the loop; it is still pushed, but the whole list is then
    // dropped.
    for (size_t i = 0; ok && i < j.size(); ++i) {
        MessageData line;
        ok = MessageData::Read(j[i], line);
        lines.push_back(std::move(line));
    }
    if (ok) messageDatas = std::move(lines);
    else engine::Log::Error("OnTeamGetCurrentMsgResult : the chat history is not an array of lines");
    return *this;
}
SocketCurrentMsgResult SocketCurrentMsgResult::_Parse(const nlohmann::json& args) {
    return Make<SocketCurrentMsgResult>(args);
}

// Parse is inherited from SocketNewMsgResult, so msgData is filled here too.
SocketAcceptRequestResult SocketAcceptRequestResult::_Parse(const nlohmann::json& args) {
    return Make<SocketAcceptRequestResult>(args);
}

// out is written only on success: "[]" gives true and an empty list, "[1, 2.5]" gives false and
// leaves out as it was. The range is checked before the cast, so 3000000000 is refused rather than
// cut down to an int.
bool ReadIntArray(const std::string& text, std::vector<int>& out) {
    const nlohmann::json j = engine::ParseJson(text);
    if (!j.is_array()) return false;
    std::vector<int> read;
    for (const auto& v : j) {
        if (!v.is_number_integer() || v.get<long long>() < INT32_MIN || v.get<long long>() > INT32_MAX) return false;
        read.push_back(static_cast<int>(v.get<long long>()));
    }
    out = std::move(read);
    return true;
}

GameSocketResultBase& SocketRequestRemoveResult::Parse(const nlohmann::json& args) {
    GameSocketResultBase::Parse(args);
    std::vector<int> ids;
    // A payload that does not read is not logged; listRequestRemoved just stays unset.
    if (HasData() && ReadIntArray(data, ids)) listRequestRemoved = std::move(ids);
    return *this;
}
SocketRequestRemoveResult SocketRequestRemoveResult::_Parse(const nlohmann::json& args) {
    return Make<SocketRequestRemoveResult>(args);
}

GameSocketResultBase& SocketTeamRequestResult::Parse(const nlohmann::json& args) {
    GameSocketResultBase::Parse(args);
    if (HasData()) {
        MessageData unused;
        MessageData::Read(engine::ParseJson(data), unused);
    }
    return *this;
}
SocketTeamRequestResult SocketTeamRequestResult::_Parse(const nlohmann::json& args) {
    return Make<SocketTeamRequestResult>(args);
}

// Only the base Parse runs for this type, so the payload stays in data as JSON text.
SocketRequestTimeResult SocketRequestTimeResult::_Parse(const nlohmann::json& args) {
    return Make<SocketRequestTimeResult>(args);
}
