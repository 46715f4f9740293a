#pragma once
// A plate beside the stations holding one finished dish until a customer takes it: a tap serves
// it, a quick second tap throws it away, and the helping hand makes every full slot serve itself.
// Subclasses decide only how a dish looks.
#include <any>
#include <functional>
#include <string>

#include "core/events/EventName.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/loop/Routine.h"

namespace engine {
class Image;
}
class ItemClickEffect;
class ConfigFoodBase;

// A slot's name for the tutorials.
enum class TypeStorage : int { NONE = 0, STORAGE1 = 1, STORAGE2 = 2, STORAGE3 = 3, STORAGE4 = 4, STORAGE5 = 5, STORAGE6 = 6 };

class StorageBase : public engine::Behaviour {
public:
    bool isFull = false;
    bool isDestroy = false;
    bool isDisable = false;
    TypeStorage _typeStorage = TypeStorage::NONE;
    int IDFood = 0;
    engine::Handle<engine::Image> imgFood;
    engine::Handle<engine::Transform> _parentFood;
    engine::Handle<engine::GameObject> _uiEffect;
    engine::Vec3 _pos{};
    float _scale = 1.f;
    engine::Handle<engine::GameObject> ObjFood;
    engine::Handle<ItemClickEffect> _clickEffect;
    bool onClick = false;
    float delay = 0.5f;
    float timeClick = 0.f;
    bool isFood = false;
    engine::Handle<ConfigFoodBase> _configFood;
    bool isDontServe = false;

    StorageBase() { receivesFrameCalls_ = false; }
    void Awake() override;
    void OnDestroy() override;

    // The double-tap test; `callBack` runs only when the dish is thrown away.
    virtual void CheckRemoveFood(std::function<void()> callBack);
    // The tap on the slot.
    virtual void OnClickServe();
    // Shows dish `IDFood` on the slot; the caller sets isFull.
    virtual void InitFoodStorage(int IDFood);
    // Empties the slot.
    virtual void ServerDone();

    void AutoServe();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Bind();

protected:
    virtual bool ConfigureOwn(const engine::Json& props, std::string& error);
    virtual std::vector<std::string_view> OwnKeys() const { return {}; }
    virtual void BindOwn() {}
    // The serving request of a tap, for the dish held now.
    void RequestServe();
    bool bound_ = false;

private:
    engine::Routine DelayedServe();
    std::string imgFoodPath_, parentFoodPath_, uiEffectPath_, objFoodPath_, clickEffectPath_, configFoodPath_;
    bool listening_ = false;
};
