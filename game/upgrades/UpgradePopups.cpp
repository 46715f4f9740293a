#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/Transform.h"
#include "upgrades/ConvertCoinToGem.h"
#include "data/database/ConnectDB.h"
#include "events/EventRewards.h"
#include "events/ReviewRewardMSB.h"
#include "upgrades/DecorateDocuments.h"
#include "upgrades/UpgradeController.h"

namespace {

// One conversion at a time: a second request refills the open one.
void OpenConvertCoinToGem(UIController& ui, int totalCoin, int totalGem, int id) {
    constexpr const char* path = "Prefabs/BGConvertGem";
    ConvertCoinToGem* convert = ConvertCoinToGem::Instance();
    if (!convert) convert = PopupRegistry::Component<ConvertCoinToGem>(ui.InitStandard(path), path, "ConvertCoinToGem");
    if (convert) convert->OnConvert(totalCoin, totalGem, id);
}

// One screen at a time, for the restaurant current when it opens.
void OpenPopupUpgrade(UIController& ui) {
    constexpr const char* path = "Prefabs/UIUpgrade";
    if (UpgradeController::Instance()) return;
    PopupRegistry::Component<UpgradeController>(ui.InitStandard(path), path, "UpgradeController");
}

// A preview sits at the tapped world position, flat on its canvas.
void OpenReviewRewardAt(UIController& ui, const char* path, engine::Vec3 pos) {
    engine::GameObject* preview = ui.InitStandard(path);
    if (!preview) return;
    engine::Transform* t = preview->transform();
    t->SetPosition(pos);
    engine::Vec3 local = t->localPosition();
    local.z = 0.f;
    t->SetLocalPosition(local);
}

// A live event preview is moved and sized instead of opening another.
void OpenReviewRewardEvent(UIController& ui, engine::Vec3 pos, int) {
    ReviewRewardMSB* live = ReviewRewardMSB::Instance();
    if (!live) {
        OpenReviewRewardAt(ui, "Prefabs/ReviewRewardEvent", pos);
        return;
    }
    live->transform()->SetPosition(pos);
    if (engine::RectTransform* rect = live->gameObject()->rectTransform()) rect->SetSize({405.f, 230.f});
}

void OpenUpgradeOf(UIController& ui, int idRestaurant) {
    GameSetting::IDRestaurant = idRestaurant;
    ui.InitPopupUpgrade();
}

void OpenUpgrade(UIController& ui) {
    if (GameSetting::IDRestaurant >= 1 && GameSetting::IDRestaurant <= 11) OpenUpgradeOf(ui, GameSetting::IDRestaurant);
}

const bool registeredWithArguments =
    PopupRegistry::Register<int, int, int>("PopupConvertCoinToGem", "Prefabs/BGConvertGem", OpenConvertCoinToGem) &&
    PopupRegistry::Register<>("PopupUpgrade", "Prefabs/UIUpgrade", OpenPopupUpgrade) &&
    PopupRegistry::Register<engine::Vec3>(
        "ReviewReward", "Prefabs/ReviewReward", [](UIController& ui, engine::Vec3 pos) { OpenReviewRewardAt(ui, "Prefabs/ReviewReward", pos); }) &&
    PopupRegistry::Register<engine::Vec3>("ReviewRewardFoodFest", "Prefabs/ReviewRewardFoodFest",
                                          [](UIController& ui, engine::Vec3 pos) {
                                              OpenReviewRewardAt(ui, "Prefabs/ReviewRewardFoodFest", pos);
                                          }) &&
    PopupRegistry::Register<engine::Vec3, int>("ReviewRewardEvent", "Prefabs/ReviewRewardEvent", OpenReviewRewardEvent) &&
    PopupRegistry::Register<int>("UpgradeOf", OpenUpgradeOf) && PopupRegistry::Register<>("Upgrade", OpenUpgrade);

// As an upgrade short of gems, a chest's tap in the middle of the screen and the first
// restaurant's button open them.
engine::Vec3 SampleTap(UIController& ui) { return ui.PopupParent() ? ui.PopupParent()->position() : engine::Vec3{}; }
// The first big decoration mission's reward, as its gift button shows it; the room's table is read
// when the room has not been opened yet.
void SampleMissionPreview(UIController& ui) {
    std::optional<std::map<int, MissionBigData>> read;
    const std::map<int, MissionBigData>* table = GameSetting::_MissionBigData ? &*GameSetting::_MissionBigData : nullptr;
    if (!table || table->empty())
        if (const DecorateDocuments::SetKeys* keys = DecorateDocuments::KeysOf(1)) {
            read = DecorateDocuments::ParseMissionBig(ConnectDB::LoadFileJson(keys->missionBigTable), keys->missionBigTable);
            table = read ? &*read : nullptr;
        }
    OpenReviewRewardAt(ui, "Prefabs/ReviewReward", SampleTap(ui));
    ReviewRewardMSB* preview = ReviewRewardMSB::Instance();
    if (!preview || !table || table->empty()) return;
    const MissionBigData& big = table->begin()->second;
    for (const auto& [type, amount] : {std::pair{big.TypeReward1, big.NumberReward1}, std::pair{big.TypeReward2, big.NumberReward2},
                                       std::pair{big.TypeReward3, big.NumberReward3}})
        if (amount > 0) preview->CreateOneItem(static_cast<REWARD_TYPE>(type), amount);
}

// The first festival chest's rewards, as a tap on it shows them before its points are reached.
void SampleFoodFestPreview(UIController& ui) {
    if (ConnectDB::IDReward1.empty()) ConnectDB::LoadFoodFestData();
    OpenReviewRewardAt(ui, "Prefabs/ReviewRewardFoodFest", SampleTap(ui));
    ReviewRewardMSB* preview = ReviewRewardMSB::Instance();
    const size_t pairs = std::min(ConnectDB::IDReward1.size(), ConnectDB::CountReward1.size());
    for (size_t i = 0; preview && i < pairs; ++i)
        if (EventRewards::FoodFestPays(ConnectDB::IDReward1[i]))
            preview->CreateOneItem(static_cast<REWARD_TYPE>(ConnectDB::IDReward1[i]), ConnectDB::CountReward1[i]);
}

// The first place's prize on the tournament's board: the tournament's own when the server sent
// it, else what the game server gives first place.
void SampleTournamentPreview(UIController& ui) {
    std::vector<ItemReward> prize = EventRewards::ParseList(GameSetting::rewardInfos.rank1, "ReviewRewardEvent");
    if (prize.empty()) prize = {{static_cast<int>(REWARD_TYPE::Gems), 50}, {static_cast<int>(REWARD_TYPE::HeartIntiny), 60}};
    OpenReviewRewardEvent(ui, SampleTap(ui), static_cast<int>(prize.size()));
    if (ReviewRewardMSB* preview = ReviewRewardMSB::Instance())
        for (const ItemReward& r : prize)
            if (EventRewards::TournamentPays(r.type)) preview->CreateOneItem(static_cast<REWARD_TYPE>(r.type), r.quantity);
}

const bool samples =
    // An upgrade that costs 1,500 coins more than the purse holds, and 15 gems.
    PopupRegistry::RegisterSample("PopupConvertCoinToGem",
                                  [](UIController& ui) { OpenConvertCoinToGem(ui, GameConstan::GetCoin(false, 0) + 1500, 15, 1); }) &&
    PopupRegistry::RegisterSample("ReviewReward", SampleMissionPreview) &&
    PopupRegistry::RegisterSample("ReviewRewardFoodFest", SampleFoodFestPreview) &&
    PopupRegistry::RegisterSample("ReviewRewardEvent", SampleTournamentPreview) &&
    PopupRegistry::RegisterSample("UpgradeOf", [](UIController& ui) { OpenUpgradeOf(ui, 1); }) &&
    PopupRegistry::RegisterSample("Upgrade", [](UIController& ui) {
        if (GameSetting::IDRestaurant < 1 || GameSetting::IDRestaurant > 11) GameSetting::IDRestaurant = 1;
        OpenUpgrade(ui);
    });

}  // namespace
