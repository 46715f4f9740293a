#pragma once
// Profile sending, push ids, local notifications, app events, price labels and the QA unlock.
#include <string>

struct GameSettingProfile {
};
