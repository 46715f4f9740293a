// Every typed game-server result: the first byte picks the command, the rest is the reply.
#include <string>

#include "FuzzSupport.h"
#include "online/APIResultBase.h"

namespace {

// Order and length both matter, since the first byte modulo the 20 entries is the index: byte 45
// gives 5, "config_get_time_server". Any change here alters which command a saved input reaches.
const char* const Commands[] = {
    "user_login_by_device_id", "user_sync_data", "user_info_get_list", "user_info_get_list_facebook",
    "user_get_update_version", "config_get_time_server", "email_user_get", "email_user_check_has_mail",
    "event_getall_config_ssp", "user_data_get_list_id", "team_me", "team_get_info", "team_info_get_list",
    "team_offer_join", "team_search", "event_fsc_get_event_info_this_week", "event_ft_get_current",
    "event_ft_get_leaderboard", "event_ft_get_leaderboard_me", "event_ft_get_reward"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InitOnce(/*sourceAssets*/ false);
    // An empty input has no command byte, and size - 1 below would wrap to a huge length.
    if (size == 0) return 0;
    const char* command = Commands[data[0] % (sizeof Commands / sizeof Commands[0])];
    APIResultBase::Parse(std::string(fuzzsupport::Text(data + 1, size - 1)), command);
    fuzzsupport::EndInput();
    return 0;
}
