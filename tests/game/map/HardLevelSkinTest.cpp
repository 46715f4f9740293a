/*
 * Checks that ChangeUIHardLevelPopup picks sprites by the two static difficulty flags in
 * GameSetting, that null image arguments are passed over, that the holder instance is the first
 * one made, and that the avatar pulse runs on real time. The fixture builds a holder with three
 * sprites per list, and the popup tests compare the sprite names left on the images. The flags are
 * shared static state, so both popup tests set the two of them before the call.
 */
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "map/ResoureMapHandle.h"
#include "map/UIAvatarAnimation.h"
#include "support/EngineTest.h"

namespace {

class HardLevelSkin : public testsupport::EngineTest {
protected:
    ResoureMapHandle* MakeHolder() {
        auto* holder = engine::GameObject::Create("ResoureMapHandle")->AddComponent<ResoureMapHandle>();
        // Every name ends in its own list index, so a result such as head2 tells both which list
        // was read and which entry was taken.
        holder->sprBgPopup = {"bg0", "bg1", "bg2"};
        holder->sprHeaderPopup = {"head0", "head1", "head2"};
        holder->sprbtnClose = {"close0", "close1", "close2"};
        holder->sprContainer = {"box0", "box1", "box2"};
        return holder;
    }
    engine::Image* MakeImage(const char* name) {
        auto* image = engine::GameObject::Create(name)->AddComponent<engine::Image>();
        image->SetSprite("untouched");
        return image;
    }
};

struct LookCase {
    bool hard, superHard;
    const char* suffix;
};
class HardLevelLooks : public HardLevelSkin, public ::testing::WithParamInterface<LookCase> {};

}  // namespace

TEST_P(HardLevelLooks, DressEveryGivenImage) {
    const LookCase& c = GetParam();
    GameSetting::isHardLevel = c.hard;
    GameSetting::isSuperHard = c.superHard;
    ResoureMapHandle* holder = MakeHolder();
    engine::Image* bg = MakeImage("Bg");
    engine::Image* close = MakeImage("Close");
    engine::Image* header = MakeImage("Header");
    engine::Image* box = MakeImage("Box");
    holder->ChangeUIHardLevelPopup(bg, close, header, box);
    EXPECT_EQ(bg->sprite(), std::string("bg") + c.suffix);
    EXPECT_EQ(close->sprite(), std::string("close") + c.suffix);
    EXPECT_EQ(header->sprite(), std::string("head") + c.suffix);
    EXPECT_EQ(box->sprite(), std::string("box") + c.suffix);
}

// The super hard flag decides whatever the hard flag says: {false, true} must give entry 2 just
// like {true, true}.
INSTANTIATE_TEST_SUITE_P(Looks, HardLevelLooks,
                         ::testing::Values(LookCase{false, false, "0"}, LookCase{true, false, "1"}, LookCase{true, true, "2"},
                                           LookCase{false, true, "2"}));

TEST_F(HardLevelSkin, ImagesNotGivenStayAsTheyAre) {
    GameSetting::isHardLevel = true;
    GameSetting::isSuperHard = false;
    engine::Image* bg = MakeImage("Bg");
    engine::Image* close = MakeImage("Close");
    MakeHolder()->ChangeUIHardLevelPopup(bg, nullptr, nullptr, nullptr);
    EXPECT_EQ(bg->sprite(), "bg1");
    EXPECT_EQ(close->sprite(), "untouched");
}

TEST_F(HardLevelSkin, TheFirstHolderIsKeptAndALaterOneIsNot) {
    ResoureMapHandle* first = MakeHolder();
    ResoureMapHandle* second = MakeHolder();
    EXPECT_EQ(ResoureMapHandle::Instance(), first);
    // Destroying the later holder must not clear the static instance, which still points at the
    // first.
    engine::DestroyImmediate(second->gameObject());
    EXPECT_EQ(ResoureMapHandle::Instance(), first);
}

TEST_F(HardLevelSkin, TheAvatarPulsesEvenWhileTheGameIsPaused) {
    engine::GameObject* avatar = engine::GameObject::Create("Avatar");
    avatar->AddComponent<UIAvatarAnimation>();
    engine::Time::timeScale = 0.f;
    // With timeScale at 0 only an animation on real time moves. The scale shrinks from 1 to about
    // 0.85 by 1.1 s and is above 0.95 again at 2.1 s.
    RunFor(0.5);
    const float half = avatar->transform()->localScale().x;
    EXPECT_LT(half, 1.f);
    EXPECT_GT(half, 0.85f);
    RunFor(0.6);
    EXPECT_NEAR(avatar->transform()->localScale().x, 0.85f, 0.03f);
    RunFor(1.0);
    EXPECT_GT(avatar->transform()->localScale().x, 0.95f) << "and back";
    engine::Time::timeScale = 1.f;
}
