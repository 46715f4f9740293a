/*
 * Fills one row of a member list. Awake looks up the labels and images by child name, and Init
 * writes a member into them, so Awake has to run first. Init sets both outcomes of the medal and
 * leader cases, so a row can be filled again for another member.
 */
#include "social/MemberItemController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/team/TeamUi.h"

REGISTER_COMPONENT(MemberItemController);

using TeamUi::Find;
using TeamUi::H;

namespace {

void MoveTo(engine::Component* c, engine::Vec2 at) {
    if (!c) return;
    if (engine::RectTransform* rect = c->transform()->AsRect()) rect->SetAnchoredPosition(at);
}

}  // namespace

void MemberItemController::Awake() {
    engine::Transform* root = transform();
    txtRank = H(Find<engine::Text>(root, "RankLabel"));
    txtName = H(Find<engine::Text>(root, "Name"));
    txtHelpPoints = H(Find<engine::Text>(root, "HelpPoints"));
    txtStars = H(Find<engine::Text>(root, "Stars"));
    imgAvatar = H(Find<engine::Image>(root, "Avatar"));
    imgLeader = H(Find<engine::Image>(root, "Leader"));
    imgRank = H(Find<engine::Image>(root, "Rank"));
}

void MemberItemController::Init(const MemberData& data, int rank, bool leader) {
    memberData = data;
    // Ranks 0 to 2 take medals[0] to medals[2]; the size test keeps the index inside a shorter
    // list. A negative rank gets the normal picture.
    const bool medal = rank >= 0 && rank < 3 && rank < static_cast<int>(medals.size());
    TeamUi::SetText(txtHelpPoints.get(), std::to_string(data.boost_point + data.heart_point));
    TeamUi::SetText(txtName.get(), data.name);
    TeamUi::SetText(txtRank.get(), std::to_string(rank + 1));
    if (imgRank) {
        imgRank->SetSprite(medal ? medals[rank] : normalRank);
        // Must follow SetSprite, since the native size is that of the current sprite.
        imgRank->SetNativeSize();
    }
    MoveTo(txtRank.get(), medal ? engine::Vec2{ 2, 8 } : engine::Vec2{ 0, 0 });
    TeamUi::SetText(txtStars.get(), std::to_string(data.star));
    if (imgLeader) imgLeader->gameObject()->SetActive(leader);
    if (txtName)
        if (engine::RectTransform* rect = txtName->transform()->AsRect()) rect->SetAnchoredPositionY(leader ? 20.f : 5.f);
}
