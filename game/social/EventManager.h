#pragma once
// The hub through which login, the choice of progress and logout reach whoever listens, without the
// raiser knowing its listeners. A handler belongs to an owner; registering the same owner again
// replaces its handler, and owners remove theirs when they go.
// Stand-in: so far the login, choice and logout events and the team chat's; the team data, join
// answer, team edit and price events come with the team screens.
#include <functional>
#include <vector>

#include "engine/platform/DateTime.h"
#include "social/MessageData.h"

class EventManager {
public:
    using OnBeforeLoginEvent = std::function<void()>;
    using OnAfterLoginEvent = std::function<void(bool result, bool loginCloud)>;
    using OnBeforeChooseDataEvent = std::function<void()>;
    using OnAfterChooseDataEvent = std::function<void()>;
    using OnLogoutEvent = std::function<void()>;
    using OnGetChatCurrentMsgEvent = std::function<void(std::vector<MessageData>& datas)>;
    using OnNewMsgRecieveEvent = std::function<void(MessageData& datas)>;
    using OnAcceptItemResultEvent = std::function<void(MessageData& datas)>;
    using OnTeamHasRemoveEvent = std::function<void(const std::vector<int>& datas)>;
    using OnGetRequestTimeEvent = std::function<void(engine::DateTime boostExpriedTime,
                                                     engine::DateTime heartExpriedTime, engine::DateTime serverTime)>;

    template <class Handler>
    class Event {
    public:
        void Add(const void* owner, Handler handler) {
            Remove(owner);
            handlers_.push_back({owner, std::move(handler)});
        }
        void Remove(const void* owner) { std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; }); }
        bool HasListeners() const { return !handlers_.empty(); }
        template <class... Args>
        void Raise(Args... args) const {
            // A handler may add or remove handlers; the ones registered at the raise are called.
            const std::vector<Entry> now = handlers_;
            for (const Entry& e : now)
                if (e.handler) e.handler(args...);
        }

    private:
        struct Entry {
            const void* owner;
            Handler handler;
        };
        std::vector<Entry> handlers_;
    };

    static inline Event<OnBeforeLoginEvent> onBeforeLoginEvent;
    static inline Event<OnAfterLoginEvent> onAfterLoginEvent;
    static inline Event<OnBeforeChooseDataEvent> onBeforeChooseDataEvent;
    static inline Event<OnAfterChooseDataEvent> onAfterChooseDataEvent;
    static inline Event<OnLogoutEvent> onLogoutEvent;
    static inline Event<OnGetChatCurrentMsgEvent> onGetChatCurrentMsgEvent;
    static inline Event<OnNewMsgRecieveEvent> onNewMsgRecieveEvent;
    static inline Event<OnAcceptItemResultEvent> onAcceptItemResultEvent;
    static inline Event<OnTeamHasRemoveEvent> onTeamHasRemoveEvent;
    static inline Event<OnGetRequestTimeEvent> onGetRequestTimeEvent;

    static void RaiseBeforeLoginEvent() { onBeforeLoginEvent.Raise(); }
    static void RaiseAfterLoginEvent(bool result, bool loginCloud) { onAfterLoginEvent.Raise(result, loginCloud); }
    static void RaiseBeforeChooseDataEvent() { onBeforeChooseDataEvent.Raise(); }
    static void RaiseAfterChooseDataEvent() { onAfterChooseDataEvent.Raise(); }
    static void RaiseLogoutEvent() { onLogoutEvent.Raise(); }
    // Stand-in: the authors' profiles are not refreshed from the server before the history goes out.
    static void RaiseGetChatCurrentMsgEvent(std::vector<MessageData> datas) { onGetChatCurrentMsgEvent.Raise(std::ref(datas)); }
    static void RaiseNewMsgRecieveEvent(MessageData datas) { onNewMsgRecieveEvent.Raise(std::ref(datas)); }
    static void RaiseAcceptItemEvent(MessageData datas) { onAcceptItemResultEvent.Raise(std::ref(datas)); }
    static void RaiseTeamHasRemoveEvent(const std::vector<int>& datas) { onTeamHasRemoveEvent.Raise(std::cref(datas)); }
    static void RaiseGetTimeRequestEvent(engine::DateTime boost, engine::DateTime heart, engine::DateTime server) {
        onGetRequestTimeEvent.Raise(boost, heart, server);
    }
};
