#include "upgrades/UpgradeItemManager.h"

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/LayoutGroup.h"
#include "upgrades/DataItemUpgrade.h"

REGISTER_COMPONENT(UpgradeItemManager);

namespace {
bool AllItemsFull(engine::GameObject& upgradeObject) {
    auto* items = upgradeObject.GetComponent<UpgradeItemManager>();
    return items && items->AllFull();
}

// The boards of restaurants 1 to 10, kept inactive under the stores' object so that none builds its
// cells or plays; each answers for the current restaurant's items.
void BuildBoards(DataManager& manager) {
    engine::GameObject* holder = engine::GameObject::Create("UpgradeBoards", manager.transform());
    holder->SetActive(false);
    for (int id = 1; id <= 10; ++id) {
        engine::GameObject* board = engine::Prefabs::Instantiate(UpgradeItemManager::BoardTemplate, holder->transform());
        if (!board || !board->GetComponent<UpgradeItemManager>()) {
            engine::Log::Error(std::string("UpgradeItemManager: board template ") + UpgradeItemManager::BoardTemplate +
                               " has no UpgradeItemManager; the restaurants read as not fully upgraded");
            manager.LstUpgradeRes.clear();
            return;
        }
        board->SetName("UpgradeRes" + std::to_string(id));
        manager.LstUpgradeRes.emplace_back(board);
    }
}

// Where the cards go: the rows inside the cards' group when it stacks rows of its own, else the group.
std::vector<engine::Transform*> CardRows(engine::Transform* group) {
    std::vector<engine::Transform*> rows;
    for (int i = 0; i < group->childCount(); ++i)
        if (engine::Transform* row = group->GetChild(i); row->gameObject()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>())
            rows.push_back(row);
    if (rows.empty()) rows.push_back(group);
    return rows;
}

// The player stores sit below the upgrade screens, so they ask through these hooks.
const bool registered = (DataManager::IsUpgradeObjectFull = &AllItemsFull, DataManager::BuildUpgradeObjects = &BuildBoards, true);
}  // namespace

bool UpgradeItemManager::AllFull() const {
    if (LstItemUpgrade.empty()) {
        // A board that never built its cards answers from the table its cards would show.
        for (int id = 1; id <= DataItemUpgrade::ItemCount(); ++id)
            if (DataItemUpgrade::Level(id) < 3) return false;
        return true;
    }
    for (const auto& item : LstItemUpgrade)
        if (!item || !item->IsFull()) return false;
    return true;
}

bool UpgradeItemManager::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"cell"}, error) && engine::ReadProp(props, "cell", cell, error);
}

void UpgradeItemManager::Awake() {
    if (!LstItemUpgrade.empty()) return;
    if (engine::Transform* row = transform()->Find("GroupItem"))
        GroupItem = engine::Handle<engine::HorizontalOrVerticalLayoutGroup>(row->gameObject()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>());
    const int count = DataItemUpgrade::ItemCount();
    const std::vector<engine::Transform*> rows = GroupItem ? CardRows(GroupItem->transform()) : std::vector{transform()};
    // The rows share the cards out evenly, the earlier rows taking one more when they do not divide.
    const int perRow = (count + static_cast<int>(rows.size()) - 1) / static_cast<int>(rows.size());
    for (int id = 1; id <= count; ++id) {
        engine::GameObject* go = engine::Prefabs::Instantiate(cell, rows[static_cast<size_t>((id - 1) / perRow)]);
        ItemUpgradeHandlde* card = go ? go->GetComponent<ItemUpgradeHandlde>() : nullptr;
        if (!card) {
            engine::Log::Error("UpgradeItemManager: cell template " + cell + " has no ItemUpgradeHandlde");
            break;
        }
        go->SetName("Item" + std::to_string(id));
        card->id = id;
        LstItemUpgrade.emplace_back(card);
        card->Jump(wait_show_done + delay_per_item * static_cast<float>(go->transform()->GetSiblingIndex()), item_jump_duration);
    }
    EventDispatcher::Instance().AddListener<EventName::PlaySoundOpenFood>(EVENT_HANDLER(OnPlaySoundOpenFood));
    listening_ = true;
}

void UpgradeItemManager::OnEnable() {
    SceneSingleton::OnEnable();
    // Restaurant 11's cards are drawn for a phone's frame; a tablet's taller frame spreads them out.
    if (GameSetting::isSceneIPAD && GameSetting::IDRestaurant == 11 && GroupItem) {
        GroupItem->transform()->SetLocalPosition(posTableGroup);
        GroupItem->SetSpacing(static_cast<float>(spacingGroup));
    }
}

void UpgradeItemManager::OnDestroy() {
    SceneSingleton::OnDestroy();
    if (listening_)
        EventDispatcher::Instance().RemoveListener<EventName::PlaySoundOpenFood>(EVENT_HANDLER(OnPlaySoundOpenFood));
    listening_ = false;
}

void UpgradeItemManager::OnPlaySoundOpenFood() {
    if (playSound) return;
    playSound = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayOpenFood();
    Invoke("ClearSound", [this] { playSound = false; }, 0.45f);
}
