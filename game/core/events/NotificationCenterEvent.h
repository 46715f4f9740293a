#pragma once
// Names posted on NotificationCenter2 after team and member data load.
struct NotificationCenterEvent {
    static constexpr const char* TEAM_DATA_LOAD = "TEAM_DATA_LOAD";
    static constexpr const char* MEMBER_DATA_LOAD = "MEMBER_DATA_LOAD";
};
