// Phone or tablet, the splash screen's tablet and notch marks, and the decoration camera's limits.
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "core/util/DeviceTypeChecker.h"
#include "core/util/GameUtils.h"
#include "core/util/UiSplashGame.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "ui/util/Camera2D.h"
#include "upgrades/DecorateController.h"

namespace {

class ScreenShape : public testsupport::EngineTest {
protected:
    // The screen overrides are static and outlive the test object, so they are cleared here;
    // otherwise the next test would start with this one's screen.
    void TearDown() override {
        engine::SystemInfo::ResetOverrides();
        EngineTest::TearDown();
    }
};

TEST_F(ScreenShape, PhoneOrTabletByShapeThenDiagonal) {
    struct Case {
        int width, height, dpi;
        bool phone;
    };
    const Case cases[] = {
        {1920, 1080, 400, true},   // 5.5": a phone
        {1080, 1920, 400, true},   // the same turned upright
        {2048, 1536, 264, false},  // 9.7": a tablet
        {2400, 1080, 100, true},   // twice as long as wide (integer division), whatever its size
        {1920, 1080, 0, false},    // no density: no size to go by, so the 16:9 shape decides nothing
        {2400, 1080, 0, true},     // ... but a long screen stays a phone
        {1400, 1000, 260, false},  // 6.62": just past the phone limit
        {1300, 1000, 260, true},   // 6.31": within it
    };
    // The long-screen rule comes first: 2400 / 1080 is 2 in integers, a phone even at 100 dpi.
    // 1920 / 1080 is only 1, so the diagonal decides: about 2203 pixels at 400 dpi is 5.5 inches.
    // The last two rows place the size limit between 6.31 and 6.62 inches.
    for (const Case& c : cases) {
        engine::SystemInfo::SetScreen(c.width, c.height, c.dpi);
        EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), c.phone) << c.width << "x" << c.height << "@" << c.dpi;
    }
}

TEST_F(ScreenShape, SplashMarksTabletShapedAndNotchedScreens) {
    struct Case {
        int width, height;
        bool smallSafeArea;
        bool ipad, notched;
    };
    const Case cases[] = {
        {2048, 1536, false, true, false},   // 1.33
        {1920, 1080, false, false, false},  // 1.78
        {2400, 1080, false, false, true},   // 2.22
        {1920, 1080, true, false, true},    // a notch makes any screen notched
        {1550, 1000, false, true, false},   // 1.55 exactly still counts as tablet-shaped
    };
    for (const Case& c : cases) {
        // Clears the narrowed safe area of the fourth case, so that it cannot make the fifth
        // screen count as notched.
        engine::SystemInfo::ResetOverrides();
        engine::SystemInfo::SetScreen(c.width, c.height, 300);
        if (c.smallSafeArea) engine::SystemInfo::SetSafeArea(0, 0, static_cast<float>(c.width) - 80, static_cast<float>(c.height));
        // Both flags start as the opposite of what is expected, so the checks pass only if the
        // splash screen really writes them.
        GameSetting::isSceneIPAD = !c.ipad;
        GameSetting::isIphoneX = !c.notched;
        engine::GameObject* splash = Object("Splash");
        engine::GameObject* picture = Object("Picture", splash);
        engine::GameObject* logo = Object("Logo", splash);
        auto* ui = splash->AddComponent<UiSplashGame>();
        ui->spMC = engine::Handle<engine::GameObject>(picture);
        ui->logoGame = engine::Handle<engine::GameObject>(logo);
        Frame();
        EXPECT_EQ(GameSetting::isSceneIPAD, c.ipad) << c.width << "x" << c.height;
        EXPECT_EQ(GameSetting::isIphoneX, c.notched) << c.width << "x" << c.height;
        const engine::Vec3 scale = picture->transform()->localScale();
        EXPECT_FLOAT_EQ(scale.x, c.ipad ? 0.9f : 1.f);
        if (c.ipad) {
            EXPECT_EQ(logo->transform()->localPosition(), (engine::Vec3{287.f, 235.f, 0.f}));
        }
        engine::DestroyImmediate(splash);
    }
}

TEST_F(ScreenShape, ScreenShapeHelpersAndSafeArea) {
    engine::SystemInfo::SetScreen(1600, 1000, 300);  // 1.6
    EXPECT_TRUE(GameUtils::IsScreenIpad());
    EXPECT_FALSE(GameUtils::IsIphoneX());
    // These helpers draw their lines elsewhere than the splash screen: IsIphoneX already holds at
    // 1.65, while the splash leaves a plain 1.78 screen unmarked. The two are not interchangeable.
    engine::SystemInfo::SetScreen(1650, 1000, 300);  // 1.65
    EXPECT_FALSE(GameUtils::IsScreenIpad());
    EXPECT_TRUE(GameUtils::IsIphoneX());
    EXPECT_FALSE(GameUtils::IPhoneX());
    // Same screen size, but 40 pixels are now cut from its height. Only that changes IPhoneX,
    // which goes by the safe area where IsIphoneX goes by shape.
    engine::SystemInfo::SetSafeArea(0, 40, 1650, 960);
    EXPECT_TRUE(GameUtils::IPhoneX());
}

TEST_F(ScreenShape, DecorationCameraStaysOverTheArea) {
    engine::SystemInfo::SetScreen(1920, 1080, 400);
    Make<DecorateController>("Decorate")->IDDecorate = 1;  // 76.8 x 43.2
    engine::GameObject* area = Object("Area");
    // Placed off the origin so that limits computed without the area's position would come out
    // wrong.
    area->transform()->SetPosition({10.f, 5.f, 0.f});
    engine::GameObject* cameraObject = Object("Camera");
    cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 10.f;  // half width 17.78
    auto* clamp = cameraObject->AddComponent<Camera2D>();
    clamp->Area = engine::Handle<engine::GameObject>(area);
    Frame();
    // Each limit is the area's edge moved inward by half the camera's view, which keeps the view
    // inside. Here x runs from -10.62 to 30.62 and y from -6.6 to 16.6.
    EXPECT_NEAR(clamp->Left, 10.f + 17.7778f - 38.4f, 1e-3f);
    EXPECT_NEAR(clamp->Right, 10.f + 38.4f - 17.7778f, 1e-3f);
    EXPECT_NEAR(clamp->Top, 5.f + 21.6f - 10.f, 1e-3f);
    EXPECT_NEAR(clamp->Bottom, 5.f + 10.f - 21.6f, 1e-3f);
    EXPECT_LT(clamp->Left, clamp->Right);
    // The camera started at (0, 0), already within the limits, so reaching (10, 5) shows that the
    // first frame centres it on the area and does not merely clamp it.
    EXPECT_EQ(cameraObject->transform()->position(), (engine::Vec3{10.f, 5.f, -10.f}));  // centred, depth kept

    // A later frame clamps without centring again: (100, -100) comes back to about (30.62, -6.6),
    // each axis held at its own limit.
    cameraObject->transform()->SetPosition({100.f, -100.f, -10.f});  // beyond Right and Bottom
    Frame();
    EXPECT_NEAR(cameraObject->transform()->position().x, clamp->Right, 1e-4f);
    EXPECT_NEAR(cameraObject->transform()->position().y, clamp->Bottom, 1e-4f);
}

}  // namespace
