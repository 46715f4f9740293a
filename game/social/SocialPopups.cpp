#include <utility>

#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"

namespace {

// The popups that only open their template.
constexpr std::pair<const char*, const char*> StandardPopups[] = {
    {"UIMailbox", "Prefabs/UIMailbox"},
    {"PopupUISocial", "Prefabs/UISocial"},
    {"PopupUnlockSocial", "Prefabs/PopupUnlockSocial"},
};

const bool registered = [] {
    for (auto [name, path] : StandardPopups) PopupRegistry::Register(name, path);
    return true;
}();

// The mailbox as a player meets it after a fetch: a news mail and a gift, unless mail is there.
EmailData SampleMail(int id, const char* title, const char* content, const char* gift) {
    EmailData mail;
    mail.id = id;
    mail.title = title;
    mail.content = content;
    mail.sent_by = "Grillmoor";
    mail.time_send = "2026/12/29 18:45:10";
    mail.expire_time = gift[0] ? "2027/01/05 00:00:00" : "";
    mail.email_type = gift[0] ? 1 : 0;
    mail.gift = gift;
    return mail;
}

const bool sampled = PopupRegistry::RegisterSample("UIMailbox", [](UIController& ui) {
    if (GameSetting::datas.empty())
        GameSetting::datas = {SampleMail(1, "Kitchen news", "The winter menu is out: come and taste the new soups!", ""),
                              SampleMail(2, "A gift for you", "Thanks for cooking with us all year.",
                                         R"([{"type":15,"quantity":25}])")};
    PopupRegistry::Open("UIMailbox", ui);
});

// Teams need the server: offline, the team buttons show this notice over the scene.
const bool registeredOverScene =
    PopupRegistry::Register("UINoInternetCreateTeam", "Prefab/UINoInternetCreateTeam", PopupLayer::SceneCanvas);

}  // namespace
