/*
 * Builds a request's form, which begins with the device id and then keeps fields in the order they
 * are added.
 */
#include "online/APIBase.h"

#include "data/store/DataLoginUtils.h"

APIBase::APIBase() { AddField("device_id", DataLoginUtils::GetDeviceID()); }

APIBase::APIBase(std::string protocol) : APIBase() { protocol_ = std::move(protocol); }

void APIBase::AddField(std::string_view name, std::string_view value) { data_.emplace_back(name, value); }

void APIBase::AddField(std::string_view name, long long value) { AddField(name, std::to_string(value)); }

std::string APIBase::Field(std::string_view name) const {
    // The first match wins: after "score" is added as 1 and then 2, this answers "1" though both
    // stay in the form.
    for (const auto& [key, value] : data_)
        if (key == name) return value;
    return {};
}

void APIBase::AddPlayerIdentity() {
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("username", DataLoginUtils::SyncUserName());
    AddField("login_type", DataLoginUtils::SyncLoginType());
}
