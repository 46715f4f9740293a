// The small components of the title and loading screens.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "map/LoadingDecorations.h"
#include "boot/TitleScreen.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

// One row of the calendar test. The stored count is 4 before each row runs, so an expected 4 means
// the count was kept and 0 means it was started afresh.
struct AdsDayCase {
    const char* stored;
    const char* now;
    int count;  // what the map's count reads afterwards
};

class WatchedAdsDay : public testsupport::EngineTest, public ::testing::WithParamInterface<AdsDayCase> {};

TEST_P(WatchedAdsDay, TheCountStartsAfreshOnAnotherCalendarDay) {
    const AdsDayCase& c = GetParam();
    // The stored day, the count and the clock are all set before the component is made, so its
    // start-up code finds them whichever call does the check.
    engine::Prefs::SetString(LoadData::DayKey, c.stored);
    engine::Prefs::SetInt("CountWatchAdsMap", 4);
    SetUtcNow(c.now);
    Make<LoadData>("LoadData");
    Frame();
    EXPECT_EQ(GameSetting::WatchAds.get(), c.count) << c.stored << " -> " << c.now;
}

// The rows separate calendar days from elapsed time: 14 hours within one date keep the 4, while 90
// minutes across midnight give 0. The third row has the same day number, 26, in another month, so
// comparing day numbers alone would fail it. A stored text that is no time leaves the count at 4.
INSTANTIATE_TEST_SUITE_P(Calendar, WatchedAdsDay,
                         ::testing::Values(AdsDayCase{"2026/12/26 08:00:00", "2026/12/26 22:00:00", 4},
                                           AdsDayCase{"2026/12/25 23:00:00", "2026/12/26 00:30:00", 0},
                                           AdsDayCase{"2026/11/26 10:00:00", "2026/12/26 10:00:00", 0},
                                           AdsDayCase{"not a time", "2026/12/26 10:00:00", 4}));

// One situation for the food picture. The first pick is kept apart from the later ones because it
// may write a flag that changes what the next picks draw from.
struct FoodCase {
    int restaurant, level;
    bool map;
    const char* keys;  // flags already written, e.g. "12"
    int first;         // the first pick, -1: any allowed one
    std::set<int> allowed;  // every later pick
    const char* writes;     // flag written, or ""
};

class FoodPicture : public testsupport::EngineTest, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(FoodPicture, ShowsANewFoodOnceAndDrawsAmongTheOpenOnes) {
    const FoodCase& c = GetParam();
    // Each character is one flag, so "12" writes key1 and key2 before the first pick.
    for (const char* k = c.keys; *k; ++k) engine::Prefs::SetInt(std::string("key") + *k, 1);
    const int first = RandomFoodLoading::ChooseIndex(c.restaurant, c.level, c.map, 6);
    if (c.first >= 0) {
        EXPECT_EQ(first, c.first) << "restaurant " << c.restaurant << " level " << c.level;
    }
    std::set<int> seen;
    // Sixty draws make a forbidden index very likely to show up. The check is one-sided: each
    // index seen must be allowed, but an allowed one that was never drawn is no failure.
    for (int i = 0; i < 60; ++i) seen.insert(RandomFoodLoading::ChooseIndex(c.restaurant, c.level, c.map, 6));
    for (int index : seen) EXPECT_TRUE(c.allowed.count(index)) << "restaurant " << c.restaurant << " level " << c.level << ": " << index;
    if (*c.writes) {
        EXPECT_TRUE(engine::Prefs::HasKey(c.writes));
    }
}

// Rows come in neighbouring pairs that show what opens a food. In restaurant 2 with key1 written,
// level 17 still draws from 0 and 1, while level 18 shows 2 first and writes key2. Level 4 off the
// map shows only 0, though on the map it shows 1 and writes key1. In restaurant 4 the step from
// level 35 to 43 adds 4 and 5 to the draw.
INSTANTIATE_TEST_SUITE_P(
    Restaurants, FoodPicture,
    ::testing::Values(FoodCase{2, 4, true, "", 1, {0, 1}, "key1"}, FoodCase{2, 4, false, "", 0, {0}, ""},
                      FoodCase{2, 18, true, "1", 2, {0, 1, 2}, "key2"}, FoodCase{2, 17, true, "1", -1, {0, 1}, ""},
                      FoodCase{2, 25, true, "12", 3, {0, 1, 2, 3, 4}, "key3"},
                      FoodCase{2, 30, false, "123", -1, {0, 1, 2, 3, 4}, ""},
                      FoodCase{4, 35, false, "", -1, {2, 3, 6, 7}, ""}, FoodCase{4, 43, false, "", -1, {2, 3, 4, 5, 6, 7}, ""},
                      FoodCase{4, 20, false, "", 2, {2}, ""}, FoodCase{3, 20, false, "", 6, {6}, ""}));

class LoadingPieces : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = Object("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(LoadingPieces, TheThreeDotsAppearOneByOneAndGoTogether) {
    engine::GameObject* holder = Object("Dots", canvas, true);
    engine::GameObject* dots[3] = {Object("D1", holder, true), Object("D2", holder, true), Object("D3", holder, true)};
    // The holder is switched off while the component is added, so its start-up code runs only
    // after the three dots are assigned. The tests below that fill in handles do the same.
    holder->SetActive(false);
    auto* play = holder->AddComponent<PlayPoin2>();
    play->poin1 = engine::Handle<engine::GameObject>(dots[0]);
    play->poin2 = engine::Handle<engine::GameObject>(dots[1]);
    play->poin3 = engine::Handle<engine::GameObject>(dots[2]);
    holder->SetActive(true);
    // The dots were made active, so a sum of 0 proves that the component itself hid them when it
    // was switched on.
    EXPECT_EQ(dots[0]->activeSelf() + dots[1]->activeSelf() + dots[2]->activeSelf(), 0);
    auto shown = [&] { return dots[0]->activeSelf() + dots[1]->activeSelf() + dots[2]->activeSelf(); };
    // Times count from the activation, and each is sampled between two changes rather than on one.
    // The loop runs only the difference, for example 0.4 - 0.1 = 0.3 s for the second step. The
    // last step shows the cycle starting again with one dot.
    struct { double at; int shown; } steps[] = {{0.1, 1}, {0.4, 2}, {0.7, 3}, {1.0, 0}, {1.3, 1}};
    double t = 0;
    for (auto step : steps) {
        RunFor(step.at - t);
        t = step.at;
        EXPECT_EQ(shown(), step.shown) << "at " << step.at << " s";
    }
}

TEST_F(LoadingPieces, ASpinnerGoesAfterItsWaitEvenWhileTheGameIsPausedAndAtOnceWhenHidden) {
    auto* shown = Make<LoadSocial>("Spinner", canvas);
    auto* hidden = Make<LoadSocial>("Hidden", canvas);
    hidden->gameObject()->SetActive(false);
    // Handles are used because the objects are destroyed during the test: a handle then tests
    // false, where a plain pointer would dangle.
    engine::Handle<engine::GameObject> shownObject(shown->gameObject()), hiddenObject(hidden->gameObject());
    // With the time scale at 0 scaled time stands still, so the spinner can only go if its wait is
    // counted in unscaled time.
    engine::Time::timeScale = 0.f;
    shown->SefDestroyLoad(5.f);
    hidden->SefDestroyLoad(5.f);
    RunFor(0.1);
    EXPECT_FALSE(hiddenObject);
    // This makes 4.6 s, still short of the 5 s wait; the next run takes it to 5.2 s, past it.
    RunFor(4.5);
    EXPECT_TRUE(shownObject);
    RunFor(0.6);
    EXPECT_FALSE(shownObject);
    engine::Time::timeScale = 1.f;
}

TEST_F(LoadingPieces, TheTipIsOneOfTheThirtyInTheCurrentLanguage) {
    engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
    // The reload has to follow the change of data path, since the translations are to come from
    // the source assets.
    engine::Localization::Reload();
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage("English"));
    auto* text = Make<engine::Text>("Tip", canvas);
    engine::GameObject* holder = Object("Loading", canvas, true);
    holder->SetActive(false);
    auto* tips = holder->AddComponent<ControlLoading>();
    tips->tip = engine::Handle<engine::Text>(text);
    holder->SetActive(true);
    ASSERT_GE(tips->ran, 1);
    ASSERT_LE(tips->ran, ControlLoading::TipCount);
    // The term is built once, before the language changes, so the second comparison also proves
    // that ResetText keeps the tip already drawn and only translates it again.
    const std::string term = "Tips/Tip" + std::to_string(tips->ran);
    EXPECT_EQ(text->text(), engine::Localization::GetTranslation(term));
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage("German"));
    tips->ResetText();
    EXPECT_EQ(text->text(), engine::Localization::GetTranslation(term));
    // Without this a lookup that merely handed back the term would satisfy both comparisons above.
    EXPECT_NE(text->text(), term);
}

TEST_F(LoadingPieces, WithoutSocialButtonsTheCharacterSlidesInRightAfterThePlayButton) {
    engine::GameObject* title = Object("Title", canvas, true);
    engine::GameObject* play = Object("Play", title, true);
    engine::GameObject* character = Object("Character", title, true);
    play->rectTransform()->SetAnchoredPosition(TitleScreenBase::startPlayPos);
    character->rectTransform()->SetAnchoredPosition(TitleScreenBase::startCharPos);
    title->SetActive(false);
    auto* screen = title->AddComponent<UILoadingData>();
    screen->rectPlay = engine::Handle<engine::RectTransform>(play->rectTransform());
    screen->rectCharacter = engine::Handle<engine::RectTransform>(character->rectTransform());
    title->SetActive(true);
    // At 0.55 s the play button must have arrived exactly, while the character has only left its
    // start. At 1.45 s in all the character must have arrived too.
    RunFor(0.55);
    EXPECT_EQ(play->rectTransform()->anchoredPosition().y, TitleScreenBase::endPlayPos.y);
    EXPECT_NE(character->rectTransform()->anchoredPosition().x, TitleScreenBase::startCharPos.x);  // on its way
    RunFor(0.9);
    EXPECT_EQ(character->rectTransform()->anchoredPosition().x, TitleScreenBase::endCharPos.x);
}

}  // namespace
