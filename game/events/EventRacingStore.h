#pragma once
// Every key of the delivery-race store (DataManager's m_DataEventRacing): the event's schedule, the
// race in progress and its bots.
#include <string>

#include "data/stores/DataEventRacing.h"

class RacingStore {
public:
    explicit RacingStore(DataEventRacing& store) : s_(store) {}
    // Empties the whole store: a new event starts at race 1.
    void DeleteAll() { s_.DeleteAll(); }

    int id() { return s_.GetInt("idEventRacing", 1); }
    void SetId(int value) { s_.SetInt("idEventRacing", value); }
    // The event window, "yyyy/MM/dd HH:mm:ss"; empty until a schedule arrives.
    std::string time_from() { return s_.HasKey("timeFromRacing") ? s_.GetString("timeFromRacing") : std::string(); }
    void SetTimeFrom(std::string_view value) { s_.SetString("timeFromRacing", value); }
    std::string time_to() { return s_.HasKey("time_to") ? s_.GetString("time_to") : std::string(); }
    void SetTimeTo(std::string_view value) { s_.SetString("time_to", value); }
    // World-1 level a player needs to take part.
    int levelUnlock() { return s_.GetInt("levelUnlockRacing", 1); }
    void SetLevelUnlock(int value) { s_.SetInt("levelUnlockRacing", value); }
    // Hours of one race.
    int timeLeaderboard() { return s_.GetInt("timeLeaderboard", 1); }
    void SetTimeLeaderboard(int value) { s_.SetInt("timeLeaderboard", value); }
    // The current race, 1 to 3; 4 once all three are won.
    int rank() { return s_.GetInt("rankEventRacing", 1); }
    void SetRank(int value) { s_.SetInt("rankEventRacing", value); }
    // 1 while a race runs, 0 between races.
    int start() { return s_.GetInt("startEventRacing", 0); }
    void SetStart(int value) { s_.SetInt("startEventRacing", value); }
    // 0 while the race is undecided, 1 when the player won it, 2 when a bot did.
    int isWinRacing() { return s_.GetInt("isWinRacing", 0); }
    void SetIsWinRacing(int value) { s_.SetInt("isWinRacing", value); }
    // Levels the player won during the race.
    int scoreUser() { return s_.GetInt("scoreUser", 0); }
    void SetScoreUser(int value) { s_.SetInt("scoreUser", value); }
    // Points of the bot whose pace follows the player.
    int scoreBot() { return s_.GetInt("scoreBot", 0); }
    void SetScoreBot(int value) { s_.SetInt("scoreBot", value); }
    // Each bot's points as last worked out, bot 1 to 4.
    int scoreBotN(int n) { return s_.GetInt("scoreBot" + std::to_string(n), 0); }
    void SetScoreBotN(int n, int value) { s_.SetInt("scoreBot" + std::to_string(n), value); }
    // 1: bot lanes are made 1 to 4; any other value: 4 to 1.
    int listBot() { return s_.GetInt("listBot", 1); }
    void SetListBot(int value) { s_.SetInt("listBot", value); }
    // Place of the player's lane, 1 to 5.
    int indexRandom() { return s_.GetInt("indexRandom", 1); }
    void SetIndexRandom(int value) { s_.SetInt("indexRandom", value); }
    int levelStart() { return s_.GetInt("lvStartEventRacing", 1); }
    void SetLevelStart(int value) { s_.SetInt("lvStartEventRacing", value); }
    // When the race started and when it ends; empty when none has.
    std::string timeStart() { return s_.HasKey("racing_time_start") ? s_.GetString("racing_time_start") : std::string(); }
    void SetTimeStart(std::string_view value) { s_.SetString("racing_time_start", value); }
    std::string time() { return s_.HasKey("racing_time") ? s_.GetString("racing_time") : std::string(); }
    void SetTime(std::string_view value) { s_.SetString("racing_time", value); }
    // Seconds the adaptive bot now needs per point.
    int timeBot() { return s_.GetInt("racing_timeBot", 30); }
    void SetTimeBot(int value) { s_.SetInt("racing_timeBot", value); }

private:
    DataEventRacing& s_;
};
