#include "online/APIBase.h"

#include <nlohmann/json.hpp>

namespace {

// Servers send some members as numbers and some as texts; both read as text.
bool ReadText(const nlohmann::json& reply, const char* key, std::string& out) {
    auto it = reply.find(key);
    if (it == reply.end() || it->is_null()) return true;
    if (it->is_string()) out = it->get<std::string>();
    else if (it->is_number() || it->is_boolean()) out = it->dump();
    else return false;
    return true;
}

}  // namespace

bool APIResultBase::Read(const nlohmann::json& reply) {
    return reply.is_object() && ReadText(reply, "status", status) && ReadText(reply, "message", message);
}

bool APILoginResult::Read(const nlohmann::json& reply) {
    if (!APIResultBase::Read(reply)) return false;
    auto it = reply.find("data");
    if (it == reply.end() || it->is_null()) return true;
    // The profile may arrive as an embedded object rather than its text.
    data = it->is_string() ? it->get<std::string>() : it->dump();
    return true;
}

void APIBase::AddField(std::string_view name, std::string_view value) {
    for (auto& [key, text] : form_)
        if (key == name) {
            text = value;
            return;
        }
    form_.emplace_back(name, value);
}
