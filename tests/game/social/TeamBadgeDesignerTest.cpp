// The badge designer over the social hub: opened from the change-badge buttons, it composes a badge
// from its choice lists or a die, writes it back on OK and changes nothing when closed.
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "social/UISocialHandle.h"
#include "social/team/DesignBadgeController.h"
#include "social/team/ItemBadgeController.h"
#include "social/team/TeamScreens.h"
#include "support/MapSceneFixture.h"

namespace {

// Drives the badge designer through real taps on the social hub. Setup opens the map and the
// social popup, waits until the hub's instance exists and picks out the creation screen. A test
// then opens the designer from a change-badge button, taps numbered items in its lists and leaves
// by OK or close. What is compared afterwards is the badge id and the drawn parts on the screen
// that opened it, along with whether the hub's main panel is back.
class BadgeDesigner : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        DataLoginUtils::SetSyncUserId(11);
        MarkMapTutorialsDone();
        data->SetTutorial("TUTORIAL_ASKHEART", 1);
        OpenMap(1);
        ASSERT_TRUE(PopupRegistry::Open("PopupUISocial", *UIController::Instance()));
        // The popup's instance may take some frames to appear, so the test runs up to 3 seconds
        // before giving up. The handle is read only after that.
        ASSERT_TRUE(RunUntil([] { return UISocialHandle::instance.get() != nullptr; }, 3));
        Frame();
        hub = UISocialHandle::instance.get();
        create = hub->objTab[0]->GetComponentInChildren<CreateTeam>(true);
        ASSERT_NE(create, nullptr);
    }
    static bool On(const engine::Handle<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    // Taps the creation screen's change-badge button and returns the designer it opened.
    DesignBadgeController* OpenFromCreation() {
        // EXPECT is used because an ASSERT macro returns without a value and cannot stand in a
        // method that returns a pointer. Callers must check the result for null themselves.
        EXPECT_TRUE(driver->Tap(create->btnBadge->gameObject()));
        Frame();
        return DesignBadgeController::instance.get();
    }
    // Items are numbered from 1, so n is the same number that ends up in the badge id. A failed
    // ASSERT leaves only this helper, and the calling test carries on.
    void TapItem(DesignBadgeController* d, const char* list, int n) {
        engine::Transform* item = d->transform()->Find(std::string("Main/") + list + "/Item" + std::to_string(n));
        ASSERT_NE(item, nullptr) << list << " " << n;
        ASSERT_TRUE(driver->Tap(item->gameObject())) << list << " " << n;
    }
    void TapButton(const engine::Handle<engine::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(driver->Tap(button->gameObject()));
    }
    // True only when exactly one item shows its mark and that item is number n. Index 0 is item 1,
    // hence the + 1; two marks fail even if one of them is right.
    static bool Marked(const std::vector<engine::Handle<engine::GameObject>>& items, int n) {
        int marked = 0;
        bool right = false;
        for (size_t i = 0; i < items.size(); ++i)
            if (engine::Transform* mark = items[i]->transform()->Find("Selected"); mark && mark->gameObject()->activeSelf()) {
                ++marked;
                right = static_cast<int>(i) + 1 == n;
            }
        return marked == 1 && right;
    }

    UISocialHandle* hub = nullptr;
    CreateTeam* create = nullptr;
};

// The hub remembers the icon colour of the last long-form badge for the short forms after it.
TEST_F(BadgeDesigner, TheHubLendsAShortFormTheLastLongFormsIconColour) {
    ItemBadgeController* view = create->itemBadge.get();
    ASSERT_NE(view, nullptr);
    UISocialHandle* fresh = hub;
    fresh->indexIconColor = 0;
    // Reads from the right in pairs: 1080102 is background 1, icon 08, border 01, core 02, with no
    // pair for the icon colour. Nothing is remembered yet, so the colour stays 0.
    fresh->ConvertAvatarTeam(1080102, view);
    EXPECT_EQ(view->typeIcon, 8);
    EXPECT_EQ(fresh->indexIconColor, 0);
    // The extra pair makes this the long form: 1, 01, 01, 02 and icon colour 07, which the hub
    // keeps.
    fresh->ConvertAvatarTeam(101010207, view);
    EXPECT_EQ(fresh->indexIconColor, 7);
    fresh->ConvertAvatarTeam(1080102, view);
    EXPECT_EQ(view->typeIconColor, 7);
    // Colours count from 1 and the table from 0, so colour 7 is entry 6.
    EXPECT_EQ(view->imgBadgeIcon->color, GameSetting::badgeColor[6]);
    EXPECT_EQ(fresh->indexBG, 1);
    EXPECT_EQ(fresh->indexIcon, 8);
    EXPECT_EQ(fresh->indexBorderColor, 1);
    EXPECT_EQ(fresh->indexCoreColor, 2);
}

TEST_F(BadgeDesigner, OkWritesTheComposedBadgeToTheCreationScreen) {
    DesignBadgeController* d = OpenFromCreation();
    ASSERT_NE(d, nullptr) << "the change-badge button opens the designer";
    EXPECT_FALSE(On(hub->uiMain)) << "the designer stands in for the main panel";
    EXPECT_TRUE(d->transform()->IsChildOf(hub->transform()));
    EXPECT_EQ(d->itemBadge->Parts().bg, 1) << "the preview starts from the creation screen's badge";
    EXPECT_EQ(d->itemBadge->typeCoreColor, 2);
    EXPECT_TRUE(Marked(d->lstItemBadgeBg, 1));
    EXPECT_EQ(d->typeColor, 1) << "the outer tab edits the border colour first";

    // Colour taps go to whichever part the current tab edits, so the order matters: the first 20
    // sets the border, the one after btnCore sets the core, and the one after icon 10 sets the
    // icon colour.
    TapItem(d, "Backgrounds", 12);
    TapItem(d, "Colours", 20);
    TapButton(d->btnCore);
    TapItem(d, "Colours", 20);
    TapButton(d->btnInternal);
    TapItem(d, "Icons", 10);
    EXPECT_TRUE(On(d->objSelectColor)) << "icons 6 to 10 take a colour";
    TapItem(d, "Colours", 20);
    EXPECT_TRUE(Marked(d->lstItemBadgeIcon, 10));
    TapButton(d->btnOk);
    Frame();

    // Background 12, icon 10, border 20, core 20, icon colour 20, written side by side.
    EXPECT_EQ(CreateTeam::idAvata, 1210202020);
    const TeamBadge shown = create->itemBadge->Parts();
    EXPECT_EQ(shown.bg, 12);
    EXPECT_EQ(shown.icon, 10);
    EXPECT_EQ(shown.border, 20);
    EXPECT_EQ(shown.core, 20);
    EXPECT_EQ(shown.iconColor, 20);
    EXPECT_EQ(DesignBadgeController::instance.get(), nullptr);
    EXPECT_TRUE(On(hub->uiMain));
    EXPECT_TRUE(On(hub->objCreate));
}

TEST_F(BadgeDesigner, AWhiteIconKeepsItsColourAndClosingChangesNothing) {
    DesignBadgeController* d = OpenFromCreation();
    ASSERT_NE(d, nullptr);
    TapButton(d->btnInternal);
    EXPECT_EQ(d->typeColor, 3);
    EXPECT_FALSE(On(d->objSelectColor)) << "the default icon 1 is always white";
    TapItem(d, "Icons", 3);
    EXPECT_FALSE(On(d->objSelectColor));
    TapItem(d, "Icons", 8);
    EXPECT_TRUE(On(d->objSelectColor));
    TapItem(d, "Icons", 4);
    // Called directly because the colour list is hidden for a white icon and cannot be tapped.
    d->SetTypeBadgeColor(9);
    EXPECT_EQ(d->itemBadge->imgBadgeIcon->color, engine::Color::White());
    EXPECT_EQ(d->itemBadge->typeIconColor, 0) << "a white icon leaves the icon colour as it was";

    TapButton(d->btnClose);
    Frame();
    EXPECT_EQ(DesignBadgeController::instance.get(), nullptr);
    EXPECT_EQ(CreateTeam::idAvata, TeamBadge::DefaultId);
    EXPECT_EQ(create->itemBadge->typeIcon, 1) << "closing without OK leaves the creation screen's badge";
    EXPECT_TRUE(On(hub->uiMain));

    // Opened afresh after the close, so the id below is built from the default badge plus the one
    // icon change and carries nothing over from the discarded choices.
    d = OpenFromCreation();
    ASSERT_NE(d, nullptr);
    TapButton(d->btnInternal);
    TapItem(d, "Icons", 4);
    TapButton(d->btnOk);
    Frame();
    // Background 1, icon 04, border 01, core 02, icon colour 00.
    EXPECT_EQ(CreateTeam::idAvata, 104010200) << "no icon colour is written 00";
}

TEST_F(BadgeDesigner, TheDieNeverDrawsAZeroPart) {
    // A fixed seed makes the 200 throws the same in each run, so a failing throw number can be
    // reproduced.
    engine::Random::Seed(17);
    DesignBadgeController* d = OpenFromCreation();
    ASSERT_NE(d, nullptr);
    for (int throwNo = 0; throwNo < 200; ++throwNo) {
        d->OnDice();
        const TeamBadge p = d->itemBadge->Parts();
        ASSERT_GE(p.bg, 1);
        ASSERT_LE(p.bg, 12);
        ASSERT_GE(p.icon, 1);
        ASSERT_LE(p.icon, 10);
        // The colours are checked through the id strings, not through Parts(): these are what the
        // die drew, and a white icon leaves the view's stored icon colour untouched, so the view
        // could not show a bad draw.
        for (const std::string* part : {&d->strIdBorderColor, &d->strIdCoreColor, &d->strIdIconColor}) {
            const int n = std::stoi(*part);
            ASSERT_GE(n, 1) << "throw " << throwNo;
            ASSERT_LE(n, 20) << "throw " << throwNo;
        }
        EXPECT_TRUE(Marked(d->lstItemBadgeBg, p.bg));
    }
}

// Over the team editor the designer writes to the editor, and the editor keeps the main panel's
// place until it closes.
TEST_F(BadgeDesigner, OverTheEditorOkWritesToTheEditor) {
    engine::GameObject* go = PopupRegistry::OpenTemplate("UIEditTeam", *UIController::Instance());
    ASSERT_NE(go, nullptr);
    EditTeamInfo* editor = go->GetComponent<EditTeamInfo>();
    ASSERT_NE(editor, nullptr);
    TeamData team;
    team.id = 5;
    team.name = "Hot Pans";
    // Long form: background 3, icon 08, border 06, core 07, icon colour 09. It differs from the
    // default badge in each part, so the designer's starting id shows which screen it came from.
    team.avatar_id = 308060709;
    team.require_star = 1;
    editor->ShowInfoTeam(team);
    // Tells the hub that the editor is open; the check near the end relies on the main panel
    // staying hidden while it is.
    hub->OpenUIEditTeam();
    Frame();
    ASSERT_TRUE(driver->Tap(editor->btnBadge->gameObject()));
    Frame();
    DesignBadgeController* d = DesignBadgeController::instance.get();
    ASSERT_NE(d, nullptr);
    // The creation screen lives in the hub's first panel, and its badge wins over the editor's.
    EXPECT_EQ(d->strAvatarID, std::to_string(TeamBadge::DefaultId));
    TapItem(d, "Backgrounds", 5);
    TapButton(d->btnOk);
    Frame();
    // Background 5 is the tapped choice; 01, 01, 02 and 00 come from the creation screen's default
    // badge, so nothing of 308060709 is left.
    EXPECT_EQ(editor->_idAvatar, 501010200);
    EXPECT_EQ(editor->imgAvatar->typeBg, 5);
    EXPECT_EQ(editor->imgAvatar->typeIcon, 1);
    EXPECT_FALSE(On(hub->uiMain)) << "the editor is still open";
    TapButton(editor->btnClose);
    Frame();
    EXPECT_TRUE(On(hub->uiMain));
}

}  // namespace
