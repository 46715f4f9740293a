#pragma once
// Coin burst emitters: CollectItem releases coins one after another from `_itemDisplayer`; each is a
// CollectingAnimation that flies the named path to a counter. The first four members release
// groups of three (with the coin click), the last two single coins and can drop a small copy where
// the player tapped.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/loop/Routine.h"

class CollectingAnimation;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CoinsEffectBase : public engine::Behaviour {
public:
    CoinsEffectBase() { receivesFrameCalls_ = false; }

    float _emissionRate = 0.1f;
    engine::Handle<engine::Transform> _itemDisplayer;
    std::string _itemPrefab, _itemPrefab1;  // templates
    std::vector<engine::Handle<CollectingAnimation>> _itemList;

    void CollectItem(int quantity, engine::GameObject* obj, int coins, const std::string& path, float time);

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    explicit CoinsEffectBase(bool grouped) : grouped_(grouped) { receivesFrameCalls_ = false; }
    // A small copy of the item, without a flight, at a world position on the scene's "Canvas".
    void DropCopy(engine::Vec3 pos);

private:
    engine::Routine PopItems(int quantity, engine::Handle<engine::GameObject> target, int coins, std::string path,
                             float time);
    CollectingAnimation* TakeItem(size_t index, const std::string& prefab, engine::GameObject* target, int coins,
                                  const std::string& path, float time, bool first);
    bool grouped_ = true;
    std::string displayerPath_;
};

// One member of the family; each keeps the last of its kind created.
template <int Member>
class CoinsEffectN : public SceneSingleton<CoinsEffectN<Member>, CoinsEffectBase> {
public:
    CoinsEffectN() : SceneSingleton<CoinsEffectN<Member>, CoinsEffectBase>(Member <= 4) {}
    static inline const engine::Handle<CoinsEffectN>& _instance = SceneSingleton<CoinsEffectN<Member>, CoinsEffectBase>::current_;
    static constexpr bool KeepWhileDisabled = true;
    void OnClickEffect(engine::Vec3 pos)
        requires(Member >= 5)
    {
        this->DropCopy(pos);
    }
};

using CoinsEffect1 = CoinsEffectN<1>;
using CoinsEffect2 = CoinsEffectN<2>;
using CoinsEffect3 = CoinsEffectN<3>;
using CoinsEffect4 = CoinsEffectN<4>;
using CoinsEffect5 = CoinsEffectN<5>;
using CoinsEffect6 = CoinsEffectN<6>;
