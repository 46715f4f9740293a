/*
 * Drives the coming-soon popup on an open map scene, from typing an address to taking the gem
 * gift. Open puts up a copy and keeps it in popup, which Fill and Tap then act on, so a test has
 * to open the popup before using them. Subscribing is recorded at once, while the gems come only
 * when the reward is claimed a few seconds later. The remaining tests cover a second subscription,
 * two copies open together, refused input and the way out through the sign-up page.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/constants/GameConstan.h"
#include "core/ui/UIController.h"
#include "data/store/GameData.h"
#include "effects/UIComingSoonHandle.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "support/MapSceneFixture.h"

namespace {

class ComingSoonPopup : public testsupport::MapSceneFixture {
protected:
    // Searches the scene for the live copy and passes over destroyed ones, which the search can
    // still return. With several live copies the last one found wins; the two-copy test asserts
    // that this is not the first copy again.
    UIComingSoonHandle* Open() {
        UIController::Instance()->InitComingSoon();
        Frame();
        // Cleared first so that a failed opening returns null instead of the pointer of an earlier
        // copy.
        popup = nullptr;
        for (UIComingSoonHandle* p : engine::FindObjectsOfType<UIComingSoonHandle>())
            if (!p->IsDestroyed()) popup = p;
        if (popup) RunFor(0.8);  // its pop-in
        return popup;
    }
    void Fill(const std::string& email, bool accept) {
        popup->inputField->SetText(email);
        popup->toggleAccept->SetIsOn(accept);
    }
    // The extra frame lets the tap take effect, so a caller can check the result, even the popup's
    // destruction, straight afterwards.
    bool Tap(const engine::Handle<engine::GameObject>& button) {
        const bool tapped = driver->Tap(button.get());
        Frame();
        return tapped;
    }
    // Subscribes and claims the gift as a player does, where the popup offers it.
    void SubscribeAndClaim() {
        // A failed ASSERT in here leaves only this helper and the calling test runs on, so the
        // caller has to check the gem count itself.
        Fill("cook@grill.com", true);
        ASSERT_TRUE(Tap(popup->btnSubcribe));
        engine::GameObject* ok = popup->btnOK.get();
        ASSERT_NE(ok, nullptr);
        // btnOK becoming active in the hierarchy is the sign that the reward is on screen; the tap
        // itself goes to btnClaim.
        ASSERT_TRUE(RunUntil([ok] { return ok->activeInHierarchy(); }, 5));
        ASSERT_TRUE(Tap(popup->btnClaim));
    }

    // A plain pointer that dangles once the popup is destroyed; tests that outlive the popup watch
    // an engine::Handle instead.
    UIComingSoonHandle* popup = nullptr;
};

struct EmailCase {
    const char* text;
    bool valid;
};
class ComingSoonEmail : public ::testing::TestWithParam<EmailCase> {};

}  // namespace

TEST_P(ComingSoonEmail, MatchesThePatternOfAnAddress) {
    EXPECT_EQ(UIComingSoonHandle::IsValidEmail(GetParam().text), GetParam().valid) << GetParam().text;
}

// Spaces around the address are accepted but not inside it. The last part may be "uk" or "com",
// while one letter ("c") and seven ("cooking") are refused.
INSTANTIATE_TEST_SUITE_P(Addresses, ComingSoonEmail,
                         ::testing::Values(EmailCase{"cook@grill.com", true}, EmailCase{"  a-b_c.d@x.y.com  ", true},
                                           EmailCase{"cook@grill.c", false}, EmailCase{"cook@grill.cooking", false},
                                           EmailCase{"cook@grill.co.uk", true}, EmailCase{"cook.grill.com", false},
                                           EmailCase{"", false}, EmailCase{"co ok@grill.com", false}));

TEST_F(ComingSoonPopup, SubscribingSaysNothingWasSentAndTheGiftIsGivenOnClaim) {
    OpenMap(1);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(popup->giftOffer->activeSelf());
    const int gems = GameConstan::GetGem();
    Fill("cook@grill.com", true);
    ASSERT_TRUE(Tap(popup->btnSubcribe));
    EXPECT_TRUE(GameData::isSubscriber());
    EXPECT_TRUE(popup->txtResult->activeSelf());
    EXPECT_FALSE(popup->btnSubcribe->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(GameConstan::GetGem(), gems);  // nothing before the claim
    engine::GameObject* ok = popup->btnOK.get();
    ASSERT_TRUE(RunUntil([ok] { return ok->activeInHierarchy(); }, 5));
    // Taken before the claim, because the claim destroys the popup and only the handle can then
    // tell that it is gone.
    engine::Handle<UIComingSoonHandle> handle(popup);
    ASSERT_TRUE(Tap(popup->btnClaim));
    // Uses the constant where the later tests write 5, so changing GiftGems means changing those
    // numbers too.
    EXPECT_EQ(GameConstan::GetGem(), gems + UIComingSoonHandle::GiftGems);
    EXPECT_FALSE(handle);
}

TEST_F(ComingSoonPopup, TheGiftIsGivenOncePerPlayerAcrossReopenings) {
    OpenMap(1);
    ASSERT_TRUE(Open());
    const int gems = GameConstan::GetGem();
    SubscribeAndClaim();
    ASSERT_EQ(GameConstan::GetGem(), gems + 5);
    ASSERT_TRUE(Open());
    // An earlier subscriber sees no offer. Subscribing again still shows the result text, but the
    // reward box stays shut and the total remains at the first 5 gems.
    EXPECT_FALSE(popup->giftOffer->activeSelf());
    Fill("cook@grill.com", true);
    ASSERT_TRUE(Tap(popup->btnSubcribe));
    EXPECT_TRUE(popup->txtResult->activeSelf());
    RunFor(4);
    EXPECT_FALSE(popup->boxGroup->activeSelf());
    EXPECT_EQ(GameConstan::GetGem(), gems + 5);
}

TEST_F(ComingSoonPopup, TwoOpenCopiesCannotBothGiveTheGift) {
    OpenMap(1);
    ASSERT_TRUE(Open());
    UIComingSoonHandle* first = popup;
    ASSERT_TRUE(Open());
    UIComingSoonHandle* second = popup;
    ASSERT_NE(first, second);
    const int gems = GameConstan::GetGem();
    // Fill reaches only the copy in popup, by now the second, so each copy is filled and
    // subscribed through its own pointer.
    for (UIComingSoonHandle* copy : {first, second}) {
        copy->inputField->SetText("cook@grill.com");
        copy->toggleAccept->SetIsOn(true);
        copy->OnClickSubscribe();
    }
    RunFor(3.5);
    // Both rewards are closed with no frame in between, so the second call cannot count on the
    // first copy having been cleaned up. The total must rise by 5, not 10.
    first->CloseReward();
    second->CloseReward();
    Frame();
    EXPECT_EQ(GameConstan::GetGem(), gems + 5);
}

// What stops a subscription: nothing is recorded or given, and the popup stays.
struct RefusalCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* email;
    bool accept;
    bool online;
    bool markShown;
};
// The fixture is already a gtest test class, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class ComingSoonRefusal : public ComingSoonPopup, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ComingSoonRefusal, RecordsNothing) {
    OpenMap(1);
    ASSERT_TRUE(Open());
    const RefusalCase c = GetParam();
    // Set after the popup has opened, so only the subscription itself meets the lost connection.
    internet.Set(c.online);
    const int gems = GameConstan::GetGem();
    engine::Handle<UIComingSoonHandle> handle(popup);
    Fill(c.email, c.accept);
    ASSERT_TRUE(Tap(popup->btnSubcribe));
    RunFor(4);
    // Stops the test before popup is read below, should the refusal have closed it.
    ASSERT_TRUE(handle);
    EXPECT_FALSE(GameData::isSubscriber());
    EXPECT_FALSE(popup->txtResult->activeSelf());
    EXPECT_FALSE(popup->boxGroup->activeSelf());
    EXPECT_EQ(popup->imgCheck->activeSelf(), c.markShown);
    EXPECT_EQ(GameConstan::GetGem(), gems);
}

// Each case breaks a single condition. A missing consent or address shows the mark, a lost
// connection does not.
INSTANTIATE_TEST_SUITE_P(Cases, ComingSoonRefusal,
                         ::testing::Values(RefusalCase{"NotAccepted", "cook@grill.com", false, true, true},
                                           RefusalCase{"NoAddress", "", true, true, true},
                                           RefusalCase{"Offline", "cook@grill.com", true, false, false}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(ComingSoonPopup, AnEditedWrongAddressShowsTheMarkAndLocksSubscribe) {
    OpenMap(1);
    ASSERT_TRUE(Open());
    popup->onEndEdited("not an address");
    EXPECT_TRUE(popup->imgCheck->activeSelf());
    EXPECT_FALSE(popup->btnSubcribe->GetComponent<engine::Button>()->interactable);
    popup->onEndEdited("cook@grill.com");
    EXPECT_FALSE(popup->imgCheck->activeSelf());
    EXPECT_TRUE(popup->btnSubcribe->GetComponent<engine::Button>()->interactable);
}

TEST_F(ComingSoonPopup, TheSignUpButtonOpensThePageAndClosesThePopup) {
    OpenMap(1);
    ASSERT_TRUE(Open());
    engine::Handle<UIComingSoonHandle> handle(popup);
    ASSERT_TRUE(Tap(popup->btnSignUp));
    RunFor(0.3);
    EXPECT_FALSE(handle);
    // Calling back() on an empty list is undefined, hence the ASSERT before it.
    ASSERT_FALSE(engine::UrlOpener::Opened().empty());
    EXPECT_EQ(engine::UrlOpener::Opened().back(), "https://grillmoor.example/newsletter");
    // Going to the page does not count as subscribing, so the gift is not used up.
    EXPECT_FALSE(GameData::isSubscriber());
}
