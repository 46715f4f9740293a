#pragma once
// Small rows of the event commands: a score contribution, a claim's grant and the player's record
// in an event.
#include <string>

struct ScroreEventInfo {
    int event_id = 0;
    int score = 0;
};

struct DataReward {
    int user_id = 0;
    int is_claimed = 0;
    std::string reward_gift;  // a JSON array of {type, quantity}
};

struct EventUserData {
    int score = 0;
    int rest_id = 0;
    int event_id = 0;
    int is_first = 0;
    int unlocked = 0;
    int is_champions = 0;
};
