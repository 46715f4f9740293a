// What the social side answers for the tiers below it, installed at start-up.
#include "core/util/Required.h"
#include "online/SocialProfile.h"
#include "engine/net/SocketIo.h"
#include "map/MapHooks.h"
#include "social/GameSocketManager.h"
#include "social/SocialDataManager.h"
#include "social/mail/MailManage.h"
#include "social/mail/SocialMail.h"

namespace {

// Lets code that knows only the SocialProfile interface reach the static ChangeProfile.
struct Profile final : SocialProfile {
    void ChangeProfile(int idAvatar, const std::string& fullname, const std::string& avatarUrl) override {
        SocialDataManager::ChangeProfile(idAvatar, fullname, avatarUrl);
    }
};

struct MapSocial final : MapSocialHooks {
    engine::SocketIo* SocialSocket() override {
        GameSocketManager* sockets = GameSocketManager::Instance();
        // The socket stays owned by GameSocketManager, so callers must not delete it and must
        // expect null.
        return sockets ? sockets->socialSocket.get() : nullptr;
    }
    void RefreshMail() override {
        // The mailbox and the mail tab exist independently, so each is refreshed only if present.
        if (MailManage* box = MailManage::instance.get()) box->RefreshData();
        if (SocialMail* tab = SocialMail::Instance.get()) tab->RefreshData();
    }
};

// Runs during static initialisation. Install receives addresses, so both objects are function
// statics that outlive this lambda.
const bool installed = [] {
    static MapSocial map;
    Required<MapSocialHooks>::Install(&map);
    static Profile profile;
    Required<SocialProfile>::Install(&profile);
    return true;
}();

}  // namespace
