/*
 * Turns food ids into pictures and captions in three reused slots. The ShowBubbleType methods go
 * through ShowSlots, which sizes the slots for the dish count and then has DrawSlot fill each one:
 * DishFor picks a name, Resolve maps it to content, and the result is either a sprite set on an
 * image or a template instantiated by InitObjFood. Awake must have bound the children first.
 * ActiveDoneOrder adds check marks that stay until the next OnEnable removes them.
 */
#include "level/play/StatusObject.h"

#include <algorithm>
#include <string>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "level/flow/TopBar.h"
#include "level/play/CustomerObject.h"
#include "level/play/HeartTimeLest.h"

REGISTER_COMPONENT(StatusObject);

namespace {

using S = GameSettingStations;

BubbleDish Sprite(std::string name) { return {BubbleDish::Kind::Sprite, std::move(name)}; }
BubbleDish Obj(std::string name) { return {BubbleDish::Kind::Object, std::move(name)}; }
std::string N(const char* text, int value) { return text + std::to_string(value); }

// These names carry their folder because Resolve returns restaurant 1's names unchanged; at level
// 2 food 1 becomes "Donut/Up2/juice". Ids outside 1 to 6 give Kind::None, which leaves the slot
// without a picture.
BubbleDish Res1(int k) {
    if (k == 1) return Sprite("Donut/Up" + std::to_string(S::DonutJuice_Up.get()) + "/juice");
    if (k >= 2 && k <= 6) return Obj(N("Donut/MainFood/Prefab/Food", k));
    return {};
}
BubbleDish Res2(int k) {
    if (k == 1) return Sprite(N("Juice_", S::Res2_Juice_Up));
    if (k >= 2 && k <= 5) return Obj(N("Egg", k));
    if (k >= 6 && k <= 9) return Obj(N("Flour", k));
    if (k == 10) return Sprite(N("kem_lv", S::Res2_Yogurt_Up));
    return {};
}
// Each range has its own offset, so the art numbers need not start at 1: food 2 is "Crab1", food 6
// is "Lobster2" and food 10 is "Soup1".
BubbleDish Res3(int k) {
    if (k == 1) return Sprite(N("nuoclv", S::Res3_Juice_Up));
    if (k >= 2 && k <= 5) return Obj(N("Crab", k - 1));
    if (k >= 6 && k <= 9) return Obj(N("Lobster", k - 4));
    if (k >= 10 && k <= 12) return Obj(N("Soup", k - 9));
    return {};
}
BubbleDish Res4(int k) {
    if (k == 1) return Sprite(N("cocnuoc", S::Res4_Juice_Up));
    // Level and variant sit side by side, level first: food 3 at bun level 2 is "burgers_22".
    if (k >= 2 && k <= 5) return Sprite(N("burgers_", S::Res4_BunBurrger_Up) + std::to_string(k - 1));
    if (k >= 6 && k <= 9) return Obj(N("HotDog", k - 5));
    if (k == 10) return Sprite(N("potato", S::Res4_Potato_Up));
    return {};
}
BubbleDish Res5(int k) {
    if (k == 1) return Sprite(N("coc", S::Res5_Juice_Up));
    if (k >= 2 && k <= 5) return Obj(N("Duck", k - 1));
    if (k >= 6 && k <= 9) return Obj(N("Fish", k - 5));
    if (k == 10) return Sprite(N("banh-macaron", S::Res5_Macaron_Up));
    return {};
}
BubbleDish Res6(int k) {
    if (k == 1) return Sprite(N("cocnuoc", S::Res6_Juice_Up));
    if (k >= 2 && k <= 5) return Obj(N("Bread", k - 1));
    if (k >= 6 && k <= 9) return Obj(N("Egg", k - 5));
    if (k == 10) return Sprite(N("icream2_", S::Res6_Cake_Up));
    // Two upgrade levels choose this picture: 2 for the first and 3 for the second give
    // "catalan-cream2_b3".
    if (k == 11) return Sprite(N("catalan-cream", S::Res6_Cake_Up) + N("_b", S::Res6_kemdau_Up));
    if (k == 12) return Sprite(N("kem", S::Res6_Cake_Up) + N("-OQ", S::Res6_Socola_Up));
    return {};
}
BubbleDish Res7(int k) {
    if (k == 1) return Sprite(N("coclv", S::Res7_Juice_Up));
    if (k == 2) return Sprite(N("Sdlv", S::Res7_Fruits_Up));
    if (k >= 3 && k <= 10) return Obj(N("Meat", k - 2));
    if (k >= 11 && k <= 13) return Obj(N("Bread", k - 10));
    return {};
}
BubbleDish Res8(int k) {
    if (k == 1) return Sprite(N("Cup_lv", S::Res_Item7_Up));
    if (k >= 2 && k <= 17) return Obj(N("Pizza", k - 1));
    if (k >= 18 && k <= 21) return Obj(N("MeatFood", k - 17));
    if (k == 22) return Sprite(N("Cannoli", S::Res_Item17_Up));
    return {};
}

// Restaurant 1's art is built in; the others name entries of their content bundle's tables.
std::string Resolve(int idRes, const BubbleDish& dish) {
    if (idRes == 1) return dish.name;
    const auto& table = dish.kind == BubbleDish::Kind::Sprite ? GameSetting::listSpriteRes : GameSetting::listObjRes;
    if (table) {
        if (auto it = table->find(dish.name); it != table->end()) return it->second;
    }
    engine::Log::WarningOnce("bubble:" + dish.name, "Order bubble: restaurant " + std::to_string(idRes) +
                                                        " content has no '" + dish.name + "'; the slot stays empty");
    // The empty name makes DrawSlot stop before it shows a caption or picture.
    return {};
}

void SetShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// An order bubble only shows what is wanted; it stands over the kitchen in front of the customer,
// so its pictures must let a tap through to the pan or plate beneath.
void PassTaps(engine::GameObject* go) {
    if (!go) return;
    for (engine::Graphic* graphic : go->GetComponentsInChildren<engine::Graphic>(true)) graphic->SetRaycastTarget(false);
}

// The scale that fits a picture of `size` whole into `box`.
float FitScale(engine::Vec2 size, engine::Vec2 box) {
    // A picture without a size keeps scale 1 rather than dividing by zero.
    if (size.x <= 0 || size.y <= 0) return 1.f;
    // The tighter side decides: 300 by 110 into 150 by 110 gives min(0.5, 1) = 0.5. A picture
    // smaller than the box is enlarged the same way.
    return std::min(box.x / size.x, box.y / size.y);
}

}  // namespace

// Slot heights share the bubble's 360 inner units alike (its layout splits them; the bottom padding
// keeps clear of its tail); the pictures and names are sized so a dish reads at 40 pixels and more
// and its name at 10 in a 1280x720 window.
constexpr int BubblePaddingTop = 12, BubblePaddingBottom = 48;
// One row per dish count. With three dishes a slot spans -60 to 60; the picture centred at 22
// covers -13 to 57 and the caption at -36 covers -58 to -14, so they clear each other by one unit.
constexpr BubbleSlotLayout SlotLayouts[3] = {
    {360.f, {0, 50}, {170, 170}, {0, -90}, {190, 56}, 24},
    {180.f, {0, 28}, {150, 110}, {0, -60}, {190, 48}, 21},
    {120.f, {0, 22}, {150, 70}, {0, -36}, {190, 44}, 18},
};

// Clamping keeps the index inside the table: 0 dishes get the one-dish row and 5 the three-dish
// row.
const BubbleSlotLayout& StatusObject::LayoutFor(int dishes) { return SlotLayouts[std::clamp(dishes, 1, 3) - 1]; }

std::string StatusObject::NameTerm(int idRes, int IDFood) {
    return "Food/Res" + std::to_string(idRes) + "_" + std::to_string(IDFood);
}

// Levels are read at the time of the call, so an upgrade can change the result for the same ids.
// Restaurants outside 1 to 8 use a plain template name such as "Food4".
BubbleDish StatusObject::DishFor(int idRes, int IDFood) {
    switch (idRes) {
        case 1: return Res1(IDFood);
        case 2: return Res2(IDFood);
        case 3: return Res3(IDFood);
        case 4: return Res4(IDFood);
        case 5: return Res5(IDFood);
        case 6: return Res6(IDFood);
        case 7: return Res7(IDFood);
        case 8: return Res8(IDFood);
        default: return Obj(N("Food", IDFood));
    }
}

void StatusObject::Awake() {
    ObjCanvas = GetComponent<engine::Canvas>();
    ObjCustomer = GetComponentInParent<CustomerObject>();
    BubbleOrder = RequireChild("Bubble");
    BubbleEffect = BubbleOrder;
    TimeLest = Require<HeartTimeLest>("Bubble/TimeBar");
    imgCheck = Require<engine::Image>("Check");
    for (int k = 0; k < 3; ++k) {
        const std::string slot = "Bubble/Slot" + std::to_string(k + 1);
        _dish[k] = RequireChild(slot);
        lstAnim[k] = RequireChild(slot + "/Anchor");
        lstImgDish[k] = Require<engine::Image>(slot + "/Dish");
        _lstImgFood[k] = Require<engine::Image>(slot + "/Food");
        LstImgProduct[k] = Require<engine::Image>(slot + "/Product");
        _parentDish[k] = RequireChild(slot + "/Place");
        captions[k] = Require<engine::Text>(slot + "/Caption");
    }
    // Reaches only what hangs here now; dish templates instantiated later get their own pass in
    // InitObjFood.
    PassTaps(gameObject());
}

// Clears what the previous use left behind. Check marks shrink to nothing but are not destroyed
// when their animation ends, so that happens here; a handle may be empty, hence the test.
void StatusObject::OnEnable() {
    for (auto it = lstCheckDone.rbegin(); it != lstCheckDone.rend(); ++it)
        if (*it) engine::Destroy(it->get());
    lstCheckDone.clear();
    if (TimeLest) TimeLest->ResetData();
    if (ObjCustomer) ObjCustomer->isServe = false;
}

void StatusObject::ResetBubble() {
    transform()->SetLocalPosition({95, 230, 0});
    SetShown(BubbleOrder.get(), false);
    // Takes back the half-unit shift ShowSlots gives a three-dish bubble, as long as the bubble is
    // the first child.
    if (transform()->childCount() > 0) transform()->GetChild(0)->SetLocalPosition({0, 0, 0});
    if (TimeLest) TimeLest->ResetTime();
}

// DrawSlot leaves each sprite dish at its own fitted scale; this brings the images back to 1
// before a new order is laid out.
void StatusObject::ResetItem() {
    for (auto& img : _lstImgFood)
        if (img) img->transform()->SetLocalScale({1, 1, 1});
}

void StatusObject::ShowBubbleType1(int idfood) { ShowSlots({idfood}); }
void StatusObject::ShowBubbleType2(int idFood1, int idFood2) { ShowSlots({idFood1, idFood2}); }
void StatusObject::ShowBubbleType3(int idFood1, int idFood2, int idFood3) { ShowSlots({idFood1, idFood2, idFood3}); }

// Works in two passes, layout for the three slots and then drawing. foods may hold at most three
// ids: LayoutFor clamps a larger count, but the drawing loop indexes the slot arrays with it
// directly.
void StatusObject::ShowSlots(const std::vector<int>& foods) {
    ResetItem();
    SetShown(BubbleOrder.get(), true);
    const int n = static_cast<int>(foods.size());
    if (auto* layout = BubbleOrder ? BubbleOrder->GetComponent<engine::VerticalLayoutGroup>() : nullptr) {
        engine::RectOffset padding = layout->padding();
        padding.top = BubblePaddingTop;
        padding.bottom = BubblePaddingBottom;
        layout->SetPadding(padding);
    }
    if (n == 3 && BubbleOrder) BubbleOrder->transform()->SetLocalPosition({0, 0.5f, 0});
    const BubbleSlotLayout& at = LayoutFor(n);
    for (int k = 0; k < 3; ++k) {
        // Slots past the count are only hidden and keep their old content until an order needs
        // them again.
        SetShown(_dish[k].get(), k < n);
        if (k >= n || !_dish[k]) continue;
        if (auto* slot = _dish[k]->rectTransform()) slot->SetSizeDeltaY(at.slotHeight);
        for (engine::GameObject* picture : {_parentDish[k].get(), _lstImgFood[k] ? _lstImgFood[k]->gameObject() : nullptr,
                                            LstImgProduct[k] ? LstImgProduct[k]->gameObject() : nullptr}) {
            if (!picture || !picture->rectTransform()) continue;
            picture->rectTransform()->SetAnchoredPosition(at.pictureCentre);
            picture->rectTransform()->SetSizeDelta(at.pictureSize);
        }
        // The check anchor sits just inside the picture's right edge, a quarter of its height
        // above centre: with two dishes x = 150 / 2 - 5 = 70 and y = 28 + 110 / 4 = 55.5.
        if (lstAnim[k] && lstAnim[k]->rectTransform())
            lstAnim[k]->rectTransform()->SetAnchoredPosition({at.pictureSize.x / 2 - 5, at.pictureCentre.y + at.pictureSize.y / 4});
        if (engine::Text* caption = captions[k].get(); caption && caption->gameObject()->rectTransform()) {
            caption->gameObject()->rectTransform()->SetAnchoredPosition(at.captionCentre);
            caption->gameObject()->rectTransform()->SetSizeDelta(at.captionSize);
            caption->SetFontSize(at.captionFont);
            caption->SetResizeTextMaxSize(at.captionFont);
        }
    }
    // Drawing comes last because DrawSlot replaces a sprite image's box with the sprite's native
    // size, which the loop above would overwrite.
    for (int k = 0; k < n; ++k) DrawSlot(k, foods[k], at);
}

// Resets the slot before looking up the dish, since slots are reused and an early return must not
// leave the last order's food or caption on show.
void StatusObject::DrawSlot(int k, int IDFood, const BubbleSlotLayout& at) {
    const int idRes = GameSetting::IDRestaurant;
    ObjFood.clear();
    if (lstImgDish[k]) lstImgDish[k]->gameObject()->SetActive(idRes == 2);
    if (_lstImgFood[k]) _lstImgFood[k]->gameObject()->SetActive(false);
    engine::GameObject* place = _parentDish[k].get();
    DestroyFood(place);
    SetShown(place, true);
    engine::Text* caption = captions[k].get();
    if (caption) caption->gameObject()->SetActive(false);

    const BubbleDish dish = DishFor(idRes, IDFood);
    if (dish.kind == BubbleDish::Kind::None) return;
    // The plate goes once the dish is known, even if its name then fails to resolve; it stays only
    // for an id that Res2 does not list.
    if (idRes == 2 && lstImgDish[k]) lstImgDish[k]->gameObject()->SetActive(false);
    const std::string name = Resolve(idRes, dish);
    if (name.empty()) return;
    if (const std::string term = NameTerm(idRes, IDFood); caption && engine::Localization::HasTerm(term)) {
        caption->SetText(engine::Localization::GetTranslation(term));
        caption->gameObject()->SetActive(true);
    }
    if (dish.kind == BubbleDish::Kind::Sprite) {
        engine::Image* food = _lstImgFood[k].get();
        if (!food) return;
        food->gameObject()->SetActive(true);
        food->SetSprite(name);
        const engine::Vec2 native = food->spriteInfo().size;
        // The rectangle keeps the native size and one uniform scale fits it to the box, so
        // proportions hold: a 300 by 220 sprite in a 150 by 110 box is scaled by 0.5.
        food->rectTransform()->SetSizeDelta(native);
        const float scale = FitScale(native, at.pictureSize);
        food->transform()->SetLocalScale({scale, scale, scale});
        return;
    }
    ObjFood = name;
    InitObjFood(ObjFood, place, at.pictureSize);
}

void StatusObject::InitObjFood(const std::string& Obj, engine::GameObject* targer, engine::Vec2 box) {
    if (!targer) return;
    const auto& children = targer->children();
    for (size_t i = 1; i < children.size(); ++i) engine::Destroy(children[i].get());
    // Emptied before the checks, so a missing template leaves no handle to the previous dish.
    ObjInit.Reset();
    if (!engine::Prefabs::Exists(Obj)) {
        engine::Log::WarningOnce("bubble-template:" + Obj, "Order bubble: no dish template '" + Obj + "'; the slot stays empty");
        return;
    }
    engine::GameObject* copy = engine::Prefabs::Instantiate(Obj, targer->transform());
    ObjInit = copy;
    if (!copy) return;
    PassTaps(copy);
    // A template without a rectangle counts as exactly box-sized, which makes the scale 1.
    const engine::Vec2 size = copy->rectTransform() ? copy->rectTransform()->sizeDelta() : box;
    const float scale = FitScale(size, box);
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalScale({scale, scale, scale});
}

void StatusObject::DestroyFood(engine::GameObject* target) {
    if (!target) return;
    for (const auto& child : target->children()) engine::Destroy(child.get());
}

// Slots are counted 0 to 2 here, and another id does nothing. Besides the tick, a position near
// the slot's anchor is worked out, and the level type decides whether it is sent as a coin price
// or a dish event.
void StatusObject::ActiveDoneOrder(int id, int NumPriceFood, bool isPriceFood) {
    if (id < 0 || id > 2 || !lstAnim[id]) return;
    engine::GameObject* anchor = lstAnim[id].get();
    if (imgCheck) {
        engine::Transform* parent = anchor->transform()->parent();
        engine::GameObject* check = engine::Instantiate(imgCheck->gameObject(), parent, false);
        check->transform()->SetLocalPosition(imgCheck->transform()->localPosition());
        check->SetActive(true);
        CloneCheck = check;
        engine::Transform* t = check->transform();
        t->SetLocalScale({0, 0, 0});
        auto pop = engine::Tweens::NewSequence();
        // Grows over 0.2 s, holds for 0.4 s and shrinks over 0.2 s, so the tick is gone from view
        // after 0.8 s.
        pop.Append(engine::Tweens::Scale(t, 1.f, 0.2f));
        pop.AppendInterval(0.4f);
        pop.Append(engine::Tweens::Scale(t, 0.f, 0.2f));
        pop.SetTarget(check);
    }
    const engine::Vec3 at = anchor->transform()->position();
    // Without a top bar the type is 0, which matches neither event.
    const int levelType = TopBar::instance() ? TopBar::instance()->levelType : 0;
    if (isPriceFood && levelType == 1) {
        PosImgFood = {at.x - 0.6f, at.y + 0.4f};
        Price_Pos = {NumPriceFood, PosImgFood};
        EventDispatcher::Instance().Dispatch<EventName::InitCoinPrice>(CoinPriceShown{Price_Pos.first, Price_Pos.second});
    } else if (isPriceFood && levelType == 3) {
        PosImgFood = {at.x - 0.2f, at.y + 0.4f};
        EventDispatcher::Instance().Dispatch<EventName::InitDishDW>(PosImgFood);
    } else if (!isPriceFood) {
        // An order without a price only records the position; no event is sent.
        PosImgFood = {at.x, at.y + 0.5f};
    }
    lstCheckDone.push_back(CloneCheck);
}
