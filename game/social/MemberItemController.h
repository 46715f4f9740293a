#pragma once
// A row of a team member list: rank with its medal, name, help points, stars and the leader mark.
#include <string>
#include <vector>

#include "core/rows/MemberData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MemberItemController : public engine::Behaviour {
public:
    engine::Handle<engine::Text> txtRank, txtName, txtHelpPoints, txtStars;
    engine::Handle<engine::Image> imgAvatar, imgLeader, imgRank;
    std::vector<std::string> medals{ "UI2020/Social/rank_1", "UI2020/Social/rank_2", "UI2020/Social/rank_3" };
    std::string normalRank = "UI2020/Social/rank_other";
    MemberData memberData;

    void Awake() override;
    // `rank` counts from 0.
    void Init(const MemberData& data, int rank, bool leader);
    void UpdateUI() {}
};
