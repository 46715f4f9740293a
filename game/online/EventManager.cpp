/*
 * Holds the team chat history back until its authors' profiles have come from the server, then
 * raises it with names and pictures filled in. The authors' ids go out in one request, and its
 * reply handler replaces the shared GameSetting::DicProfile, patches the lines and raises the
 * event. Listeners are checked before the request and again in the reply, since the chat can close
 * in between. When the request fails or the profiles do not read, the history is not raised.
 */
#include "online/EventManager.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "engine/platform/Log.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"

void EventManager::RaiseGetChatCurrentMsgEvent(std::vector<MessageData> datas) {
    if (!onGetChatCurrentMsgEvent.HasListeners()) return;
    std::vector<int> ids;
    // Keeps each author once, in order of first appearance: lines by 7, 9 and 7 ask for 7 and 9.
    for (const MessageData& line : datas)
        if (std::find(ids.begin(), ids.end(), line.user_id) == ids.end()) ids.push_back(line.user_id);
    APIGetDataUser request;
    request.AddField("user_ids", APIGetDataUser::ConvertListIDToJson(ids));
    // The lines move into the reply handler, so `ids` has to be built before this call. The
    // handler is mutable because it patches its own copy.
    APIServerManager::SendPostAPI(
        request,
        [datas = std::move(datas)](const APIResultBase& result) mutable {
            if (!result.IsSucessRequest()) return;
            const auto* reply = dynamic_cast<const APIGetDataUserResult*>(&result);
            // Missing profiles are acceptable only when the reply's data is empty or "{}"; the
            // code then goes on with an empty map.
            if (!reply || !reply->profilesRead || (!reply->profiles && !result.data.empty() && result.data != "{}")) {
                engine::Log::Error("EventManager: the authors' profiles of the chat history do not read");
                return;
            }
            if (!GameSetting::DicProfile) GameSetting::DicProfile.emplace();
            // Replaces the whole map instead of merging, so profiles from an earlier history drop
            // out.
            GameSetting::DicProfile = reply->profiles.value_or(std::map<int, ChangeProfileParam>{});
            for (const auto& [id, profile] : *GameSetting::DicProfile) {
                // An author may have several lines, so the search does not stop at the first
                // match. Lines whose author is not in the reply keep the name and pictures they
                // came with.
                for (MessageData& line : datas) {
                    if (line.user_id != id) continue;
                    line.avatar_id = profile.avatar_id;
                    line.avatar_frame = profile.avatar_frame;
                    line.fullname = profile.fullname;
                    line.avatar_url = profile.avatar_url;
                }
            }
            if (!onGetChatCurrentMsgEvent.HasListeners()) {
                engine::Log::Error("EventManager: the chat history arrived after the chat closed");
                return;
            }
            onGetChatCurrentMsgEvent.Raise(datas);
        },
        [](long, const std::string& error) { engine::Log::Warning("EventManager: fail " + error); });
}
