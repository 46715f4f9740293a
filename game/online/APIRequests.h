#pragma once
// The game-server requests that the profile card and the settings popup send: the profile change and
// the two logins. Each fills its player fields from the login identity when it is made.
#include "online/APIBase.h"

// "user_change_profile": the player's "user_id", "username" and "login_type", plus what the caller adds.
class APIChangeProfile : public APIBase {
public:
    APIChangeProfile();
};

// "user_login_by_device_id".
class APILoginByDevice : public APIBase {
public:
    APILoginByDevice();
    std::unique_ptr<APIResultBase> MakeResult() const override { return std::make_unique<APILoginResult>(); }
};

// "user_login_by_cloud_username": the social account's id, name, token and picture.
class APILoginByFacebook : public APIBase {
public:
    APILoginByFacebook();
    std::unique_ptr<APIResultBase> MakeResult() const override { return std::make_unique<APILoginResult>(); }
};
