#include "level/kitchen/ItemClickBase.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataUtils.h"
#include "effects/ItemClickEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/loop/Time.h"
#include "engine/tween/Tween.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemSpine.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"

namespace {
// Frame times are sums of float steps, so "exactly the window" may land a hair past it.
constexpr float WindowSlack = 1e-4f;
}  // namespace

void ItemClickBase::Awake() { Bind(); }

void ItemClickBase::Bind() {
    if (bound_) return;
    bound_ = true;
    if (!clockPath_.empty()) _clock = Require<ClockBase>(clockPath_);
    if (!itemSpinePaths_.empty()) itemSpines = RequireAll<ItemSpine>(itemSpinePaths_);
    for (const std::string& p : lstSpinePaths_) LstSpine.emplace_back(RequireChild(p));
    if (!lstclockPaths_.empty()) Lstclock = RequireAll<ClockBase>(lstclockPaths_);
    for (const std::string& p : lstItemJuicePaths_) lstItemJuice.emplace_back(RequireChild(p));
    if (!itemClickPath_.empty()) _itemClick = Require<ItemClickBase>(itemClickPath_);
    if (!clickEffectPath_.empty()) _clickEffect = Require<ItemClickEffect>(clickEffectPath_);
    else if (!_clickEffect) _clickEffect = engine::Handle<ItemClickEffect>(GetComponent<ItemClickEffect>());
    BindOwn();
}

void ItemClickBase::CheckRemoveFood(std::function<void()> callBack) {
    const float now = engine::Time::time;
    if (!onClick) {
        onClick = true;
        timeClick = now;
        return;
    }
    if (now - timeClick <= delay + WindowSlack) {
        GameSetting::isItemRecebin = true;
        DataUtils::DeleteKey("BurnCondition");
        if (callBack) callBack();
        onClick = false;
        timeClick = 0.f;
        return;
    }
    timeClick = now;
}

void ItemClickBase::RestaurantAction() {
    Bind();
    if (_clickEffect) _clickEffect->OnClick();
}

void ItemClickBase::OnClickSpineBBQ() {
    for (auto& spine : itemSpines)
        if (spine) spine->PlayItemClickEffect();
}

void ItemClickBase::PlayClickSpineAnimation() { OnClickSpineBBQ(); }

void ItemClickBase::OnPlayEffect() {
    engine::Transform* t = transform();
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{1.1f, 0.95f, t->localScale().z}, 0.1f));
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{1.0f, 1.2f, t->localScale().z}, 0.1f));
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{1.1f, 0.95f, t->localScale().z}, 0.1f));
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{1.f, 1.f, t->localScale().z}, 0.1f));
}

void ItemClickBase::PanTapTrash(const std::function<void()>& animateBin) {
    if (!_clock) return;
    engine::Handle<ItemClickBase> self(this);
    CheckRemoveFood([self, animateBin] {
        if (!self || !self->_clock) return;
        if (AudioManage::instance) AudioManage::instance->PlaySoundTrash();
        if (animateBin) animateBin();
        ClockBase* clock = self->_clock.get();
        clock->GetFood();
        clock->StateSmoke(false);
        clock->StateBurn(false);
        clock->Burn = false;
    });
}

bool ItemClickBase::TakeToStorage(int firstSlot, int count, int idFood) {
    if (!_clock) return false;
    for (int i = firstSlot; i < firstSlot + count; ++i) {
        StorageBase* slot = KitchenLevel::Storage(i);
        if (!slot || slot->isFull) continue;
        _clock->GetFood();
        slot->InitFoodStorage(idFood);
        slot->isFull = true;
        return true;
    }
    return false;
}

ClockBase* ItemClickBase::StartFirstFreePan(int firstPan, int count) {
    for (int i = firstPan; i < firstPan + count; ++i) {
        ItemClickBase* pan = KitchenLevel::Station(i);
        if (!pan) continue;
        pan->Bind();
        ClockBase* clock = pan->_clock.get();
        if (!clock || clock->isNull) continue;
        clock->gameObject()->SetActive(true);
        return clock;
    }
    return nullptr;
}

bool ItemClickBase::Configure(const engine::Json& props, std::string& error) {
    std::vector<std::string_view> known{"TypePos", "_clock", "itemSpines", "LstSpine", "Lstclock", "_itemClick",
                                        "delay", "lstItemJuice", "_clickEffect"};
    for (std::string_view k : OwnKeys()) known.push_back(k);
    if (!engine::CheckKnownKeys(props, known, error)) return false;
    if (props.contains("TypePos")) {
        if (!props["TypePos"].is_string() || !EnumParse(props["TypePos"].get<std::string>(), TypePos)) {
            error = "TypePos must name a station position such as \"PAN1\"";
            return false;
        }
    }
    return engine::ReadProp(props, "_clock", clockPath_, error) &&
           engine::ReadProp(props, "itemSpines", itemSpinePaths_, error) &&
           engine::ReadProp(props, "LstSpine", lstSpinePaths_, error) &&
           engine::ReadProp(props, "Lstclock", lstclockPaths_, error) &&
           engine::ReadProp(props, "_itemClick", itemClickPath_, error) &&
           engine::ReadProp(props, "delay", delay, error) &&
           engine::ReadProp(props, "lstItemJuice", lstItemJuicePaths_, error) &&
           engine::ReadProp(props, "_clickEffect", clickEffectPath_, error) && ConfigureOwn(props, error);
}

bool ItemClickBase::ConfigureOwn(const engine::Json&, std::string&) { return true; }
