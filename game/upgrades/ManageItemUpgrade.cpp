/*
 * Builds an upgrade board's cards from one template and one registered card class, both named in
 * the board's props. The class name's place in CardClasses picks the card table, and that table's
 * size gives the number of cards. Awake puts each item under one of two groups by the type of its
 * first upgrade row, and the two lists it fills are what Card and Cards search later. The board
 * also answers the open-food event with a sound, dropping repeats for 0.45 seconds.
 */
#include "upgrades/ManageItemUpgrade.h"

#include <algorithm>
#include <memory>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/database/ConnectDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"

REGISTER_COMPONENT(ManageItemUpgrade);

namespace {

// The order matters: a name's index plus one is the number passed to CardTableOf, so ItemDonut
// asks for table 1 and ItemRes8 for table 8.
constexpr const char* CardClasses[] = {"ItemDonut", "ItemRes2", "ItemRes3", "ItemRes4",
                                       "ItemRes5",  "ItemRes6", "ItemRes7", "ItemRes8"};

// An item's tab is its first row's: 1 the kitchen's stations, anything else its foods.
bool CookTab(int id) {
    // A missing table, an unknown id and an entry without rows all count as foods, so such an item
    // still gets a card.
    const auto table = ConnectDB::SetUpgradeRest(GameSetting::IDRestaurant);
    if (!table) return false;
    const auto it = table->find(id);
    return it != table->end() && !it->second.empty() && it->second.front().Type == 1;
}

}  // namespace

bool ManageItemUpgrade::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"card", "cell", "cards"}, error) || !engine::ReadProp(props, "card", card, error) ||
        !engine::ReadProp(props, "cell", cell, error))
        return false;
    if (std::find(std::begin(CardClasses), std::end(CardClasses), card) == std::end(CardClasses)) {
        error = "card \"" + card + "\" is not an upgrade card class";
        return false;
    }
    if (const auto it = props.find("cards"); it != props.end()) {
        // Each entry must be an object because Awake writes an "id" key into its copy, which a
        // JSON number or list would refuse.
        if (!it->is_array() || !std::all_of(it->begin(), it->end(), [](const engine::Json& v) { return v.is_object(); })) {
            error = "cards must be a list of objects";
            return false;
        }
        cards = *it;
    }
    return true;
}

void ManageItemUpgrade::Awake() {
    // A second call must not build the cards or add the listener again.
    if (built_) return;
    built_ = true;
    GroupCook = RequireChild("GroupCook");
    GroupCarrot = RequireChild("GroupCarrot");
    if (bindingFailed()) return;
    const CardTable* table = nullptr;
    for (size_t i = 0; i < std::size(CardClasses); ++i)
        if (card == CardClasses[i]) table = CardTableOf(static_cast<int>(i) + 1);
    const int count = table ? static_cast<int>(table->items.size()) : 0;
    for (int id = 1; id <= count; ++id) {
        const bool cook = CookTab(id);
        engine::GameObject* parent = cook ? GroupCook.get() : GroupCarrot.get();
        engine::GameObject* go = engine::Prefabs::Instantiate(cell, parent->transform());
        if (!go) break;
        go->SetName("Item" + std::to_string(id));
        // With two entries in cards, items 1 and 2 start from cards[0] and cards[1] and item 3
        // from an empty object. The id is written last, over anything the entry held.
        engine::Json props = id <= static_cast<int>(cards.size()) ? cards[static_cast<size_t>(id - 1)] : engine::Json::object();
        props["id"] = id;
        std::string error;
        std::unique_ptr<engine::Component> made = engine::ComponentRegistry::Create(card, props, error);
        if (!made) {
            engine::Log::Error("ManageItemUpgrade: card " + std::to_string(id) + " of " + card + ": " + error);
            engine::DestroyImmediate(go);
            break;
        }
        // The cast relies on every class in CardClasses deriving from ItemUpgradeBase, so a new
        // name there must keep to that.
        auto* item = static_cast<ItemUpgradeBase*>(go->AddComponentRaw(std::move(made)));
        (cook ? LstItemTabCook : LstItemTabCarrot).emplace_back(item);
    }
    EventDispatcher::Instance().AddListener<EventName::PlaySoundOpenFood>(EVENT_HANDLER(OnPlaySoundOpenFood));
    listening_ = true;
}

ItemUpgradeBase* ManageItemUpgrade::Card(int id) const {
    for (const auto* list : {&LstItemTabCook, &LstItemTabCarrot})
        for (const auto& c : *list)
            if (c && c->id == id) return c.get();
    return nullptr;
}

std::vector<engine::Handle<ItemUpgradeBase>> ManageItemUpgrade::Cards() const {
    std::vector<engine::Handle<ItemUpgradeBase>> all(LstItemTabCook);
    all.insert(all.end(), LstItemTabCarrot.begin(), LstItemTabCarrot.end());
    // Empty handles sort as id 0, ahead of the cards, whose ids start at 1.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return (a ? a->id : 0) < (b ? b->id : 0); });
    return all;
}

void ManageItemUpgrade::OnDestroy() {
    SceneSingleton::OnDestroy();
    // Awake can leave before it adds the listener, so only a board that did add it removes it.
    if (listening_)
        EventDispatcher::Instance().RemoveListener<EventName::PlaySoundOpenFood>(EVENT_HANDLER(OnPlaySoundOpenFood));
    listening_ = false;
}

void ManageItemUpgrade::OnPlaySoundOpenFood() {
    if (playSound) return;
    playSound = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayOpenFood();
    Invoke("ClearSound", [this] { playSound = false; }, 0.45f);
}
