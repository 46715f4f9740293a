/*
 * Turns the JSON documents of a decoration set into typed records and back. Two templates do the
 * parsing, one for arrays and one for objects keyed by number; both wrap each row in a Record and
 * let the Read overload for the row's type pull the members out. A single error string travels
 * through a whole parse, so the first failure ends it and the caller gets nullopt instead of a
 * partial result. The ToJson overloads write the member names that Read asks for, so a renamed
 * member has to change on both sides.
 */
#include "upgrades/DecorateDocuments.h"

#include <nlohmann/json.hpp>

#include <climits>

#include "engine/core/JsonParse.h"
#include "engine/platform/Log.h"

namespace DecorateDocuments {

namespace {

using Json = nlohmann::json;
using Ordered = nlohmann::ordered_json;

// The initializers follow the member order of SetKeys: three store keys, then four table names.
// All are plain strings, so a swapped pair would still compile and read the wrong document.
constexpr SetKeys Set1{"DecorateData", "MissionDecorateProcess", "Processmsb", "Mission", "MissionBig",
                       "ProcessMission", "ProcessMissionBig"};
constexpr SetKeys Set2{"Decorate2Data", "MissionDecorate2Process", "Processmsb2", "Mission2", "MissionBig2",
                       "ProcessMission2", "ProcessMissionBig2"};

// Reads the members of one record; the first missing or mistyped one is named in `error`.
class Record {
public:
    // Both arguments are kept by reference, so a Record must not outlive its row or the error
    // string. A row that is not an object sets the error here, which turns the reads that follow
    // into no-ops.
    Record(const Json& row, std::string& error) : row_(row), error_(error) {
        if (!row.is_object()) Fail("a record is not an object");
    }
    void Int(const char* name, int& out) {
        const Json* v = Member(name);
        if (!v) return;
        // The value is widened before the range test, so 3000000000 is refused instead of wrapping
        // to a negative int. A number written as 2.0 is refused too, because the parser holds it
        // as floating point.
        if (!v->is_number_integer() || v->get<long long>() < INT_MIN || v->get<long long>() > INT_MAX)
            return Fail(std::string("member \"") + name + "\" is not a 32-bit integer");
        out = v->get<int>();
    }
    void Bool(const char* name, bool& out) {
        const Json* v = Member(name);
        if (!v) return;
        if (!v->is_boolean()) return Fail(std::string("member \"") + name + "\" is not true or false");
        out = v->get<bool>();
    }
    void Text(const char* name, std::string& out) {
        const Json* v = Member(name);
        if (!v) return;
        if (!v->is_string()) return Fail(std::string("member \"") + name + "\" is not a text");
        out = v->get<std::string>();
    }

private:
    // Gives null once an error is recorded, so later reads leave their targets alone and the
    // message keeps naming the first bad member. Members that no Read asks for are ignored.
    const Json* Member(const char* name) {
        if (!error_.empty()) return nullptr;
        auto it = row_.find(name);
        if (it == row_.end()) {
            Fail(std::string("member \"") + name + "\" is missing");
            return nullptr;
        }
        return &*it;
    }
    void Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
    }
    const Json& row_;
    std::string& error_;
};

// The templates below pick the overload by record type, so a new type needs its own Read before
// ParseList or ParseMap can be used with it.
void Read(Record& r, DataDecorate& d) {
    r.Int("decorate_id", d.decorate_id);
    r.Int("option", d.option);
    r.Bool("active", d.active);
}
void Read(Record& r, ProcessMission& p) {
    r.Int("ID", p.ID);
    r.Bool("Builted", p.Builted);
    r.Int("Phase", p.Phase);
    r.Bool("BuyOtion1", p.BuyOtion1);
    r.Bool("BuyOtion2", p.BuyOtion2);
    r.Bool("BuyOtion3", p.BuyOtion3);
}
void Read(Record& r, ProcessMissionBig& p) {
    r.Int("Level", p.Level);
    r.Int("process", p.process);
    r.Bool("Rewarded", p.Rewarded);
}
void Read(Record& r, MisionData& m) {
    r.Int("ID", m.ID);
    r.Int("Phase", m.Phase);
    r.Text("Content", m.Content);
    r.Int("Card", m.Card);
    r.Int("Gem", m.Gem);
    r.Int("Bundle", m.Bundle);
}
void Read(Record& r, MissionBigData& m) {
    r.Int("Level", m.Level);
    r.Int("CountNeed", m.CountNeed);
    r.Int("TypeReward1", m.TypeReward1);
    r.Int("NumberReward1", m.NumberReward1);
    r.Int("TypeReward2", m.TypeReward2);
    r.Int("NumberReward2", m.NumberReward2);
    r.Int("TypeReward3", m.TypeReward3);
    r.Int("NumberReward3", m.NumberReward3);
}

void Refuse(std::string_view source, const std::string& why) {
    engine::Log::Error("Decoration: " + std::string(source) + " is refused: " + why);
}

// The separate `ok` flag is needed because a document holding just null is valid JSON; it passes
// here and is turned away by the caller's array or object test.
Json Parse(std::string_view text, std::string_view source, bool& ok) {
    Json doc = engine::ParseJson(text);
    ok = !doc.is_discarded();
    if (!ok) Refuse(source, "it is not valid JSON");
    return doc;
}

template <class T>
std::optional<std::vector<T>> ParseList(std::string_view text, std::string_view source) {
    bool ok = false;
    const Json doc = Parse(text, source, ok);
    if (!ok) return std::nullopt;
    if (!doc.is_array()) {
        Refuse(source, "it is not an array of records");
        return std::nullopt;
    }
    std::vector<T> out;
    std::string error;
    // An empty array gives an empty list, not nullopt, so a caller can tell a document without
    // records from a refused one.
    for (const Json& row : doc) {
        T item{};
        Record r(row, error);
        Read(r, item);
        if (!error.empty()) {
            // Counts from one: with two records already accepted, a failure in the next is logged
            // as "record 3".
            Refuse(source, "record " + std::to_string(out.size() + 1) + ": " + error);
            return std::nullopt;
        }
        out.push_back(item);
    }
    return out;
}

template <class T>
std::optional<std::map<int, T>> ParseMap(std::string_view text, std::string_view source) {
    bool ok = false;
    const Json doc = Parse(text, source, ok);
    if (!ok) return std::nullopt;
    if (!doc.is_object()) {
        Refuse(source, "it is not an object of rows by number");
        return std::nullopt;
    }
    std::map<int, T> out;
    std::string error;
    for (const auto& [key, row] : doc.items()) {
        int id = 0;
        try {
            size_t used = 0;
            // stoi stops at the first character that is not a digit, so "12abc" gives 12 with
            // `used` at 2; comparing that with the key's length refuses it. The catch also covers
            // keys with no digits and numbers too large for an int.
            id = std::stoi(key, &used);
            if (used != key.size()) throw std::invalid_argument(key);
        } catch (const std::exception&) {
            Refuse(source, "key \"" + key + "\" is not a number");
            return std::nullopt;
        }
        T item{};
        Record r(row, error);
        Read(r, item);
        if (!error.empty()) {
            Refuse(source, "row " + key + ": " + error);
            return std::nullopt;
        }
        // Rows are stored by numeric value, so the result runs 2, 10 where the text keys would
        // sort "10" before "2".
        out[id] = item;
    }
    return out;
}

}  // namespace

// The result points at constants that live as long as the program, so callers may keep it.
const SetKeys* KeysOf(int set) { return set == 1 ? &Set1 : set == 2 ? &Set2 : nullptr; }

std::optional<std::vector<DataDecorate>> ParseLayout(std::string_view text, std::string_view source) {
    return ParseList<DataDecorate>(text, source);
}
std::optional<std::vector<ProcessMission>> ParseProcess(std::string_view text, std::string_view source) {
    return ParseList<ProcessMission>(text, source);
}
std::optional<std::vector<ProcessMissionBig>> ParseProcessBig(std::string_view text, std::string_view source) {
    return ParseList<ProcessMissionBig>(text, source);
}
std::optional<std::map<int, MisionData>> ParseMissions(std::string_view text, std::string_view source) {
    return ParseMap<MisionData>(text, source);
}
std::optional<std::map<int, MissionBigData>> ParseMissionBig(std::string_view text, std::string_view source) {
    return ParseMap<MissionBigData>(text, source);
}

std::string ToJson(const std::vector<DataDecorate>& list) {
    // The ordered type keeps members as inserted; the plain one would sort them to active,
    // decorate_id, option. Starting from array() makes an empty list come out as [], which
    // ParseList accepts, where a default value would come out as null.
    Ordered out = Ordered::array();
    for (const DataDecorate& d : list)
        out.push_back(Ordered{{"decorate_id", d.decorate_id}, {"option", d.option}, {"active", d.active}});
    return out.dump();
}

std::string ToJson(const std::vector<ProcessMission>& list) {
    Ordered out = Ordered::array();
    for (const ProcessMission& p : list)
        out.push_back(Ordered{{"ID", p.ID},
                              {"Builted", p.Builted},
                              {"Phase", p.Phase},
                              {"BuyOtion1", p.BuyOtion1},
                              {"BuyOtion2", p.BuyOtion2},
                              {"BuyOtion3", p.BuyOtion3}});
    return out.dump();
}

std::string ToJson(const std::vector<ProcessMissionBig>& list) {
    Ordered out = Ordered::array();
    for (const ProcessMissionBig& p : list)
        out.push_back(Ordered{{"Level", p.Level}, {"process", p.process}, {"Rewarded", p.Rewarded}});
    return out.dump();
}

}  // namespace DecorateDocuments
