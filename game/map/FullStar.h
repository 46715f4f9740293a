#pragma once
// The one-time reward of a restaurant whose levels all have three stars: a tap anywhere takes the
// gems, unlimited hearts and two boosters, records the reward and hands it to the reward box.
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class FullStar : public SceneSingleton<FullStar, PopupBase> {
public:
    static constexpr bool KeepFirst = true;
    static FullStar* Instance() { return Current(); }
    static constexpr const char* NampePopup = "FullStar";

    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::GameObject> btnTaptocontinue;
    engine::Handle<engine::Image> IconRes;
    std::vector<std::string> LstIconRes;
    std::vector<std::pair<REWARD_TYPE, int>> Reward;
    int IDRes = 0;
    int Priority = 9;
    std::vector<engine::Handle<engine::GameObject>> lstPhaohoa;
    bool isRewared = false;
    engine::Handle<engine::Text> txtContent;

    NamePopups GetNamePopup() override { return NamePopups::FullStar; }
    int GetPriority() override { return Priority; }
    void UpdateUI(int id);
    void AddReward();
    void PhaoHoa();
    void OffPhaoHoa();
    void Hide() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Routine CreateDataBoxReward();
    // Grants what the tap would have, when the popup goes away without it.
    void RewardBackup();
    // Gems, unlimited hearts and the two boosters, in the order the reward box shows them.
    void GrantRewards();
    // The reward is taken once: the restaurant's record and the pending notice both say so.
    void RecordReward();
    bool bound_ = false;
    bool listening_ = false;
};
