#pragma once
// Reading the records of game-server replies: each named member into a typed field. A member that
// is absent or null leaves its field; one of the wrong kind leaves it too and marks the reading bad.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

#include "core/rows/ChangeProfileParam.h"
#include "core/rows/DataItemLeaderBoard.h"
#include "core/rows/EmailData.h"
#include "core/rows/EventRewardInfo.h"
#include "core/rows/EventRows.h"
#include "core/rows/EventTournamentInfo.h"
#include "core/rows/InfoFriends.h"
#include "core/rows/GameRewardItem.h"
#include "core/rows/MemberData.h"
#include "core/rows/TeamData.h"

class APIFields {
public:
    explicit APIFields(const nlohmann::json& object) : object_(object), ok_(object.is_object()) {
        if (!ok_) bad_ = "(not an object)";
    }
    // An integer, a whole float or a text of decimal digits, within 32 bits.
    APIFields& Int(const char* key, int& out);
    // A text; a number or a boolean reads as its JSON text.
    APIFields& Text(const char* key, std::string& out);
    // Any value: a text as it stands, anything else as its JSON text.
    APIFields& AnyText(const char* key, std::string& out);
    bool ok() const { return ok_; }
    // The first member that could not be read.
    const std::string& bad() const { return bad_; }

private:
    const nlohmann::json* Find(const char* key) const;
    void Fail(const char* key);
    const nlohmann::json& object_;
    bool ok_;
    std::string bad_;
};

// Each reads one record from a JSON object; false when it is not an object or a member is of the
// wrong kind (the members read so far stay).
bool ReadRecord(const nlohmann::json& j, TeamData& out);
bool ReadRecord(const nlohmann::json& j, MemberData& out);
bool ReadRecord(const nlohmann::json& j, EmailData& out);
bool ReadRecord(const nlohmann::json& j, InfoFriends& out);
bool ReadRecord(const nlohmann::json& j, ChangeProfileParam& out);
bool ReadRecord(const nlohmann::json& j, GameRewardItem& out);
bool ReadRecord(const nlohmann::json& j, EventTournamentInfo& out);
bool ReadRecord(const nlohmann::json& j, EventRewardInfo& out);
bool ReadRecord(const nlohmann::json& j, DataItemLeaderBoard& out);
bool ReadRecord(const nlohmann::json& j, DataReward& out);
bool ReadRecord(const nlohmann::json& j, EventUserData& out);

// Reads a JSON array of records; false (and the list emptied) when it is not an array or any row fails.
template <class T, class List>
bool ReadRecords(const nlohmann::json& j, List& out) {
    out.clear();
    if (!j.is_array()) return false;
    for (const auto& row : j) {
        T record;
        if (!ReadRecord(row, record)) {
            out.clear();
            return false;
        }
        out.push_back(std::move(record));
    }
    return true;
}

// Reads a JSON array of records, skipping each row that does not read with a log line naming
// `source` and `what`: one player's bad record leaves the rest of a list. False when it is no array.
template <class T, class List>
bool ReadRecordsSkippingBad(const nlohmann::json& j, List& out, const std::string& source, const std::string& what) {
    out.clear();
    if (!j.is_array()) return false;
    size_t row = 0;
    for (const auto& item : j) {
        T record;
        if (ReadRecord(item, record)) out.push_back(std::move(record));
        else engine::Log::Warning(source + ": row " + std::to_string(row) + " of " + what + " does not read; skipped");
        ++row;
    }
    return true;
}
