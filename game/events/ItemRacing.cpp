/*
 * Draws one lane from its racer's points. SetupBot and SetupPlayer each take the points, read from
 * GameSetting::scoreRacing where the rider last stood, and start Ride, which moves the rider from
 * the old place to the new one and stores the new points for the next showing. The lanes share the
 * static scoreMax and the race screen's posRewardBox, through which the leading lane pulls the
 * reward box into its own row.
 */
#include "events/ItemRacing.h"

#include <algorithm>
#include <string>

#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventRacingControl.h"
#include "events/PopupEventRacingInfo.h"

REGISTER_COMPONENT(ItemRacing);

namespace {

template <class T>
engine::Handle<T> Optional(engine::Transform* root, const char* path) {
    engine::Transform* found = root->Find(path);
    return engine::Handle<T>(found ? found->gameObject()->GetComponent<T>() : nullptr);
}

}  // namespace

// Both setups give up when binding failed. The two avatar pieces may be absent, and their handles
// then reach LoadLocalAvatar as null.
void ItemRacing::Awake() {
    txtName = engine::Handle<engine::Text>(Require<engine::Text>("TxtName"));
    txtScore = engine::Handle<engine::Text>(Require<engine::Text>("TxtScore"));
    motorbike = engine::Handle<engine::GameObject>(RequireChild("Motorbike"));
    posA = engine::Handle<engine::GameObject>(RequireChild("PosA"));
    posB = engine::Handle<engine::GameObject>(RequireChild("PosB"));
    avatarUser = Optional<engine::Image>(transform(), "Motorbike/Avatar");
    animAvatar = Optional<engine::SkeletonGraphic>(transform(), "Motorbike/AnimAvatar");
}

// A target of zero or less gives the start mark and avoids a division by zero. With marks at -300
// and 300 and a target of 200, 50 points give -300 + 600 * 50 / 200 = -150, while 250 points are
// cut to 200 and give 300.
float ItemRacing::RiderX(float points, float target) const {
    const float a = posA->transform()->localPosition().x, b = posB->transform()->localPosition().x;
    if (target <= 0.f) return a;
    return a + (b - a) * std::min(points, target) / target;
}

void ItemRacing::SetupBot(int n, const TableItemRacing& row, int target) {
    if (bindingFailed()) return;
    tableItemRacing = row;
    txtName->SetText(EventRacingControl::BotName(n));
    timeChange = row.TimeChange;
    timeMin = row.TimeMin;
    timeMax = row.TimeMax;
    id = n;
    int avatar = 1;
    if (DataManager* data = DataManager::GetInstance()) avatar = data->GetRacing("Id_avatar_bot" + std::to_string(n));
    PopupEventRacingInfo::LoadLocalAvatar(avatar, animAvatar.get(), avatarUser.get());
    const int points = EventRacingControl::LanePoints(n);
    score = points;
    if (points >= target) LoseEventRacing();
    // Read before Ride starts, because Ride overwrites this entry. The index is not clamped here,
    // so n must be a lane that scoreRacing holds.
    const float former = GameSetting::scoreRacing[static_cast<size_t>(n)];
    StartRoutine(Ride(static_cast<float>(points), former, static_cast<float>(target)));
    txtScore->SetText(std::to_string(std::min(points, target)));
}

void ItemRacing::SetupPlayer(int target) {
    if (bindingFailed()) return;
    id = 0;
    // The player's own lane carries their name as the rivals' carry theirs.
    txtName->SetText(DataLoginUtils::ShownFullName());
    txtScore->SetText(std::to_string(score));
    // With no profile under the user's id, the avatar stays as it was.
    if (GameSetting::DicProfile)
        if (auto it = GameSetting::DicProfile->find(DataLoginUtils::SyncUserId()); it != GameSetting::DicProfile->end())
            PopupEventRacingInfo::LoadLocalAvatar(it->second.avatar_id, animAvatar.get(), avatarUser.get());
    score = GameSetting::scoreUserRacing;
    txtScore->SetText(std::to_string(score));
    StartRoutine(Ride(static_cast<float>(score), GameSetting::scoreRacing[0], static_cast<float>(target)));
}

void ItemRacing::LoseEventRacing() { EventRacingControl::LoseRace(); }

// Positions are read after the frame's end, so they include what the rest of that frame still
// moves. The rider is put at the former points first, rests there for half a second, then slides
// for one second.
engine::Routine ItemRacing::Ride(float points, float former, float target) {
    co_await engine::EndOfFrame();
    points = std::min(points, target);
    const float x = RiderX(points, target);
    PlaceRewardBox(points);
    engine::Transform* rider = motorbike->transform();
    const engine::Vec3 at = rider->localPosition();
    rider->SetLocalPosition({RiderX(former, target), at.y, 0.f});
    // Stored before the slide, so a lane closed halfway still starts from the new points next
    // time.
    GameSetting::scoreRacing[static_cast<size_t>(std::clamp(id, 0, 4))] = points;
    co_await engine::Wait(0.5f);
    engine::Tweens::LocalMoveX(rider, x, 1.f).SetEase(engine::Ease::Linear).SetTarget(motorbike.get());
}

void ItemRacing::PlaceRewardBox(float points) {
    EventRacingControl* screen = EventRacingControl::Instance();
    engine::GameObject* box = screen ? screen->GroupBoxReward.get() : nullptr;
    // The comparison is strict so that a tie leaves the box where it is: lanes showing 30, 50 and
    // 50 in turn move it to the first, then the second, and the third changes nothing.
    if (points > scoreMax) {
        scoreMax = points;
        const float x = box ? box->transform()->position().x : EventRacingControl::posRewardBox.x;
        EventRacingControl::posRewardBox = {x, transform()->position().y, 0.f};
    }
    // Until a lane has points the box keeps its place in the layout.
    if (box && scoreMax > 0.f) box->transform()->SetPosition(EventRacingControl::posRewardBox);
}
