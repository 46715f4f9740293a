// Team badges: the badge id's two forms and how a badge view draws the parts.
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "social/UISocialHandle.h"
#include "social/team/ItemBadgeController.h"
#include "support/EngineTest.h"

namespace {

// Pins down how a badge id splits into parts and how a badge view draws them. An id is read in
// two-digit groups from the right; one of nine or more digits carries an icon colour as its last
// group, while a shorter one borrows the remembered colour. The remembered value is passed by the
// caller and updated by decoding, so the order in which ids are decoded matters. The view tests
// build a bare badge with three image layers and check sprites, tints and which calls leave a part
// alone.
TEST(TeamBadgeId, DecodesBothFormsAndRemembersTheLongFormsIconColour) {
    struct Case {
        long long id;
        int remembered;
        TeamBadge parts;
        int rememberedAfter;
    } cases[] = {
        {1010102, 0, {1, 1, 1, 2, 0}, 0},             // the default badge, short form
        {101010203, 0, {1, 1, 1, 2, 3}, 3},           // long form, background below 10
        {1210202020, 0, {12, 10, 20, 20, 20}, 20},    // the largest id
        {1010102, 7, {1, 1, 1, 2, 7}, 7},             // a short form after a long form with colour 7
        {12345678, 0, {12, 34, 56, 78, 0}, 0},        // eight digits are still the short form
    };
    for (const Case& c : cases) {
        // Decode changes this value, so each case works on its own copy and no case feeds the
        // next.
        int remembered = c.remembered;
        TeamBadge parts;
        ASSERT_TRUE(TeamBadge::Decode(c.id, parts, remembered)) << c.id;
        EXPECT_EQ(parts.bg, c.parts.bg) << c.id;
        EXPECT_EQ(parts.icon, c.parts.icon) << c.id;
        EXPECT_EQ(parts.border, c.parts.border) << c.id;
        EXPECT_EQ(parts.core, c.parts.core) << c.id;
        EXPECT_EQ(parts.iconColor, c.parts.iconColor) << c.id;
        EXPECT_EQ(remembered, c.rememberedAfter) << c.id;
    }
    for (long long tooShort : {0LL, 7LL, 999LL, -1010102LL}) {
        int remembered = 4;
        // The parts start at 9 but are not checked after a refusal; only the remembered colour is
        // promised to stay as it was.
        TeamBadge parts{9, 9, 9, 9, 9};
        EXPECT_FALSE(TeamBadge::Decode(tooShort, parts, remembered)) << tooShort;
        EXPECT_EQ(remembered, 4);
    }
}

TEST(TeamBadgeId, TheLongFormRoundTrips) {
    // Each part after the background takes two digits: 12, 10, 20, 20, 20.
    EXPECT_EQ((TeamBadge{12, 10, 20, 20, 20}).LongId(), 1210202020);
    EXPECT_EQ((TeamBadge{1, 1, 1, 2, 3}).LongId(), 101010203);
    EXPECT_EQ((TeamBadge{3, 4, 5, 6, 0}).LongId(), 304050600) << "a 0 part is written 00";
}

class TeamBadgeView : public testsupport::EngineTest {
protected:
    // Each call builds a separate badge, so a test can hold two views and show that they share no
    // state.
    ItemBadgeController* MakeView() {
        engine::GameObject* root = Object("Badge", nullptr, true);
        for (const char* layer : {"Border", "Core", "Icon"}) Object(layer, root, true)->AddComponent<engine::Image>();
        return root->AddComponent<ItemBadgeController>();
    }
};

TEST_F(TeamBadgeView, DrawsTheLayersTintsAndShiftsTheSecondIcon) {
    ItemBadgeController* view = MakeView();
    // The arguments are background, icon, border colour, core colour and icon colour. The
    // background number picks both the border and the core sprite.
    view->SetUiBadge(3, 2, 1, 2, 0);
    EXPECT_EQ(view->imgBadgeBorder->sprite(), "UI2020/Social/Badge/Ui_badge_border_3");
    EXPECT_EQ(view->imgBadgeCore->sprite(), "UI2020/Social/Badge/Ui_badge_core_3");
    EXPECT_EQ(view->imgBadgeIcon->sprite(), "UI2020/Social/Badge/Ui_badge_icon_2");
    EXPECT_EQ(view->imgBadgeBorder->color(), GameSetting::badgeColor[0]);
    EXPECT_EQ(view->imgBadgeCore->color(), GameSetting::badgeColor[1]);
    EXPECT_FLOAT_EQ(view->imgBadgeIcon->transform()->localPosition().x, -5.f);
    // Only the icon is given. It moves back to the centre, which shows that the shift is set anew
    // for each icon and does not pile up.
    view->SetUiBadge(0, 3, 0, 0, 0);
    EXPECT_FLOAT_EQ(view->imgBadgeIcon->transform()->localPosition().x, 0.f) << "only icon 2 sits off centre";
    EXPECT_EQ(view->imgBadgeBorder->sprite(), "UI2020/Social/Badge/Ui_badge_border_3") << "0 leaves a part as it was";
}

TEST_F(TeamBadgeView, OnlyIconsSixToTenTakeAColour) {
    ItemBadgeController* view = MakeView();
    view->SetUiBadge(1, 4, 1, 1, 9);
    EXPECT_EQ(view->imgBadgeIcon->color(), engine::Color::White());
    EXPECT_EQ(view->typeIconColor, 0) << "a white icon keeps the stored icon colour";
    view->SetUiBadge(0, 8, 0, 0, 0);
    // A colour sent without an icon applies to the icon already shown, here 8, so it is taken;
    // colour 9 is table entry 8.
    view->SetUiBadge(0, 0, 0, 0, 9);
    EXPECT_EQ(view->imgBadgeIcon->color(), GameSetting::badgeColor[8]);
    view->SetUiBadge(0, 5, 0, 0, 0);
    view->RefreshColor();
    EXPECT_EQ(view->imgBadgeIcon->color(), engine::Color::White());
    // The white icon hides the colour without erasing it, so the 9 is still stored after the
    // redraw.
    EXPECT_EQ(view->typeIconColor, 9);

}

// Without an open hub a badge is drawn as a freshly opened hub draws it: a short form brings no
// icon colour of its own.
TEST_F(TeamBadgeView, WithoutAHubAShortFormBorrowsNoIconColour) {
    ItemBadgeController* view = MakeView();
    // Nine digits, so the long form: background 6, icon 07, border 08, core 10, icon colour 11,
    // which is table entry 10.
    UISocialHandle::DrawBadge(607081011, view);
    EXPECT_EQ(view->Parts().bg, 6);
    EXPECT_EQ(view->imgBadgeIcon->color(), GameSetting::badgeColor[10]);
    ItemBadgeController* other = MakeView();
    // Icon 9 could take a colour, but the short form has none and the 11 drawn just before is not
    // lent to it.
    UISocialHandle::DrawBadge(2090102, other);
    EXPECT_EQ(other->typeIcon, 9);
    EXPECT_EQ(other->typeIconColor, 0);
    UISocialHandle::DrawBadge(999, other);
    EXPECT_EQ(other->typeIcon, 9) << "an id of fewer than four digits draws nothing new";
}

}  // namespace
