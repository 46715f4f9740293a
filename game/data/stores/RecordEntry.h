#pragma once
// The entry form of the record stores (upgrades, achievements): one JSON object from a decimal id
// to a record of integer fields in a fixed order, e.g. {"3":{"id":3,"lvl":2,"eff":0,"effgp":2}}.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct RecordEntry {
    using Fields = std::initializer_list<const char*>;
    using Records = std::map<int, std::vector<int>>;

    // False (with `error` set) unless the text is such an object; a missing field reads as 0.
    static bool Read(std::string_view text, Fields fields, Records& out, std::string& error);
    // The records as objects of the fields, in id order.
    static std::string Write(const Records& records, Fields fields);
    // The records as integer arrays, {"3":[3,2,0,2]}.
    static std::string WriteArrays(const Records& records);
};
