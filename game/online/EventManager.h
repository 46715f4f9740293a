#pragma once
// The social hub: login, the choice of progress, logout, team data, the team socket's pushes and the
// refresh of offer prices reach whoever listens, without the raiser knowing its listeners. It is
// apart from the game-wide event bus. Each event is a list of registrations: the same handler may
// be registered more than once and is then called once per registration; removing one takes out
// the most recent equal registration (same owner and, for a member handler, the same method).
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/rows/TeamData.h"
#include "engine/platform/DateTime.h"
#include "online/MessageData.h"

class EventManager {
public:
    using OnBeforeLoginEvent = std::function<void()>;
    using OnAfterLoginEvent = std::function<void(bool result, bool loginCloud)>;
    using OnBeforeChooseDataEvent = std::function<void()>;
    using OnAfterChooseDataEvent = std::function<void()>;
    using OnLogoutEvent = std::function<void()>;
    using OnTeamDataEvent =
        std::function<void(const std::optional<TeamData>& oldData, const std::optional<TeamData>& newData)>;
    using OnGetChatCurrentMsgEvent = std::function<void(const std::vector<MessageData>& datas)>;
    using OnNewMsgRecieveEvent = std::function<void(const MessageData& datas)>;
    using OnAcceptOrRejectEvent = std::function<void(bool accept)>;
    using OnTeamHasRemoveEvent = std::function<void(const std::vector<int>& datas)>;
    using OnAcceptItemResultEvent = std::function<void(const MessageData& datas)>;
    using OnGetRequestTimeEvent = std::function<void(engine::DateTime boostExpriedTime,
                                                     engine::DateTime heartExpriedTime, engine::DateTime serverTime)>;
    using OnTeamEditEvent = std::function<void()>;
    using OnUserChangeProfile = std::function<void()>;
    using RefreshPriceIAP = std::function<void()>;
    // The server answered which of the player's social friends play: their teams by id.
    using OnFriendListEvent = std::function<void(const std::vector<int>& teamIds)>;

    template <class Handler>
    class Event {
    public:
        // A handler bound to its owner by a callable; equal to another of the same owner.
        void Add(const void* owner, Handler handler) { Append(owner, {}, std::move(handler)); }
        void Remove(const void* owner) { RemoveLast(owner, {}); }

        // A member handler; equal to another of the same owner and method.
        template <class T, class Method>
            requires std::is_member_function_pointer_v<Method>
        void Add(T* owner, Method method) {
            Append(owner, KeyOf(method), [owner, method](auto&&... args) { (owner->*method)(args...); });
        }
        template <class T, class Method>
            requires std::is_member_function_pointer_v<Method>
        void Remove(T* owner, Method method) {
            RemoveLast(owner, KeyOf(method));
        }

        bool HasListeners() const { return !handlers_.empty(); }
        size_t Count() const { return handlers_.size(); }

        // Calls the handlers registered when the raise began, in registration order; changes made
        // by a handler take effect from the next raise.
        template <class... Args>
        void Raise(const Args&... args) const {
            if (handlers_.empty()) return;
            const std::vector<Entry> now = handlers_;
            for (const Entry& e : now)
                if (e.handler) e.handler(args...);
        }

    private:
        struct Entry {
            const void* owner;
            std::string key;
            Handler handler;
        };
        template <class Method>
        static std::string KeyOf(Method method) {
            std::string key(sizeof(method), '\0');
            std::memcpy(key.data(), &method, sizeof(method));
            return key;
        }
        void Append(const void* owner, std::string key, Handler handler) {
            std::vector<Entry> next = handlers_;
            next.push_back({owner, std::move(key), std::move(handler)});
            handlers_ = std::move(next);
        }
        void RemoveLast(const void* owner, const std::string& key) {
            for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
                if (it->owner == owner && it->key == key) {
                    std::vector<Entry> next = handlers_;
                    next.erase(next.begin() + (handlers_.rend() - it - 1));
                    handlers_ = std::move(next);
                    return;
                }
            }
        }
        std::vector<Entry> handlers_;
    };

    static inline Event<OnBeforeLoginEvent> onBeforeLoginEvent;
    static inline Event<OnAfterLoginEvent> onAfterLoginEvent;
    static inline Event<OnBeforeChooseDataEvent> onBeforeChooseDataEvent;
    static inline Event<OnAfterChooseDataEvent> onAfterChooseDataEvent;
    static inline Event<OnLogoutEvent> onLogoutEvent;
    static inline Event<OnTeamDataEvent> onTeamDataEvent;
    static inline Event<OnGetChatCurrentMsgEvent> onGetChatCurrentMsgEvent;
    static inline Event<OnNewMsgRecieveEvent> onNewMsgRecieveEvent;
    static inline Event<OnAcceptOrRejectEvent> onAcceptOrRejectEvent;
    static inline Event<OnTeamHasRemoveEvent> onTeamHasRemoveEvent;
    static inline Event<OnAcceptItemResultEvent> onAcceptItemResultEvent;
    static inline Event<OnGetRequestTimeEvent> onGetRequestTimeEvent;
    static inline Event<OnTeamEditEvent> onTeamEditEvent;
    static inline Event<OnUserChangeProfile> onUserChangeProfile;
    static inline Event<RefreshPriceIAP> onRefreshPriceIAPEvent;
    static inline Event<OnFriendListEvent> onFriendListEvent;

    static void RaiseBeforeLoginEvent() { onBeforeLoginEvent.Raise(); }
    static void RaiseAfterLoginEvent(bool result, bool loginCloud) { onAfterLoginEvent.Raise(result, loginCloud); }
    static void RaiseBeforeChooseDataEvent() { onBeforeChooseDataEvent.Raise(); }
    static void RaiseAfterChooseDataEvent() { onAfterChooseDataEvent.Raise(); }
    static void RaiseLogoutEvent() { onLogoutEvent.Raise(); }
    static void RaiseTeamDataEvent(const std::optional<TeamData>& oldData, const std::optional<TeamData>& newData) {
        onTeamDataEvent.Raise(oldData, newData);
    }
    // Refreshes the authors' names and pictures from the game server first; the chat hears the
    // history only once their profiles are in.
    static void RaiseGetChatCurrentMsgEvent(std::vector<MessageData> datas);
    static void RaiseNewMsgRecieveEvent(const MessageData& datas) { onNewMsgRecieveEvent.Raise(datas); }
    static void RaiseAcceptOrRejectEvent(bool accept) { onAcceptOrRejectEvent.Raise(accept); }
    static void RaiseTeamHasRemoveEvent(const std::vector<int>& datas) { onTeamHasRemoveEvent.Raise(datas); }
    static void RaiseAcceptItemEvent(const MessageData& datas) { onAcceptItemResultEvent.Raise(datas); }
    static void RaiseGetTimeRequestEvent(engine::DateTime boostExpriedTime, engine::DateTime heartExpriedTime,
                                         engine::DateTime serverTime) {
        onGetRequestTimeEvent.Raise(boostExpriedTime, heartExpriedTime, serverTime);
    }
    static void RaiseOnTeamEditEvent() { onTeamEditEvent.Raise(); }
    static void RaiseOnUserChangeProfileEvent() { onUserChangeProfile.Raise(); }
    static void RaiseRefreshPriceIAPEvent() { onRefreshPriceIAPEvent.Raise(); }
};
