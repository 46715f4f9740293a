// The map's key and card explainers and the bonus-level explainer: their texts, their timed
// entrances, the navigation bar around them and their closing.
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LevelBot.h"
#include "tutorial/TutBonusLevel.h"
#include "tutorial/TutMapExplainer.h"

namespace {

// What differs between the two popups. Both prefabs carry the same TutMapExplainer component, so
// one set of tests serves them, and the name becomes the suffix of the test's name.
struct ExplainerCase {
    const char* name;
    const char* templatePath;
    // This and the next field are localization terms, not the displayed texts. The test translates
    // them itself, so it doesn't depend on the wording.
    const char* keyTerm;
    const char* completeTerm;
    // Where the last label comes to rest horizontally; the other checked positions are the same
    // for both popups.
    float completeX;
};

class MapExplainer : public testsupport::LevelTest, public ::testing::WithParamInterface<ExplainerCase> {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        ASSERT_TRUE(StartLevel(1, 1, 2));
        owner = Object("NaviListener");
        // One recorder serves both events and stores the key it receives, so the list shows their
        // order and any repeat. The listeners are registered before a test opens its popup, so the
        // first HideNavi is caught too. They belong to a test object because the dispatcher
        // outlives the test, while the recorder points into the fixture.
        auto record = [this](EventName key) { events.push_back(key); };
        EventDispatcher::Instance().AddListener<EventName::HideNavi>(EventHandlerFor<EventName::HideNavi>::Of(owner, "navi", record));
        EventDispatcher::Instance().AddListener<EventName::ShowNavi>(EventHandlerFor<EventName::ShowNavi>::Of(owner, "navi", record));
    }
    engine::GameObject* Open(const char* path) {
        return engine::Prefabs::Instantiate(path, engine::GameObject::Find("Canvas")->transform());
    }
    engine::GameObject* owner = nullptr;
    std::vector<EventName> events;
};

TEST_P(MapExplainer, FillsItsTextsAndBringsThemInOnTime) {
    const ExplainerCase& c = GetParam();
    engine::GameObject* root = Open(c.templatePath);
    ASSERT_NE(root, nullptr);
    auto* popup = root->GetComponent<TutMapExplainer>();
    ASSERT_NE(popup, nullptr);
    Frame();
    // Comparing the whole list also proves that the bar is hidden only once and not shown again
    // while the popup opens.
    EXPECT_EQ(events, (std::vector<EventName>{EventName::HideNavi}));
    EXPECT_EQ(popup->txtlevel->text(), engine::Localization::GetTranslation("BeatLevels"));
    EXPECT_EQ(popup->txtkey->text(), engine::Localization::GetTranslation(c.keyTerm));
    EXPECT_EQ(popup->txtComplete->text(), engine::Localization::GetTranslation(c.completeTerm));
    EXPECT_EQ(popup->txtKeepPlaying->text(), engine::Localization::GetTranslation("KeepPlay"));
    // Unlike the other labels, this field holds a game object, so its text component has to be
    // fetched first.
    auto* go = popup->txtGo->GetComponent<engine::Text>();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->text(), engine::Localization::GetTranslation("LetGo"));

    // The last label starts at 0.733 s: before it, it has not moved; 0.3 s later it stands in place.
    RunFor(0.7);
    // The frame run earlier counts towards the time as well, so it has to fit in the 0.033 s left
    // between 0.7 and 0.733.
    EXPECT_EQ(popup->txtComplete->transform()->localScale().x, 0.f);
    EXPECT_NEAR(popup->ImgBlack->color().a, 0.8f, 0.01f) << "the dim background is in after 0.5 s";
    // Brings the total past 1.1 s, beyond the label's end at 1.033 s (0.733 + 0.3).
    RunFor(0.4);
    EXPECT_NEAR(popup->txtComplete->transform()->localScale().x, 1.f, 1e-3);
    EXPECT_NEAR(popup->txtComplete->transform()->localPosition().x, c.completeX, 1e-3);
    EXPECT_NEAR(popup->txtComplete->transform()->localPosition().y, -130.f, 1e-3);
    EXPECT_NEAR(popup->txtKeepPlaying->transform()->localPosition().y, -410.f, 1e-3);
}

TEST_P(MapExplainer, ClosingBringsTheNavigationBack) {
    engine::GameObject* root = Open(GetParam().templatePath);
    ASSERT_NE(root, nullptr);
    // The handle turns false once the object is destroyed, so it can still be tested after
    // closing, when the plain pointer must no longer be used.
    engine::Handle<engine::GameObject> held(root);
    RunFor(0.6);
    ASSERT_TRUE(driver->Tap(root->transform()->Find("BG/BtnClose")->gameObject()));
    RunFor(0.5);
    EXPECT_FALSE(held) << "closing removes the popup";
    // Exactly one ShowNavi has to follow the HideNavi; without it the player would be left on the
    // map with no navigation bar.
    EXPECT_EQ(events, (std::vector<EventName>{EventName::HideNavi, EventName::ShowNavi}));
}

// "Let's go!" is a button a player taps to go on, as the close button does.
TEST_P(MapExplainer, LetsGoClosesThePopup) {
    engine::GameObject* root = Open(GetParam().templatePath);
    ASSERT_NE(root, nullptr);
    engine::Handle<engine::GameObject> held(root);
    // Waits until the call to action has settled; on the card popup its pulse ends at 1.6 s.
    RunFor(1.7);
    ASSERT_TRUE(driver->Tap(root->transform()->Find("BG/BtnGo")->gameObject()));
    RunFor(0.5);
    EXPECT_FALSE(held) << "going on removes the popup";
    EXPECT_EQ(events, (std::vector<EventName>{EventName::HideNavi, EventName::ShowNavi}));
}

// The generator names the runs Key and Card instead of numbering them. GoogleTest needs these
// names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(KeyAndCard, MapExplainer,
                         ::testing::Values(ExplainerCase{"Key", "Prefabs/PopupTutKey", "EarnKey", "CompleteRes", 0.f},
                                           ExplainerCase{"Card", "Prefabs/PopupTutCard", "EarnCard", "CompleteDecorate", -30.f}),
                         [](const ::testing::TestParamInfo<ExplainerCase>& info) { return std::string(info.param.name); });

// Adds nothing to LevelTest but a suite name of its own; the test below needs neither the
// parameter nor the navigation listeners.
class CardExplainer : public testsupport::LevelTest {};

// The call to action pulses from 1.05 s: up to 1.35 over 0.35 s, back to 1 by 1.6 s, fading in meanwhile.
TEST_F(CardExplainer, GoLabelPulsesAfterTheEntrances) {
    ASSERT_TRUE(StartLevel(1, 1, 2));
    engine::GameObject* root = engine::Prefabs::Instantiate("Prefabs/PopupTutCard", engine::GameObject::Find("Canvas")->transform());
    ASSERT_NE(root, nullptr);
    engine::GameObject* go = root->GetComponent<TutMapExplainer>()->txtGo.get();
    auto* group = go->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.f);
    // Before its turn the label is hidden by its group's alpha and already has full scale, whereas
    // the last label above waits at scale 0.
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    RunFor(0.4);  // 1.4 s: at the top of the pulse
    // The peak is at 1.05 + 0.35 = 1.4 s, and the scale then drops back to 1 within 0.2 s. A frame
    // early or late already reads lower, hence a much wider tolerance than in the other checks.
    EXPECT_NEAR(go->transform()->localScale().x, 1.35f, 0.04f) << "two frames of slack";
    EXPECT_NEAR(group->alpha(), 1.f, 1e-3);
    // Leaves 0.05 s after the pulse's end at 1.6 s, so the scale can be checked tightly again.
    RunFor(0.25);  // 1.65 s
    EXPECT_NEAR(go->transform()->localScale().x, 1.f, 1e-3);
}

class BonusLevelExplainer : public testsupport::LevelTest {};

TEST_F(BonusLevelExplainer, ClosesOnItsButton) {
    ASSERT_TRUE(StartLevel(1, 1, 2));
    engine::GameObject* root = engine::Prefabs::Instantiate("Prefabs/PopupTutBonusLevel", engine::GameObject::Find("Canvas")->transform());
    ASSERT_NE(root, nullptr);
    engine::Handle<engine::GameObject> held(root);
    Frame();
    // The static instance must point at this popup's component one frame after it is created.
    EXPECT_EQ(TutBonusLevel::Instance.get(), root->GetComponent<TutBonusLevel>());
    // Only an empty message fails here; the wording is left open.
    EXPECT_FALSE(root->transform()->Find("Main/Message")->gameObject()->GetComponent<engine::Text>()->text().empty());
    RunFor(0.5);
    ASSERT_TRUE(driver->Tap(root->transform()->Find("Main/BtnClose")->gameObject()));
    RunFor(0.5);
    EXPECT_FALSE(held);
}

}  // namespace
