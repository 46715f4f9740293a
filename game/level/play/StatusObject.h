#pragma once
// A customer's order bubble: draws the one to three dishes of the order for the running restaurant
// at the player's upgrade levels, carries the patience bar, and ticks each dish off as it is served
// (popping its price or a dish icon in coin and dish levels).
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Canvas;
class VerticalLayoutGroup;
}  // namespace engine

class CustomerObject;
class HeartTimeLest;

// How one food of an order is drawn in a bubble slot.
struct BubbleDish {
    enum class Kind { None, Sprite, Object };
    Kind kind = Kind::None;
    std::string name;  // sprite name or object template name
    engine::Vec3 pos{0, 0, 0};
    float scale = 1.f;
    bool setsPos = true;  // restaurants 4, 5 and 7 leave the template's position alone
};

class StatusObject : public engine::Behaviour {
public:
    // Scene references, bound by child path when the bubble wakes; slot k lives under
    // "Bubble/Slot<k+1>" with "Anchor", "Dish" (plate), "Food" (sprite dish), "Product" and "Place".
    std::array<engine::Handle<engine::GameObject>, 3> lstAnim;
    engine::Handle<engine::Canvas> ObjCanvas;  // on the bubble's object
    engine::Handle<CustomerObject> ObjCustomer;
    std::array<engine::Handle<engine::Image>, 3> _lstImgFood;
    std::array<engine::Handle<engine::Image>, 3> lstImgDish;
    std::array<engine::Handle<engine::Image>, 3> LstImgProduct;
    std::array<engine::Handle<engine::GameObject>, 3> _dish;
    std::array<engine::Handle<engine::GameObject>, 3> _parentDish;
    engine::Handle<HeartTimeLest> TimeLest;            // "Bubble/TimeBar"
    engine::Handle<engine::GameObject> BubbleOrder;    // "Bubble"
    engine::Handle<engine::GameObject> BubbleEffect;   // "Bubble" too: the tap pop plays on it
    std::string ObjFood;                               // template chosen for the slot being drawn
    engine::Vec3 _curentPos{0, 0, 0};
    float _curentScale = 1.f;
    engine::Vec2 PosImgFood{1, 1};
    engine::Handle<engine::Image> imgCheck;            // "Check": the check-mark template
    engine::Handle<engine::GameObject> CloneCheck;
    std::pair<int, engine::Vec2> Price_Pos{0, {0, 0}};
    engine::Handle<engine::GameObject> ObjInit;
    std::vector<engine::Handle<engine::GameObject>> lstCheckDone;

    void ResetBubble();
    void ShowBubbleType1(int idfood);
    void ShowBubbleType2(int idFood1, int idFood2);
    void ShowBubbleType3(int idFood1, int idFood2, int idFood3);
    // Ticks slot `id` off; in coin and dish levels (isPriceFood) also pops the price or a dish icon.
    void ActiveDoneOrder(int id, int NumPriceFood, bool isPriceFood);
    void InitObjFood(const std::string& Obj, engine::GameObject* targer, float scale, float pos_x, float pos_y,
                     float pos_z);
    void ResetItem();
    static void DestroyFood(engine::GameObject* target);

    // The dish of `IDFood` in restaurant `idRes` at the player's current upgrade levels.
    static BubbleDish DishFor(int idRes, int IDFood);

    void Awake() override;
    void OnEnable() override;

private:
    void ShowSlots(const std::vector<int>& foods);
    void DrawSlot(int k, int IDFood);
};
