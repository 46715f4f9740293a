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
class Text;
class VerticalLayoutGroup;
}  // namespace engine

class CustomerObject;
class HeartTimeLest;

// How one food of an order is drawn in a bubble slot.
struct BubbleDish {
    enum class Kind { None, Sprite, Object };
    Kind kind = Kind::None;
    std::string name;  // sprite name or object template name
};

// Where a slot's picture and caption stand in a bubble of one to three dishes, in the slot's own
// units (its centre is 0, 0): each count splits the bubble's height alike, the picture above its
// caption, so no caption runs into the next dish.
struct BubbleSlotLayout {
    float slotHeight;
    engine::Vec2 pictureCentre, pictureSize;
    engine::Vec2 captionCentre, captionSize;
    int captionFont;  // largest letters; best fit shrinks a long name
};

class StatusObject : public engine::Behaviour {
public:
    // Scene references, bound by child path when the bubble wakes; slot k lives under
    // "Bubble/Slot<k+1>" with "Anchor", "Dish" (plate), "Food" (sprite dish), "Product", "Place" and
    // "Caption" (the dish's name).
    std::array<engine::Handle<engine::GameObject>, 3> lstAnim;
    engine::Handle<engine::Canvas> ObjCanvas;  // on the bubble's object
    engine::Handle<CustomerObject> ObjCustomer;
    std::array<engine::Handle<engine::Image>, 3> _lstImgFood;
    std::array<engine::Handle<engine::Image>, 3> lstImgDish;
    std::array<engine::Handle<engine::Image>, 3> LstImgProduct;
    std::array<engine::Handle<engine::GameObject>, 3> _dish;
    std::array<engine::Handle<engine::GameObject>, 3> _parentDish;
    std::array<engine::Handle<engine::Text>, 3> captions;
    engine::Handle<HeartTimeLest> TimeLest;            // "Bubble/TimeBar"
    engine::Handle<engine::GameObject> BubbleOrder;    // "Bubble"
    engine::Handle<engine::GameObject> BubbleEffect;   // "Bubble" too: the tap pop plays on it
    std::string ObjFood;                               // template chosen for the slot being drawn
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
    // Puts template `Obj` in `targer`, scaled to fit `box` (the picture's room in the slot).
    void InitObjFood(const std::string& Obj, engine::GameObject* targer, engine::Vec2 box);
    void ResetItem();
    static void DestroyFood(engine::GameObject* target);

    // The dish of `IDFood` in restaurant `idRes` at the player's current upgrade levels.
    static BubbleDish DishFor(int idRes, int IDFood);
    // The term of that dish's name ("Food/Res<restaurant>_<food>").
    static std::string NameTerm(int idRes, int IDFood);
    static const BubbleSlotLayout& LayoutFor(int dishes);

    void Awake() override;
    void OnEnable() override;

private:
    void ShowSlots(const std::vector<int>& foods);
    void DrawSlot(int k, int IDFood, const BubbleSlotLayout& at);
};
