/*
 * Plays the banner that shows a newly won festival point, as one chain of animations started in
 * Start. It slides in after a second, pauses briefly, runs the bar from the previous score to the
 * current one, waits another second, slides out and destroys itself. Each stage starts the next
 * from its completion callback, which first checks that the banner still exists.
 */
#include "events/FoodFestNotice.h"

#include <memory>

#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(FoodFestNotice);

// The upper bounds are inclusive. With thresholds 10, 20 and 50, a score of 10 still counts
// towards 10, 11 counts towards 20, and 60 stays at 50.
int FoodFestNotice::Target(int s) {
    const FoodFestData& fest = ConnectDB::FoodFestData;
    if (s <= fest.Point1) return fest.Point1;
    if (s <= fest.Point2) return fest.Point2;
    return fest.Point3;
}

void FoodFestNotice::Awake() {
    Process = engine::Handle<engine::Image>(Require<engine::Image>("Panel/Bar/Process"));
    Score = engine::Handle<engine::Text>(Require<engine::Text>("Panel/Bar/Score"));
}

void FoodFestNotice::Draw(float count, int shown, int target) {
    // A target of zero would divide by zero below, so the bar and text are then left as they are.
    if (target <= 0) return;
    Score->SetText(std::to_string(shown) + "/" + std::to_string(target));
    Process->SetFillAmount(count / static_cast<float>(target));
}

void FoodFestNotice::Start() {
    if (bindingFailed()) return;
    DataModel* model = DataManager::GetDataModel();
    score_ = model ? model->common.ScoreFoodFest() : 0;
    const int s = score_;
    const int target = Target(s);
    // Past the last threshold there is nothing to count towards.
    const bool counts = s <= ConnectDB::FoodFestData.Point3;
    // The bar opens one point behind. With 8 points and a first threshold of 10 it shows "7/10" at
    // a fill of 0.7, then moves to "8/10" and 0.8.
    if (counts) Draw(static_cast<float>(s - 1), s - 1, target);
    engine::Transform* banner = transform();
    engine::Handle<FoodFestNotice> self(this);
    engine::Tweens::LocalMoveY(banner, -120.f, 0.4f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetDelay(1.f)
        .SetTarget(gameObject())
        .OnComplete([self, s, target, counts] {
            if (!self) return;
            engine::Tweens::DelayedCall(0.1f, [self, s, target, counts] {
                if (!self) return;
                // Shared by the getter and the setter, because the tween goes on calling both
                // after this callback has returned.
                auto count = std::make_shared<float>(static_cast<float>(s - 1));
                if (counts) self->Score->SetText(std::to_string(s));
                engine::Tweens::To([count] { return *count; },
                                   [self, count, s, target, counts](float v) {
                                       *count = v;
                                       // The fill follows the moving value while the text already
                                       // holds the final score. When there is nothing to count,
                                       // the tween still runs, since its completion starts the
                                       // slide-out.
                                       if (self && counts) self->Draw(v, s, target);
                                   },
                                   static_cast<float>(s), 0.5f, self->gameObject())
                    .SetUpdate(true)
                    .OnComplete([self] {
                        if (!self) return;
                        engine::Tweens::LocalMoveY(self->transform(), -350.f, 0.35f)
                            .SetEase(engine::Ease::Linear)
                            .SetUpdate(true)
                            .SetDelay(1.f)
                            .SetTarget(self->gameObject())
                            .OnComplete([self] {
                                // Gone from view below the bar; the next win brings a new one.
                                if (self) engine::Destroy(self->gameObject());
                            });
                    });
            }, true).SetTarget(self->gameObject());
        });
}
