#pragma once
// One pooled customer of a running level: walks in to a counter seat, orders one to three dishes in
// its bubble, pays each dish as it is served (the tips with the last one) and walks out, happy or
// hungry. The level driver activates a free pool object and calls InitDataCustomerObject.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rows/ModeMove.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class Canvas;
class AudioSource;
class RectTransform;
}  // namespace engine

class BarClick;
class StatusObject;

// Where a customer is headed. PAYMENT and COMPLETE exist for the table's numbering only.
enum class Target : int { GOTOBAR = 0, PAYMENT = 1, DONTSERVE = 2, COMPLETE = 3, START = 4 };

class CustomerObject : public engine::Behaviour {
public:
    // ---- order and payment ----
    int ID_Food1 = 0, ID_Food2 = 0, ID_Food3 = 0;
    std::vector<int> ProductID;      // food ids still to serve; the serving code removes each served one
    std::vector<int> LstIDFoodTemp;  // food id per bubble slot; -1 once served
    std::vector<int> lstOrder;       // bubble slots already claimed by the serving code
    int randomType = 0;              // dishes in the order, 0 once it is complete
    int ID_Cus = 0;
    int IndexCus = 0;
    int IndexCustomer = 0;
    int PriceFood = 0;
    int coinTipDW = 0;
    bool isAddCoinTips = false;
    bool statusTipisSad = false, statusTipisAngry = false;

    // ---- mood and progress ----
    bool isSad = false, isAngry = false;
    bool isHungry = false;
    bool isOrder = false;
    bool isServe = false;
    bool DoneSever = false;
    bool isCusMove = false;  // walking; beside DoneSever, as both are read by every frame
    bool isPayment = false;
    bool isLeave = false;
    bool isActive = false;
    bool is_server_get_like = false;
    bool isFlyLike = false;
    bool is_playing_happy_anim = false;
    bool isfollow = false;
    bool isPlusHeart = false;
    int idCus = 0;  // order number whose hungry departure was recorded last

    // ---- place ----
    Target MoveTarget = Target::GOTOBAR;
    int IDPos = 0;              // seat reservation: 1 seat 1, 2 seat 2, 3 seat 0, 4 seat 3; 0 none
    int CurrentIndexTouch = 0;  // horizontal: the seat; outdoor: the route side, then the seat
    int IndexLine = 0;          // the seat sat at
    engine::Handle<BarClick> _barClick;
    std::vector<engine::Handle<BarClick>> LstBarClick;
    std::array<engine::Vec2, 4> _posBar{engine::Vec2{-435, -130}, engine::Vec2{-190, -130}, engine::Vec2{40, -130},
                                        engine::Vec2{285, -130}};

    // ---- walking ----
    engine::Vec2 PosOrigin{0, 0};
    engine::Vec2 WalkData{0, 0};
    engine::Vec2 walkPos{0, 0};
    std::vector<int> LstPositionMove;
    int indexPos = -1;
    int currentPos = 0, nextPos = 0;
    int idMove = 0;
    bool IsMoving = false;
    bool isLeft = false, isRight = false, isDown = false, isUp = false;
    ModeMove _currentModeMove = ModeMove::MOVE_HORIZONTAL;
    float _speed = 0.f;
    engine::Tween tweenSCaleCus;
    bool isTweenPaused = false;

    // ---- scene references (bound by child path when the object wakes) ----
    engine::Handle<engine::SkeletonGraphic> ObjSkeleton;  // "Body/Skeleton"
    engine::Handle<engine::Canvas> ObjMeshRenderer;       // on "Body": the skeleton's sorting layer and order
    engine::Handle<engine::GameObject> ObjBG;               // "Body": turned 180 degrees to face left
    engine::Handle<engine::GameObject> StatusPopup;         // "Status": the bubble root
    engine::Handle<StatusObject> StatusObj;                 // on "Status"
    engine::Handle<engine::GameObject> RtfStatus;           // "Status"
    engine::Handle<engine::AudioSource> _audio;             // on the customer, optional
    std::vector<std::string> _audioClip;                    // clip 2 is the order-complete sound
    engine::Handle<engine::GameObject> par_happy;           // "HappyParticles", optional
    float fixed_anim_walk_speed = 1.8f;
    bool is_use_fixed_walk_speed = false;
    int Style = 0;

    // ---- creation ----
    // Builds the order, reserves a seat and, when one was free, starts the walk in.
    void InitDataCustomerObject(int indexCus, int idCus, bool isFollow, bool order);
    // A tutorial customer: placed on seat point `indexPos` and seated at once.
    void InitDataCusTus2(int indexPos, int indexCus, int idCus, int currentIndexTouch);
    // Fills ID_Food1..3 from the level's customer table (row from the order number); with `order`
    // a returning leaver drops the dishes it was already served.
    void LoadInfoOrder(int idLevels, int idCus, bool order);
    // Tries seats 1, 2, 0, 3 and locks the first free one; IDPos stays 0 when all are taken.
    void StartPostionRes();

    // ---- serving ----
    // Marks the dish `id` served in the bubble and hides it.
    void ServeProductDone(int id, int NumPriceFood, bool isPriceFood);
    // Pays the dish priced in PriceFood and, when the order is complete, the tips.
    void SaveCoinServe(bool isSad, bool isAngry);
    // Counts one like for this visit (once).
    void ShowNumLikeTopbar(int numLike);
    // The order is complete: celebrate, pay and leave.
    void CusHappyDone();
    // Patience ran out (or the level's time did): leave hungry.
    void ExitTimeLest(bool isLeave);
    // The paying routine, for customers still seated when a timed level ends.
    void PaymentEndTime();
    // Starts leaving from seat `index` (nothing once the level is won or when already leaving).
    void DoneLest(int index, Target trg);

    // ---- animation ----
    void AnimationPlay(const std::string& AnimName, bool loop, float speed, bool StateMove);
    void StopIdleCorotine();
    void OnPauseAnimation();
    void UnPauseAnimation();

    // ---- walking ----
    void MoveCustomer();
    void GenerateListPosition();
    void ActionMove();
    void StartActionMoveCustomer();
    void SetPosMoveTarget(int valueLastIndex);
    void CheckTargetAction();
    void WalkPosEnd(int index);

    // The seat (0 to 3) an outdoor seat route ends at, -1 for any other node.
    static int SeatOfNode(int node);
    // The grid node's position in the customers' layer.
    static engine::Vec2 NodePosition(int node);

    // Moves whenever a customer's order flag or seat may have changed (isOrder, _barClick, a seat's
    // IsLock or ObjCustomerCurrent): a view kept of who waits where that sees the same count, and
    // the same activity generation, needs no second look.
    static uint64_t SeatGeneration() { return seatGeneration_; }
    static void TouchSeats() { ++seatGeneration_; }

    // Template values: "fixedWalkSpeed", "useFixedWalkSpeed", "seats" ([[x, y] x 4]), "clips".
    bool Configure(const engine::Json& props, std::string& error) override;

    // Engine hooks.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void AddLstProductID();
    void ApplyWalkStart();
    void SetCusBar(int seat);
    void SetLayerBubble();
    void LoaddingProduct();
    void SetAnimationCus();
    void SeverDone(int id, int NumPriceFood, bool isPriceFood);
    void MarkSlotDone(int slot, int NumPriceFood, bool isPriceFood);
    void CheckFoodService(int slot);
    void CaculatorCoin();
    void MoveDoneServe();
    bool CheckDirection();
    void NextPos();
    void Face(bool left);
    void SetSkeletonLayer(const std::string& layer, int order);
    void FreeSeat();

    engine::Routine HideDish(engine::Handle<engine::GameObject> dish);
    engine::Routine RandomAnimIdle();
    engine::Routine HappyRoutine();
    engine::Routine PaymentClick();
    engine::Routine ExitWalk(int index);
    engine::Routine LikeCounters();
    engine::Routine DoorGrow();

    engine::RoutineHandle idleRoutine_;
    engine::Tween stepTween_;
    engine::Tween popTween_;
    bool stepPending_ = false;  // a step was cut short by a pause and must resume
    engine::Vec3 statusScale_{1, 1, 1};
    static inline uint64_t seatGeneration_ = 0;
};
