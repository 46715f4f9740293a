/*
 * Reads app requests into gift or ask tables, sends new ones and turns an accepted gift into a
 * heart. ToJson writes the data text that ReadRequests later parses to tell the kinds apart.
 * AcceptGift and SendRequest answer through callbacks from the social platform. A set of request
 * ids, kept for the run and emptied on an engine reset, stops a request from paying twice.
 */
#include "social/friends/FriendLives.h"

#include <set>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/core/JsonParse.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/services/SocialPlatform.h"
#include "features/ManagerHeart.h"

using nlohmann::json;

std::string FBAppRequestInfo::ToJson() const {
    // The ordered type keeps the keys as written, type before userId; plain json would sort them
    // by name.
    nlohmann::ordered_json j;
    j["type"] = type;
    j["userId"] = userId;
    return j.dump();
}

namespace FriendLives {

namespace {

// The gifts paid in this run; a fresh engine has paid none.
std::set<std::string>& Credited() {
    static std::set<std::string> ids;
    // A static initializer runs once, so the reset listener is added on the first call and not
    // again.
    static const bool forgetOnReset = (engine::Engine::AddResetListener([] { ids.clear(); }), true);
    (void)forgetOnReset;
    return ids;
}

// Empty pieces are dropped: "a,,b" gives a and b, and an empty text gives an empty list.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace

std::map<std::string, RequetsInfo> ReadRequests(const std::string& rawAnswer, const std::string& type,
                                                const std::string& message, const std::string& btnName) {
    std::map<std::string, RequetsInfo> found;
    const json answer = engine::ParseJson(rawAnswer);
    // An answer of another shape gives an empty map, the same as an answer without requests.
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array()) return found;
    for (const json& entry : answer["data"]) {
        if (!entry.is_object() || !entry.contains("data") || !entry["data"].is_string() || !entry.contains("from") ||
            !entry["from"].is_object() || !entry.contains("id") || !entry["id"].is_string()) {
            engine::Log::Warning("FriendLives: an app request without its data or sender ends the reading");
            break;
        }
        // The data field is a string that itself holds JSON, as ToJson made it, so it needs a
        // second parse.
        const json data = engine::ParseJson(entry["data"].get<std::string>());
        if (!data.is_object()) {
            engine::Log::Warning("FriendLives: app request " + entry["id"].get<std::string>() + " has a data text that is not JSON");
            break;
        }
        // A request of the other kind is skipped and the walk goes on, unlike an unreadable entry,
        // which ends it.
        if (data.value("type", std::string()) != type) continue;
        RequetsInfo info;
        info.title = entry["from"].value("name", std::string());
        info.id = entry["from"].value("id", std::string());
        info.message = message;
        info.btnName = btnName;
        info.requetID = entry["id"].get<std::string>();
        // Keyed by request id, so an id that appears twice keeps its later entry.
        found[info.requetID] = info;
    }
    return found;
}

int HeartsHeld() { return GameConstan::GetHeart(); }

int MaxHearts() {
    DataManager* data = DataManager::GetInstance();
    // Before the data manager exists, the constant stands in for the player's own maximum.
    return data ? data->m_DataCurrency().PlayerMaxHeart() : GameConstan::maxHeart;
}

bool WasCredited(const std::string& requestId) { return Credited().contains(requestId); }

// The heart is paid in the platform's callback and not here, so HeartsHeld does not count gifts
// still waiting for their answer.
void AcceptGift(const std::string& requestId, std::function<void(bool)> done) {
    engine::SocialPlatform::GraphDelete("/" + requestId, [requestId, done = std::move(done)](const engine::SocialGraphResult& r) {
        // An answer without "success" counts as not deleted, even when it carries no error.
        const bool deleted = r.error.empty() && r.dictionary.is_object() && r.dictionary.value("success", false);
        if (!deleted) {
            engine::Log::Info("fail: the gift " + requestId + " was not deleted (" + r.error + "); no heart");
        } else if (Credited().insert(requestId).second) {
            GameConstan::AddHeart(1, false);  // stops at the maximum
            if (ManagerHeart* hearts = ManagerHeart::Instance()) hearts->PlusHeart();
        }
        // A request deleted but already paid still reports true, so the caller can clear its row.
        if (done) done(deleted);
    });
}

void SendRequest(const std::string& type, const std::string& title, const std::vector<std::string>& to,
                 std::function<void(const std::optional<std::vector<std::string>>&)> done) {
    const FBAppRequestInfo info{ type, DataLoginUtils::SyncUserName() };
    engine::SocialPlatform::AppRequestWithData(
        "Grillmoor", to, info.ToJson(), title, [done = std::move(done)](const engine::SocialGraphResult& r) {
            // Stays without a value on an error or when "to" is not a string. An empty "to" text
            // gives an empty list instead.
            std::optional<std::vector<std::string>> reached;
            if (r.error.empty() && r.dictionary.is_object() && r.dictionary.contains("to") && r.dictionary["to"].is_string())
                reached = SplitCommas(r.dictionary["to"].get<std::string>());
            else
                engine::Log::Info("FriendLives: the app request was not sent " + r.error);
            if (done) done(reached);
        });
}

}  // namespace FriendLives
