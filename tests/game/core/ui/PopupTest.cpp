/*
 * Drives the popup classes through opening and closing, frame by frame, and checks scale, fade,
 * sounds and the DestroyPopup event. The fixture places a counter in the scene that listens on the
 * event bus, so a test can tell how often a popup announced its end. Several tests stop game time
 * first, which proves that the animations run on real time and still work while the game is
 * paused. Components with linked objects are added to an inactive object, wired up and then
 * enabled.
 */
#include <algorithm>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/ClosePopup.h"
#include "core/ui/ScalePopupInit.h"
#include "core/ui/UIPopup.h"
#include "core/ui/popupError.h"
#include "engine/loop/Time.h"
#include "engine/platform/SystemInfo.h"
#include "support/EngineTest.h"

namespace {

// The smallest concrete popup; Bump gives the tests a public way to the inherited AnimShowPopup.
class PlainPopup : public PopupBase {
public:
    void Bump(engine::GameObject* obj) { AnimShowPopup(obj); }
};

// Counts DestroyPopup announcements on the bus.
class DestroyCounter : public engine::Behaviour {
public:
    int count = 0;
    void OnDestroyPopup() { ++count; }
    // Listening lasts just as long as the behaviour is enabled, so the bus keeps no handler to a
    // counter that has been disabled.
    void OnEnable() override { EventDispatcher::Instance().AddListener<EventName::DestroyPopup>(EVENT_HANDLER(OnDestroyPopup)); }
    void OnDisable() override { EventDispatcher::Instance().RemoveListener<EventName::DestroyPopup>(EVENT_HANDLER(OnDestroyPopup)); }
};

class Popups : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        counter = Make<DestroyCounter>("Counter");
    }
    DestroyCounter* counter = nullptr;
};

TEST_F(Popups, HideOnAnInactivePopupDoesNothing) {
    auto* popup = Make<PlainPopup>("Popup");
    // The handle tests false once its object is destroyed, so it can be asked after the frame in
    // which a raw pointer might dangle.
    engine::Handle<engine::GameObject> go(popup->gameObject());
    go->SetActive(false);
    popup->Hide();
    Frame();
    EXPECT_TRUE(go);
    EXPECT_EQ(counter->count, 0);
    popup->Show();
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(Popups, HideDeactivatesDestroysAndAnnouncesOnce) {
    auto* popup = Make<PlainPopup>("Popup");
    engine::Handle<engine::GameObject> go(popup->gameObject());
    popup->Hide();
    // Deactivation and the announcement happen within Hide itself; the object is gone after the
    // next frame. Until then the popup can still be called, which the following lines use.
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(counter->count, 1);
    popup->Hide();
    popup->Show();  // reopening a popup on its way out does not announce it again
    popup->Hide();
    Frame();
    EXPECT_FALSE(go);
    EXPECT_EQ(counter->count, 1);
}

TEST_F(Popups, AnimShowPopupPassesItsStepsOnRealTimeAndEndsAtTheScale) {
    auto* popup = Make<PlainPopup>("Popup");
    engine::GameObject* panel = Object("Panel");
    panel->transform()->SetLocalScale({2, 2, 2});
    engine::Time::timeScale = 0.f;
    popup->Bump(panel);
    // The steps are factors of the panel's own scale of 2: it starts at 0.85 (1.7), overshoots to
    // 1.01 (2.02), dips to 0.995 (1.99) and settles at 2.
    EXPECT_NEAR(panel->transform()->localScale().x, 1.7f, 1e-4);
    std::vector<float> samples;
    for (int i = 0; i < 30; ++i) {
        Frame();
        samples.push_back(panel->transform()->localScale().x);
    }
    const auto peak = std::max_element(samples.begin(), samples.end());
    EXPECT_NEAR(*peak, 2.02f, 0.002f);
    // Searched from the peak onwards, as the smaller values of the opening growth would otherwise
    // be taken for the dip.
    const auto dip = std::min_element(peak, samples.end());
    EXPECT_NEAR(*dip, 1.99f, 0.002f);
    EXPECT_FLOAT_EQ(samples.back(), 2.f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().z, 2.f);
    popup->Bump(nullptr);  // tolerated
}

TEST_F(Popups, UIPopupOpensAndClosesWhileGameTimeIsStopped) {
    engine::GameObject* root = Object("Popup", nullptr, true);
    // Kept inactive until imgBlack and BG are linked, since enabling the popup already uses them:
    // BG is at scale 0 right after.
    root->SetActive(false);
    auto* popup = root->AddComponent<UIPopup>();
    engine::GameObject* black = Object("Black", root, true);
    popup->imgBlack = engine::Handle<engine::Image>(black->AddComponent<engine::Image>());
    engine::GameObject* bg = Object("BG", root, true);
    popup->BG = engine::Handle<engine::GameObject>(bg);
    root->SetActive(true);
    EXPECT_EQ(bg->transform()->localScale().x, 0.f);

    engine::Time::timeScale = 0.f;
    // Starts at a value no alpha can have, so a callback that did not run cannot look like one at
    // alpha 0.
    float alphaAtCallback = -1.f;
    bool called = false;
    popup->ShowPopup([&] {
        called = true;
        alphaAtCallback = popup->imgBlack->color().a;
    });
    EXPECT_EQ(popup->imgBlack->color().a, 0.f);
    // The two runs bracket the callback between 0.45 and 0.55 seconds of real time. The fade to
    // 0.87 then finishes within the next half second.
    RunFor(0.45);
    EXPECT_FALSE(called);
    RunFor(0.1);
    EXPECT_TRUE(called);
    EXPECT_NEAR(alphaAtCallback, 0.f, 0.05f);  // called at the start of the fade, not after it
    EXPECT_NEAR(bg->transform()->localScale().x, 1.f, 1e-4);
    RunFor(0.5);
    EXPECT_NEAR(popup->imgBlack->color().a, 0.87f, 1e-3);

    // Taken before HidePopup, because root must not be used once the popup has been destroyed.
    engine::Handle<engine::GameObject> go(root);
    popup->HidePopup();
    RunFor(0.2);
    EXPECT_FALSE(go);
    EXPECT_EQ(counter->count, 1);
}

TEST_F(Popups, ErrorPopupScalesOnTabletsAndClosesWithTheCloseSound) {
    auto* audio = Make<AudioManage>("Audio");
    GameSetting::isSceneIPAD = true;
    engine::GameObject* root = Object("Error", nullptr, true);
    root->SetActive(false);
    auto* popup = root->AddComponent<popupError>();
    engine::GameObject* black = Object("Black", root, true);
    popup->imgBlack = engine::Handle<engine::Image>(black->AddComponent<engine::Image>());
    root->SetActive(true);
    EXPECT_EQ(root->transform()->localScale(), (engine::Vec3{0.85f, 0.85f, 0.f}));
    // The backdrop is a child of the shrunken root, so it ends at 0.85 * 1.2 = 1.02 of its normal
    // size and still covers what it covered before.
    EXPECT_EQ(black->transform()->localScale(), (engine::Vec3{1.2f, 1.2f, 0.f}));
    EXPECT_EQ(popup->imgBlack->color().a, 0.f);
    RunFor(0.6);
    EXPECT_NEAR(popup->imgBlack->color().a, 0.75f, 1e-3);

    engine::Handle<engine::GameObject> go(root);
    popup->Hide();
    Frame();
    EXPECT_FALSE(go);
    EXPECT_EQ(audio->requestedSounds(), std::vector<std::string>{"Sounds/snd_BtnClose"});
    EXPECT_EQ(counter->count, 1);
}

TEST_F(Popups, ScalePopupInitShrinksOnlyOnTablets) {
    struct Case {
        int width, height, dpi;
        engine::Vec3 expected;
    };
    // The diagonal in pixels over the dpi gives the inches: 2560 / 132 is about 19.4 and 2203 /
    // 440 about 5. The third is about 23 inches, larger than the tablet, but its sides have a
    // ratio of 2.1.
    const Case cases[] = {
        {2048, 1536, 132, {0.8f, 0.8f, 0.f}},  // a 19" 4:3 screen is a tablet
        {1080, 1920, 440, {1.5f, 1.5f, 1.f}},  // a 5" phone keeps its authored scale
        {1000, 2100, 100, {1.5f, 1.5f, 1.f}},  // long side over twice the short: a phone whatever its size
    };
    for (const Case& c : cases) {
        engine::SystemInfo::SetScreen(c.width, c.height, c.dpi);
        engine::GameObject* go = Object("Scaled");
        // The scale is set while the object is inactive, so that the component finds it in place
        // when it is enabled.
        go->SetActive(false);
        go->transform()->SetLocalScale({1.5f, 1.5f, 1.f});
        go->AddComponent<ScalePopupInit>();
        go->SetActive(true);
        Frame();
        EXPECT_EQ(go->transform()->localScale(), c.expected) << c.width << "x" << c.height;
    }
    // Drops the screen size set above so that it does not carry over into later tests.
    engine::SystemInfo::ResetOverrides();
}

TEST_F(Popups, ClosePanelScalesInAndTapClosesIt) {
    auto* audio = Make<AudioManage>("Audio");
    engine::GameObject* parent = Object("Parent");
    engine::GameObject* go = Object("Panel", parent);
    go->SetActive(false);
    go->transform()->SetLocalScale({0.f, 0.f, 0.f});
    auto* panel = go->AddComponent<ClosePopup>();
    engine::Time::timeScale = 0.f;
    go->SetActive(true);
    RunFor(0.25);
    EXPECT_NEAR(go->transform()->localScale().x, 1.f, 1e-4);
    engine::PointerEventData tap;
    panel->OnPointerDown(tap);
    RunFor(0.25);
    EXPECT_FALSE(go->activeSelf());

    // The tap merely deactivated the panel, so it can be shown again. The button acts one level
    // higher and deactivates the parent.
    go->SetActive(true);
    panel->BtnClosePopUpBtnClick();
    EXPECT_FALSE(parent->activeSelf());
    EXPECT_TRUE(Logged("Popup closed!", engine::LogLevel::Info));
    // One sound in total, although the panel was closed in two ways.
    EXPECT_EQ(audio->requestedSounds().size(), 1u);
}

}  // namespace
