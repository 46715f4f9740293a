/*
 * Resolves the object paths written in kitchen templates and reads typed values from their JSON.
 * Find climbs the leading parent steps first and then searches downwards from where it stopped.
 * The readers share one contract: an absent key succeeds, a wrong type returns false with a
 * reason, and the output changes only after the value has passed its check.
 */
#include "level/kitchen/KitchenRefs.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"

engine::GameObject* KitchenRefs::Find(engine::Behaviour* from, std::string_view path) {
    engine::GameObject* at = from->gameObject();
    std::string_view rest = path;
    // Each pass climbs one parent: "../../Tray/Cup" climbs twice and leaves "Tray/Cup" to search
    // for. A null parent ends the loop and is reported below.
    while (at && (rest.starts_with("../") || rest == "..")) {
        at = at->parent();
        // A closing ".." has only two characters left, and removing three from the view would run
        // past its end.
        rest.remove_prefix(std::min<size_t>(3, rest.size()));
    }
    // Nothing left, as after "../", or a plain "." means the object reached so far is the answer.
    if (at && !rest.empty() && rest != ".") {
        engine::Transform* t = at->transform()->Find(rest);
        at = t ? t->gameObject() : nullptr;
    }
    // A failed climb and a failed search share this report, which quotes the whole path, not the
    // remainder.
    if (!at)
        from->ReportBindingFailure("Template '" + from->TemplateOrigin() + "': missing object '" + std::string(path) +
                                   "' needed by '" + from->typeName() + "' on '" + from->name() + "'");
    return at;
}

bool KitchenRefs::CheckKeys(const engine::Json& props, const std::vector<std::string_view>& known, std::string& error) {
    if (!props.is_object()) return true;
    for (auto it = props.begin(); it != props.end(); ++it) {
        if (it.key() == "type") continue;
        if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
            // Stops at the first unknown key, so the error names just that one.
            error = "unknown value '" + it.key() + "'";
            return false;
        }
    }
    return true;
}

bool KitchenRefs::ReadPath(const engine::Json& props, const char* key, std::string& out, std::string& error) {
    return ReadText(props, key, out, error);
}

bool KitchenRefs::ReadPaths(const engine::Json& props, const char* key, std::vector<std::string>& out, std::string& error) {
    if (!props.contains(key)) return true;
    const engine::Json& v = props[key];
    // The whole list is checked before the old one is cleared, so one bad entry leaves the output
    // as it was. An empty list passes and empties the output.
    if (!v.is_array() || !std::all_of(v.begin(), v.end(), [](const engine::Json& e) { return e.is_string(); })) {
        error = std::string(key) + " must be a list of object paths";
        return false;
    }
    out.clear();
    for (const auto& e : v) out.push_back(e.get<std::string>());
    return true;
}

bool KitchenRefs::ReadInt(const engine::Json& props, const char* key, int& out, std::string& error) {
    if (!props.contains(key)) return true;
    // A value written as 2.0 is stored as floating point and fails here, while 2 passes.
    if (!props[key].is_number_integer()) {
        error = std::string(key) + " must be a whole number";
        return false;
    }
    out = props[key].get<int>();
    return true;
}

bool KitchenRefs::ReadInts(const engine::Json& props, const char* key, std::vector<int>& out, std::string& error) {
    if (!props.contains(key)) return true;
    const engine::Json& v = props[key];
    // One fractional entry rejects the whole list, again before the output is touched.
    if (!v.is_array() || !std::all_of(v.begin(), v.end(), [](const engine::Json& e) { return e.is_number_integer(); })) {
        error = std::string(key) + " must be a list of whole numbers";
        return false;
    }
    out.clear();
    for (const auto& e : v) out.push_back(e.get<int>());
    return true;
}

bool KitchenRefs::ReadFloat(const engine::Json& props, const char* key, float& out, std::string& error) {
    if (!props.contains(key)) return true;
    // Accepts whole numbers too, so 2 reads as 2.0.
    if (!props[key].is_number()) {
        error = std::string(key) + " must be a number";
        return false;
    }
    out = props[key].get<float>();
    return true;
}

bool KitchenRefs::ReadBool(const engine::Json& props, const char* key, bool& out, std::string& error) {
    if (!props.contains(key)) return true;
    // 0 and 1 are numbers in JSON, so they are refused here.
    if (!props[key].is_boolean()) {
        error = std::string(key) + " must be true or false";
        return false;
    }
    out = props[key].get<bool>();
    return true;
}

bool KitchenRefs::ReadText(const engine::Json& props, const char* key, std::string& out, std::string& error) {
    if (!props.contains(key)) return true;
    if (!props[key].is_string()) {
        error = std::string(key) + " must be a text";
        return false;
    }
    out = props[key].get<std::string>();
    return true;
}
