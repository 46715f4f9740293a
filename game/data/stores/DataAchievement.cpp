#include "data/stores/DataAchievement.h"

#include <nlohmann/json.hpp>

#include "data/store/DataUtils.h"

std::map<int, ModelAchievement> DataAchievement::LoadAchievement() {
    std::map<int, ModelAchievement> records;
    std::string text = DataUtils::GetString("achi", "");
    if (text.empty()) return records;
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    bool ok = parsed.is_object();
    for (auto it = parsed.begin(); ok && it != parsed.end(); ++it) {
        const auto& v = it.value();
        ok = v.is_object() && v.value("id", nlohmann::json(0)).is_number_integer() &&
             v.value("score", nlohmann::json(0)).is_number_integer() &&
             v.value("levelDone", nlohmann::json(0)).is_number_integer();
        if (ok) {
            ModelAchievement r(v.value("id", 0), v.value("score", 0), v.value("levelDone", 0));
            records[r.id] = r;
        }
    }
    if (!ok) {
        DataUtils::LogException(*this, "achi: unreadable achievement records");
        return {};
    }
    return records;
}
