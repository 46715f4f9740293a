/*
 * Emits bursts of collectible items from a routine and reuses them between bursts. CollectItem
 * starts PopItems, which asks TakeItem for an idle or new item, set up with its target and timing,
 * and then plays it. A burst is either a plain stream of one template or, when grouped_ is set,
 * rounds of three items from two templates.
 */
#include "effects/CoinsEffects.h"

#include <nlohmann/json.hpp>

#include "core/ui/AudioManage.h"
#include "effects/CollectingAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"

REGISTER_COMPONENT(CoinsEffect1);
REGISTER_COMPONENT(CoinsEffect2);
REGISTER_COMPONENT(CoinsEffect3);
REGISTER_COMPONENT(CoinsEffect4);
REGISTER_COMPONENT(CoinsEffect5);
REGISTER_COMPONENT(CoinsEffect6);

bool CoinsEffectBase::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"_emissionRate", "_itemDisplayer", "_itemPrefab", "_itemPrefab1"}, error))
        return false;
    return engine::ReadProp(props, "_emissionRate", _emissionRate, error) &&
           engine::ReadProp(props, "_itemDisplayer", displayerPath_, error) &&
           engine::ReadProp(props, "_itemPrefab", _itemPrefab, error) &&
           engine::ReadProp(props, "_itemPrefab1", _itemPrefab1, error);
}

void CoinsEffectBase::Awake() {
    if (_itemDisplayer) return;
    engine::Transform* found = displayerPath_.empty() ? nullptr : transform()->Find(displayerPath_);
    // Falls back to this object's own transform when the path is empty or finds nothing.
    _itemDisplayer = engine::Handle<engine::Transform>(found ? found : transform());
}

void CoinsEffectBase::CollectItem(int quantity, engine::GameObject* obj, int coins, const std::string& path, float time) {
    StartRoutine(PopItems(quantity, engine::Handle<engine::GameObject>(obj), coins, path, time));
}

// Reuses the item at `index` if it still exists and is not animating; otherwise a new one is
// appended. With three idle items in the list, a burst of five reuses 0 to 2 and creates two more.
// Returns null when the template cannot be used, and the callers then skip that item but keep the
// rhythm.
CollectingAnimation* CoinsEffectBase::TakeItem(size_t index, const std::string& prefab, engine::GameObject* target,
                                               int coins, const std::string& path, float time, bool first) {
    CollectingAnimation* item = nullptr;
    if (index < _itemList.size() && _itemList[index] && !_itemList[index]->_animationRunning)
        item = _itemList[index].get();
    if (!item) {
        engine::GameObject* made = engine::Prefabs::Instantiate(prefab, transform());
        item = made ? made->GetComponent<CollectingAnimation>() : nullptr;
        if (!item) {
            // Without this the unusable instance would stay under the transform.
            if (made) engine::Destroy(made);
            engine::Log::WarningOnce("coin-burst:" + prefab, "Coin burst: the item template '" + prefab +
                                                                 "' is missing or has no CollectingAnimation");
            return nullptr;
        }
        _itemList.emplace_back(item);
    }
    item->Initialize(_itemDisplayer.get(), transform(), {0, 0, 0}, {1, 1, 1});
    item->path = path;
    item->_target = engine::Handle<engine::GameObject>(target);
    item->_time = time;
    // The whole amount goes to one item and is not split: a burst of 5 for 100 coins sets 100 on
    // the first item only.
    if (first) item->Coins = coins;
    return item;
}

// The target handle and the path are taken by value because the routine outlives the call that
// started it; a reference to the caller's string could dangle after the first wait.
engine::Routine CoinsEffectBase::PopItems(int quantity, engine::Handle<engine::GameObject> target, int coins,
                                          std::string path, float time) {
    // Each coin counts as its own emission index, so a burst finds its own items again next time.
    size_t index = 0;
    for (int i = 0; i < quantity; ++i) {
        if (!grouped_) {
            if (CollectingAnimation* item = TakeItem(index++, _itemPrefab, target.get(), coins, path, time, i == 0))
                item->PlayAnim(_itemDisplayer ? _itemDisplayer->position() : engine::Vec3{});
            co_await engine::Wait(_emissionRate);
            continue;
        }
        // A grouped round uses three indexes, so a quantity of 2 covers 0 to 5, with 0 and 3 from
        // _itemPrefab and the rest from _itemPrefab1.
        CollectingAnimation* first = TakeItem(index++, _itemPrefab, target.get(), coins, path, time, i == 0);
        // The item may be destroyed during the wait below, so it is held by handle and checked
        // again before it plays.
        engine::Handle<CollectingAnimation> held(first);
        co_await engine::Wait(0.1f);
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayClickCoin();
        if (held) held->PlayAnim(held->transform()->position());
        co_await engine::Wait(0.366f);
        // Each pause follows its item: 0.066 seconds after the second, _emissionRate after the
        // third. A round therefore lasts 0.532 seconds plus _emissionRate.
        for (float pause : {0.066f, _emissionRate}) {
            if (CollectingAnimation* next = TakeItem(index++, _itemPrefab1, target.get(), coins, path, time, false))
                next->PlayAnim(next->transform()->position());
            co_await engine::Wait(pause);
        }
    }
}

// Places a copy at `pos` under the object named "Canvas", and does nothing if there is none. The
// copy is not added to _itemList, so bursts never reuse it.
void CoinsEffectBase::DropCopy(engine::Vec3 pos) {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    if (!canvas) return;
    engine::GameObject* copy = engine::Prefabs::Instantiate(_itemPrefab, canvas->transform());
    if (!copy) return;
    copy->transform()->SetPosition(pos);
    copy->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
}
