#pragma once
// A kitchen station the player taps: a pan, an ingredient or topping bin, a drink machine, a tray
// or the recycle bin. Each restaurant's subclass decides what a tap does by the station's TypePos;
// the base gives the press feedback and the double tap that throws burnt food away.
#include <functional>
#include <string>
#include <vector>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ClockBase;
class ItemSpine;
class ItemClickEffect;
class StorageBase;

class ItemClickBase : public engine::Behaviour {
public:
    TypeMovePos TypePos = TypeMovePos::PAN1;
    engine::Handle<ClockBase> _clock;
    std::vector<engine::Handle<ItemSpine>> itemSpines;
    std::vector<engine::Handle<engine::GameObject>> LstSpine;
    std::vector<engine::Handle<ClockBase>> Lstclock;
    engine::Handle<ItemClickBase> _itemClick;
    float delay = 0.5f;
    float timeClick = 0.f;
    bool onClick = false;
    std::vector<engine::Handle<engine::GameObject>> lstItemJuice;
    engine::Handle<ItemClickEffect> _clickEffect;

    ItemClickBase() { receivesFrameCalls_ = false; }
    void Awake() override;

    // One tap of a double tap that trashes: `callBack` does the trashing.
    virtual void CheckRemoveFood(std::function<void()> callBack);
    // One tap on the station; subclasses call this first for the press feedback.
    virtual void RestaurantAction();

    void OnClickSpineBBQ();
    void PlayClickSpineAnimation();
    void OnPlayEffect();

    bool Configure(const engine::Json& props, std::string& error) override;

    // Template references are bound on first use too, since stations of locked foods stay
    // switched off (and so never wake) while the level reaches them by index.
    void Bind();

protected:
    // Subclasses configure their own values on top of the base's.
    virtual bool ConfigureOwn(const engine::Json& props, std::string& error);
    virtual std::vector<std::string_view> OwnKeys() const { return {}; }
    virtual void BindOwn() {}

    // Shared tap rules.
    // Burnt pan: double tap trashes (the recycle bin animates through `animateBin`).
    void PanTapTrash(const std::function<void()>& animateBin);
    // The first empty slot of lstStorage[first .. first+count-1] takes the pan's food.
    bool TakeToStorage(int firstSlot, int count, int idFood);
    // The first free pan of LstItemClick[first .. first+count-1] starts cooking.
    ClockBase* StartFirstFreePan(int firstPan, int count);

    bool bound_ = false;

private:
    std::string clockPath_;
    std::vector<std::string> itemSpinePaths_, lstSpinePaths_, lstclockPaths_, lstItemJuicePaths_;
    std::string itemClickPath_, clickEffectPath_;
};
