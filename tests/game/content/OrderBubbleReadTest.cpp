// An order bubble read at 1280x720 as a player reads it: in every restaurant each dish of an order
// of one, two or three is drawn large enough to tell apart, carries its name, and no name runs into
// another dish's picture or name or out of the bubble.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/play/StatusObject.h"
#include "support/BuildHostLevelTest.h"
#include "support/LevelBot.h"
#include "support/RestaurantMenu.h"
#include "support/ScreenFit.h"

namespace {

// A dish smaller than this on screen is a smudge (restaurant 2's eggs were 25 pixels).
constexpr float MinDishPixels = 40.f;

// An empty a gives b unchanged, so a union can start from a zero rectangle without pulling the
// world's origin into the result: nothing joined with {5, 5, 2, 2} stays {5, 5, 2, 2}.
engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

// What the slot's dish draws, in world units: every shown picture under its places.
engine::Rect DishRect(StatusObject& bubble, int k) {
    // Stays empty when no picture qualifies, which Faults then reports as a dish 0 pixels tall.
    // Pictures that are inactive, have no sprite or have an alpha of 0.05 or less don't count. A
    // picture found under both places does no harm, since joining it twice changes nothing.
    engine::Rect r{};
    for (engine::GameObject* place : {bubble._parentDish[k].get(), bubble._lstImgFood[k]->gameObject()})
        for (engine::Image* img : place->GetComponentsInChildren<engine::Image>())
            if (img->gameObject()->activeInHierarchy() && !img->sprite().empty() && img->color().a > 0.05f)
                r = Union(r, img->gameObject()->rectTransform()->WorldRect());
    return r;
}

// Projects the bottom and top of the left edge and takes the distance between them, so the result
// is in screen pixels while the rectangle is in world units. Without a main camera it is 0, which
// fails the size check rather than passing unmeasured.
float ScreenHeight(const engine::Rect& world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return 0;
    const engine::Vec3 low = camera->WorldToScreenPoint({world.x, world.y, 0});
    const engine::Vec3 high = camera->WorldToScreenPoint({world.x, world.yMax(), 0});
    return std::fabs(high.y - low.y);
}

class OrderBubblesRead : public testsupport::BuildHostLevelTest, public ::testing::WithParamInterface<int> {
protected:
    // The faults of the bubble showing `foods`, one line each.
    std::string Faults(StatusObject& bubble, const std::vector<int>& foods) {
        // The number of foods picks the bubble's layout, and slot k then holds foods[k]. Only one
        // to three foods are handled. The Frame() after it must come before any measuring, so that
        // the rectangles read belong to this order and not the previous one.
        if (foods.size() == 1) bubble.ShowBubbleType1(foods[0]);
        if (foods.size() == 2) bubble.ShowBubbleType2(foods[0], foods[1]);
        if (foods.size() == 3) bubble.ShowBubbleType3(foods[0], foods[1], foods[2]);
        Frame();
        std::ostringstream out;
        const engine::Rect frame = bubble.BubbleOrder->rectTransform()->WorldRect();
        std::vector<engine::Rect> dishes, names;
        for (size_t k = 0; k < foods.size(); ++k) {
            const std::string what = "food " + std::to_string(foods[k]) + " of " + std::to_string(foods.size());
            const engine::Rect dish = DishRect(bubble, static_cast<int>(k));
            const float pixels = ScreenHeight(dish);
            if (pixels < MinDishPixels) out << what << " is drawn " << pixels << " pixels tall\n";
            if (!testsupport::Inside(dish, frame, 2)) out << what << " runs out of the bubble\n";
            dishes.push_back(dish);
            const engine::Text* caption = bubble.captions[k].get();
            const std::string term = StatusObject::NameTerm(GameSetting::IDRestaurant, foods[k]);
            if (!caption || !caption->gameObject()->activeInHierarchy() || caption->text().empty()) {
                out << what << " has no name\n";
                // An empty rectangle keeps names in step with dishes and foods, because the pair
                // checks below use one index for all three.
                names.push_back({});
                continue;
            }
            // The expected name is looked up in the current language and restaurant, so both must
            // be set before this runs.
            if (caption->text() != engine::Localization::GetTranslation(term)) out << what << " is named '" << caption->text() << "'\n";
            // The bubble and overlap checks use the area the letters cover, not the label's own
            // rectangle, which can be larger than its text. The label's rectangle serves only the
            // misfit check.
            const engine::Rect ink = testsupport::InkRect(*caption);
            if (!testsupport::Inside(ink, frame, 2)) out << what << "'s name runs out of the bubble\n";
            const std::string misfit = testsupport::TextMisfit(*caption, caption->rectTransform()->WorldRect(),
                                                               std::fabs(caption->rectTransform()->lossyScale().y));
            if (!misfit.empty()) out << what << "'s name " << misfit << "\n";
            names.push_back(ink);
        }
        for (size_t a = 0; a < foods.size(); ++a)
            for (size_t b = 0; b < foods.size(); ++b) {
                // A name against another dish's picture differs by direction, so both orders of a
                // pair are tried. Name against name and picture against picture are symmetric and
                // run only for a < b, which reports each clash once. Three foods give six checks
                // of the first kind and three of each other kind.
                if (a == b) continue;
                if (testsupport::Overlap(names[a], dishes[b], 1))
                    out << "the name of food " << foods[a] << " runs into food " << foods[b] << "\n";
                if (a < b && testsupport::Overlap(names[a], names[b], 1))
                    out << "the names of foods " << foods[a] << " and " << foods[b] << " overlap\n";
                if (a < b && testsupport::Overlap(dishes[a], dishes[b], 1))
                    out << "foods " << foods[a] << " and " << foods[b] << " overlap\n";
            }
        return out.str();
    }
};

TEST_P(OrderBubblesRead, EveryDishIsLargeNamedAndClearOfTheOthers) {
    const int restaurant = GetParam();
    const testsupport::Menu menu = testsupport::MenuOf(restaurant);
    ASSERT_GT(menu.world, 0);
    testsupport::SetWindow({1280, 720});
    engine::Localization::SetCurrentLanguage("English");
    testsupport::PassTutorials();
    ASSERT_TRUE(StartLevel(menu.world, menu.lastLevel, 1));
    ASSERT_EQ(GameSetting::IDRestaurant, restaurant);

    // A customer's bubble as the level shows it.
    StatusObject* bubble = nullptr;
    // Waits for a bubble that is really on show, as the level starts without one being chosen
    // here. The search doesn't stop at the first hit, so with several open the last one found is
    // used. That single bubble is then refilled for every order tried.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
                for (engine::GameObject* root : scene->GetRootGameObjects())
                    for (StatusObject* s : root->GetComponentsInChildren<StatusObject>())
                        if (s->BubbleOrder && s->BubbleOrder->activeInHierarchy()) bubble = s;
            return bubble != nullptr;
        },
        30));

    // Copied into a vector so that runs of neighbouring foods can be cut out by position.
    const std::vector<int> foods(menu.foods.begin(), menu.foods.end());
    // With fewer than three foods no order of three would be tried, and the test could pass
    // without checking that layout.
    ASSERT_GE(foods.size(), 3u);
    std::string faults;
    // Tries each run of one, two or three neighbouring foods, not every combination. Five foods
    // give 5 + 4 + 3 = 12 orders. Writing the bound as first + count avoids an unsigned
    // subtraction.
    for (size_t count = 1; count <= 3; ++count)
        for (size_t first = 0; first + count <= foods.size(); ++first)
            faults += Faults(*bubble, std::vector<int>(foods.begin() + first, foods.begin() + first + count));
    // Faults are gathered over all orders before this comparison, so one run lists every bad dish
    // instead of stopping at the first.
    EXPECT_EQ(faults, "") << "restaurant " << restaurant;
}

INSTANTIATE_TEST_SUITE_P(Restaurants, OrderBubblesRead, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "Restaurant" + std::to_string(info.param); });

}  // namespace
