// The win screen of a pull-pin level as the player sees it: shown whole at once, the title by
// language, the claim that flies the coins and gems to the small top bar and returns to the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/MiniGameScreens.h"
#include "map/MiniTopbar.h"
#include "support/PullPinFixture.h"

namespace {

class PullPinScreens : public testsupport::PullPinFixture {
protected:
    // Wins level 1 paying `reward` and returns its win screen as it is made.
    UIGameWinPullPin* Win(std::vector<int> reward) {
        PullPinGamePlay* play = Open(1);
        if (!play) return nullptr;
        GameSetting::RewardNum = std::move(reward);
        Pull(play, {1, 2});
        EXPECT_TRUE(PullPinGameController::Instance->isWin);
        RunUntil([] { return UIGameWinPullPin::Instance != nullptr; }, 4);
        return UIGameWinPullPin::Instance.get();
    }
    static bool Shown(const engine::Handle<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <class T> static bool Shown(const engine::Handle<T>& c) { return c && c->gameObject()->activeSelf(); }
    void Listen() {
        engine::GameObject* owner = Object("FlightListener");
        engine::MarkPersistent(owner);
        EventDispatcher::Instance().AddListener<EventName::AnimCoinTopbar>(
            EventHandlerFor<EventName::AnimCoinTopbar>::Of(owner, "coin", [this]() { ++coinsLanded; }));
        EventDispatcher::Instance().AddListener<EventName::AnimGemTopbar>(
            EventHandlerFor<EventName::AnimGemTopbar>::Of(owner, "gem", [this]() { ++gemsLanded; }));
    }
    static bool OnMap() { return engine::SceneManager::GetActiveScene()->name().rfind("SceneMap", 0) == 0; }
    int coinsLanded = 0, gemsLanded = 0;
};

// The panel is never empty: its title, what the level pays and the claim are there from its first
// frame; a kind the level does not pay is left out.
TEST_F(PullPinScreens, TheWinScreenShowsItsRewardsAndTheClaimAtOnce) {
    UIGameWinPullPin* win = Win({60, 1});
    ASSERT_TRUE(win);
    Frame();
    for (const auto& part : win->Groupobj) EXPECT_TRUE(Shown(part)) << part->name();
    // English has a title picture, shown at its own size in place of the text.
    EXPECT_TRUE(Shown(win->imgHeader));
    EXPECT_EQ(win->imgHeader->sprite(), "MiniGame/title_en");
    EXPECT_FALSE(Shown(win->txtHeader));
    EXPECT_TRUE(Shown(win->Items[0]));
    EXPECT_TRUE(Shown(win->GrEfReward[0]));
    EXPECT_EQ(win->txtCoin->text(), "60");
    EXPECT_TRUE(Shown(win->Items[1]));
    EXPECT_EQ(win->txtGem->text(), "1");
    EXPECT_FALSE(Shown(win->noReward));
    EXPECT_TRUE(Shown(win->btnClaim));
}

// A puzzle won before replays for nothing: the panel says so instead of standing empty.
TEST_F(PullPinScreens, AReplayThatPaysNothingSaysWhy) {
    UIGameWinPullPin* win = Win({0, 0});
    ASSERT_TRUE(win);
    Frame();
    EXPECT_FALSE(Shown(win->Items[0]));
    EXPECT_FALSE(Shown(win->Items[1]));
    ASSERT_TRUE(Shown(win->noReward));
    EXPECT_EQ(win->noReward->GetComponent<engine::Text>()->text(), engine::Localization::GetTranslation("MiniGame/NoRewardAgain"));
    EXPECT_TRUE(Shown(win->btnClaim));
}

TEST_F(PullPinScreens, AKindTheLevelDoesNotPayIsLeftOut) {
    UIGameWinPullPin* win = Win({60, 0});
    ASSERT_TRUE(win);
    Frame();
    EXPECT_TRUE(Shown(win->Items[0]));
    EXPECT_FALSE(Shown(win->Items[1]));
    EXPECT_FALSE(Shown(win->GrEfReward[1]));
    EXPECT_TRUE(Shown(win->btnClaim));
}

// The small top bar shows the counts from before the win and counts up as each reward lands; what
// the level does not pay does not fly, and a level that pays no coins goes straight back.
TEST_F(PullPinScreens, TheClaimFliesWhatTheLevelPaysToTheSmallTopBar) {
    struct Case { std::vector<int> reward; bool bar; int coinFlights, gemFlights; };
    const Case cases[] = {{{60, 1}, true, 1, 1}, {{60, 0}, true, 1, 0}, {{0, 2}, false, 0, 0}, {{0, 0}, false, 0, 0}};
    Listen();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reward[0]) + " coins, " + std::to_string(c.reward[1]) + " gems");
        coinsLanded = gemsLanded = 0;
        const int gemsBefore = GameConstan::GetGem();
        UIGameWinPullPin* win = Win(c.reward);
        ASSERT_TRUE(win);
        EXPECT_EQ(GameConstan::GetGem(), gemsBefore + c.reward[1]);
        ASSERT_TRUE(RunUntil([win] { return win->btnClaim->gameObject()->activeInHierarchy(); }, 3));
        ASSERT_TRUE(driver->Tap(win->btnClaim->gameObject()));
        RunFor(0.55);
        MiniTopbar* bar = MiniTopbar::Instance();
        EXPECT_EQ(bar != nullptr && bar->show, c.bar);
        if (c.bar) {
            EXPECT_EQ(bar->txtCoin->text(), std::to_string(GameConstan::GetCoin(false, 0) - c.reward[0]));
            EXPECT_EQ(bar->txtGem->text(), std::to_string(GameConstan::GetGem() - c.reward[1]));
            EXPECT_EQ(coinsLanded, 0) << "nothing has landed yet";
        }
        ASSERT_TRUE(RunUntil(OnMap, 10));
        EXPECT_EQ(coinsLanded, c.coinFlights);
        EXPECT_EQ(gemsLanded, c.gemFlights);
    }
}

TEST_F(PullPinScreens, TheCountsLandOnTheSmallTopBar) {
    UIGameWinPullPin* win = Win({60, 1});
    ASSERT_TRUE(win);
    ASSERT_TRUE(RunUntil([win] { return win->btnClaim->gameObject()->activeInHierarchy(); }, 3));
    ASSERT_TRUE(driver->Tap(win->btnClaim->gameObject()));
    const std::string coins = std::to_string(GameConstan::GetCoin(false, 0));
    ASSERT_TRUE(RunUntil([&] { MiniTopbar* bar = MiniTopbar::Instance(); return bar && bar->txtCoin->text() == coins; }, 4));
    EXPECT_EQ(MiniTopbar::Instance()->txtGem->text(), std::to_string(GameConstan::GetGem()));
}

// The five languages with a title picture show it; any other language shows the text.
TEST_F(PullPinScreens, TheTitleIsAPictureInFiveLanguagesAndTextInTheOthers) {
    engine::GameObject* picture = Object("Picture", nullptr, true);
    auto* image = picture->AddComponent<engine::Image>();
    engine::GameObject* words = Object("Words", nullptr, true);
    auto* text = words->AddComponent<engine::Text>();
    const std::vector<std::string> titles = {"MiniGame/title_en", "MiniGame/title_ja", "MiniGame/title_ko", "MiniGame/title_th",
                                             "MiniGame/title_zh"};
    struct Case { const char* language; const char* sprite; };
    for (Case c : {Case{"English", "MiniGame/title_en"}, Case{"Japanese", "MiniGame/title_ja"}, Case{"Korean", "MiniGame/title_ko"},
                   Case{"Chinese", "MiniGame/title_zh"}, Case{"Vietnamese", nullptr}, Case{"German", nullptr}}) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(c.language));
        image->SetSprite("");
        LoadImgHeader(image, text, titles);
        EXPECT_EQ(picture->activeSelf(), c.sprite != nullptr);
        EXPECT_EQ(words->activeSelf(), c.sprite == nullptr);
        if (c.sprite) EXPECT_EQ(image->sprite(), c.sprite);
    }
}

}  // namespace
