/*
 * Takes a donut through raw, cooked, burnt and gone on four pans that share one sound group. A
 * cooking stage shows itself in two ways: a sprite on the item's Image if it has one, and an
 * effect on its ItemSpine if it has one. Other clock types skip the donut work but still get the
 * base step in CookingBurn and GetFood. CloseOven and OpenLoven stand apart from this and swap two
 * optional objects.
 */
#include "level/kitchen/ClockRes1.h"

#include "data/database/Common.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ClockResSteps.h"
#include "level/kitchen/ItemSpine.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(ClockRes1);

using namespace ClockResSteps;

namespace {
// The pan's donut picture when its kitchen item has no skeleton to play the cooking on.
void ShowDonut(engine::GameObject* donut, const char* sprite) {
    if (!donut) return;
    // A null sprite hides the object and leaves its picture as it was, which is how GetFood
    // empties the pan.
    donut->SetActive(sprite != nullptr);
    if (auto* image = donut->GetComponent<engine::Image>(); image && sprite) image->SetSprite(sprite);
}
}  // namespace

void ClockRes1::Awake() {
    ClockBase::Awake();
    // An empty path leaves the handle unset, and CloseOven and OpenLoven then skip that object.
    if (!closePath_.empty()) objClose = engine::Handle<engine::GameObject>(RequireChild(closePath_));
    if (!openPath_.empty()) objOpen = engine::Handle<engine::GameObject>(RequireChild(openPath_));
}

ItemSpine* ClockRes1::Spine() const { return item ? item->GetComponent<ItemSpine>() : nullptr; }

void ClockRes1::SetData() {
    if (!IsDonutPan()) return;
    GroupStart(Pan1());
    TimeCook = Common::TimeCookDonut();
    TimeBurnt = Common::TimeBurntDonut();
    ShowDonut(item.get(), "Restaurant1/donut_raw");
    StartPop();
    // PanNumber counts from PAN1, so the first pan passes 1 and not 0 to the spine.
    if (ItemSpine* spine = Spine()) spine->PlayPanDonutEffect1(PanNumber());
    StateSmoke(true);
    StateBurn(false);
}

void ClockRes1::Cooking() {
    if (!IsDonutPan()) return;
    DonePop();
    ShowDonut(item.get(), "Restaurant1/donut_cooked");
    if (ItemSpine* spine = Spine()) spine->PlayPanDonutEffect2(PanNumber());
    isComplete = true;
    GroupEnd(Pan1());
    StateSmoke(false);
}

void ClockRes1::CookingBurn() {
    ClockBase::CookingBurn();
    if (!IsDonutPan()) return;
    GroupBurnt(Pan1());
    ShowDonut(item.get(), "Restaurant1/donut_burnt");
    if (ItemSpine* spine = Spine()) spine->PlayPanDonutEffect3(PanNumber());
    StateSmoke(false);
    StateBurn(true);
    Burn = true;
}

void ClockRes1::GetFood() {
    ClockBase::GetFood();
    // Taken or thrown away, the donut leaves the pan empty.
    if (IsDonutPan()) ShowDonut(item.get(), nullptr);
    KitchenArt::Play(ObjProduct, "Empty", false);
}

void ClockRes1::CloseOven() {
    if (objClose) objClose->SetActive(true);
    if (objOpen) objOpen->SetActive(false);
}

void ClockRes1::OpenLoven() {
    if (objClose) objClose->SetActive(false);
    if (objOpen) objOpen->SetActive(true);
}

bool ClockRes1::ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error) {
    handled.insert(handled.end(), {"objClose", "objOpen"});
    return engine::ReadProp(props, "objClose", closePath_, error) && engine::ReadProp(props, "objOpen", openPath_, error);
}
