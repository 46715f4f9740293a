/*
 * Turns a reply text into the typed result of its command. The static Parse gets an object from
 * APIResultFactory, names it for the log and calls its virtual Parse; a typed override calls the
 * envelope reader here first and then reads its own members. ReadJson is the shared gate for whole
 * replies and for JSON texts held inside them.
 */
#include "online/APIResultBase.h"

#include "engine/core/JsonParse.h"
#include "engine/platform/Log.h"
#include "online/APIResults.h"

namespace {

// Deepest nesting of arrays and objects, stopping once past `limit`; strings are skipped.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets after it are not counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') {
            if (++depth > deepest) deepest = depth;
            // Stops one level past the limit: with a limit of 32 the answer is 33 at most, however
            // deep the text goes.
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

bool BeginsWithBrace(const std::string& text) {
    const auto at = text.find_first_not_of(" \t\r\n");
    return at != std::string::npos && text[at] == '{';
}

// A status sent as the number 0 and one sent as "0" both become "0", which is what IsSucessRequest
// compares with.
std::string AsText(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

nlohmann::json APIResultBase::ReadJson(std::string_view text, std::string_view source) {
    if (text.size() > MaxReplyBytes) {
        engine::Log::Error(std::string(source) + ": reply of " + std::to_string(text.size()) + " bytes refused");
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    // Depth is counted on the raw text, so a reply with 33 nested arrays is refused before the
    // parser sees it.
    if (NestingDepth(text, MaxReplyDepth) > MaxReplyDepth) {
        engine::Log::Error(std::string(source) + ": reply nested deeper than " + std::to_string(MaxReplyDepth) + " refused");
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    nlohmann::json parsed = engine::ParseJson(text);
    if (parsed.is_discarded()) engine::Log::Error(std::string(source) + ": reply is not JSON");
    return parsed;
}

void APIResultBase::Parse(const std::string& json) {
    const nlohmann::json reply = ReadJson(json, source_);
    if (reply.is_discarded()) return;
    if (!reply.is_object()) {
        engine::Log::Error(source_ + ": reply is not a JSON object");
        return;
    }
    if (auto it = reply.find("status"); it != reply.end()) {
        if (it->is_string() || it->is_number()) status = AsText(*it);
        else engine::Log::Error(source_ + ": \"status\" is neither text nor a number");
    }
    if (auto it = reply.find("data"); it != reply.end()) {
        // A null "data" also ends here, and then "msg" and "msg_params" are not read; a missing
        // "data" does not stop them.
        if (!it->is_object() && !it->is_array()) {
            engine::Log::Error(source_ + ": \"data\" is neither an object nor an array");
            return;
        }
        data = it->dump();
        if (it->is_object()) dataResponse = *it;
        else dataJArray = *it;
    }
    if (auto it = reply.find("msg"); it != reply.end() && !it->is_null()) msg = AsText(*it);
    if (auto it = reply.find("msg_params"); it != reply.end() && !it->is_null()) {
        msg_params = AsText(*it);
        // The parameters are split into the dictionary only when "data" was an object; otherwise
        // just their text is kept.
        if (BeginsWithBrace(data)) {
            const nlohmann::json params = ReadJson(msg_params, source_ + " msg_params");
            if (params.is_discarded() || !params.is_object()) {
                engine::Log::Error("APIResultBase Parse " + source_ + ": msg_params is not an object of texts");
                return;
            }
            // Filled locally, so one member that is not text leaves msg_params_dict unset instead
            // of half filled.
            std::map<std::string, std::string> dict;
            for (const auto& [key, value] : params.items()) {
                if (!value.is_string()) {
                    engine::Log::Error("APIResultBase Parse " + source_ + ": msg_params member " + key + " is not text");
                    return;
                }
                dict[key] = value.get<std::string>();
            }
            msg_params_dict = std::move(dict);
        }
    }
}

std::unique_ptr<APIResultBase> APIResultBase::Parse(const std::string& json, const std::string& protocol) {
    std::unique_ptr<APIResultBase> result = APIResultFactory::Make(protocol);
    // Set before Parse runs, because the log lines of the envelope and of the typed reader begin
    // with it.
    result->source_ = protocol.empty() ? std::string("reply") : protocol;
    result->Parse(json);
    return result;
}
