#pragma once
// One decorable item of a decoration scene: a picture in one of three looks, shown once its mission
// is listed, built with the mission's cards (or gems), and given further looks bought once with
// gems or an advertisement. A tap on a built item opens the option picker on it; the picker's
// preview and confirm requests reach it as ChangeOptionItemDecorate and ChooseOptionItemDecorate.
#include <any>
#include <string>
#include <vector>

#include "core/events/EventName.h"
#include "core/events/EventPayloads.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Button;
class ParticleSystem;
}  // namespace engine
struct ProcessMission;
struct MisionData;

enum class TypeAnimDeco { UpToDownScaleY = 0, None = 1 };

class itemDecorate : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float PRESS_TIME = 0.1f;

    int ID = 0;
    int option = 0;
    std::string spriteAtlas;  // the atlas address, empty until found
    engine::Handle<engine::Image> spriterenderer;
    std::string NameSprite;
    int bundlepack = 1;
    float pressTime = 0.f;
    bool isEffectColor = false, EffectScale = false;
    bool Selecting = false;
    TypeAnimDeco typeAnimDeco = TypeAnimDeco::UpToDownScaleY;
    bool animbuild = true;
    bool EffectBuild = true;
    std::vector<engine::Handle<engine::ParticleSystem>> lstEffectbuild;
    bool EffectSpecial = false;
    std::vector<engine::Handle<engine::ParticleSystem>> lstEffectSpecial;
    engine::Tween tcolor, tscale1, tscale2;

    // The atlas names of item `id` in set `set`, and the sprite of its look `look`.
    static std::string AtlasName(int set, int id);
    static std::string SpriteName(int set, int id, int look);

    void LoadSpriteAtlas(bool isLoadSprite);
    void UpdateUI() { LoadSpriteAtlas(true); }
    void SetSprite();
    void SetactiveCollider();
    void ReApplycolider() { SetactiveCollider(); }
    void AnimBuild();
    void EffectColor();
    void EffectAnimScale();
    void OnEffectSpecial();
    void SetOption(EventName event, const DecorateRequest& request);
    void Backmap();
    // The release of a tap on the item.
    void OnClick();
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine WaitAtlas();
    const std::string* FindAtlas() const;
    ProcessMission* Record() const;
    const MisionData* Row() const;
    void Save(int look);
    void Preview(ProcessMission& record, const MisionData& row, int look);
    void Confirm(ProcessMission& record, const MisionData& row, int look);
    void BuildWithCards(ProcessMission& record, const MisionData& row, int look);
    void BuildWithGems(ProcessMission& record, const MisionData& row, int look);
    void BuyLook(ProcessMission& record, const MisionData& row, int look);
    int Set() const;

    engine::Handle<engine::Button> button_;
    engine::RoutineHandle atlasWait_;
    bool listening_ = false;
    int pressPointer_ = -1;  // the pointer pressing the item, -1 when none
};
