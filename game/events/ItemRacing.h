#pragma once
// One lane of the delivery race screen: a rider that moves from the start mark to the finish as
// its racer's points grow towards the race's target, with the racer's name, avatar and points.
#include "core/rows/TableItemRacing.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

class ItemRacing : public engine::Behaviour {
public:
    // The highest points any lane has shown since the race started; the reward box stands in the
    // row of the first lane that reached it.
    static inline float scoreMax = 0.f;

    int id = 0;  // 0 the player's lane, 1 to 4 a bot's
    engine::Handle<engine::Text> txtName, txtScore;
    engine::Handle<engine::GameObject> motorbike, posA, posB;
    engine::Handle<engine::Image> avatarUser;
    engine::Handle<engine::SkeletonGraphic> animAvatar;
    TableItemRacing tableItemRacing;
    int score = 0;
    int timeChange = 0, timeMin = 0, timeMax = 0;

    // Sets up bot lane `n` with its row; `target` is the race's W.
    void SetupBot(int n, const TableItemRacing& row, int target);
    void SetupPlayer(int target);
    // A bot at or past the target ends the race as lost for the player.
    void LoseEventRacing();
    // The rider's x for `points` on the scale 0 to `target`, at most the finish.
    float RiderX(float points, float target) const;

    void Awake() override;

private:
    engine::Routine Ride(float points, float former, float target);
    void PlaceRewardBox(float points);
};
