/*
 * Plays two fixed walks through the map's interface with simulated taps and reports by exit code,
 * 0 for success. Walk picks one by its role; both wait for the map, tap away covering popups, then
 * go on step by step, each wait having its own time limit. A step that fails ends the walk through
 * Fail, which names the reason. Success is judged by a result and not by having tapped: a higher
 * gem balance with a new granted purchase, or at least one claimed reward.
 */
#include "ui/qa/MapRoad.h"

#include "core/util/QaTools.h"

#if GRILLMOOR_QA_TOOLS

#include <cstdio>

#include "core/constants/GameConstan.h"
#include "core/ui/PopupBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/services/PurchaseService.h"
#include "engine/ui/Button.h"
#include "events/SeasonPassControl.h"
#include "events/SeasonPassItem.h"
#include "tutorial/AutoPlayerTutorial.h"
#include "map/ButtonMap.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "shop/RewardIAP2020.h"
#include "shop/ShopController.h"

namespace {

bool MapReady() {
    UIMapHandle* map = UIMapHandle::Instance();
    // One finished chain run is not enough: the flag must be down as well, or the taps would start
    // while the map is still deciding what to show.
    return map && map->chainRunsDone() > 0 && !map->is_check_show_something;
}

// Taps the close button of a popup that covers the map (an offer that opened by itself).
bool CloseACover(engine::HeadlessDriver& driver) {
    for (PopupBase* popup : engine::FindObjectsOfType<PopupBase>()) {
        if (!popup->gameObject()->activeInHierarchy()) continue;
        for (engine::Button* b : popup->gameObject()->GetComponentsInChildren<engine::Button>())
            if (b->gameObject()->name() == "BtnClose" && b->gameObject()->activeInHierarchy() && b->interactable) {
                driver.Tap(b->gameObject());
                driver.RunFor(1.0);
                // Stops after one tap, because the second that just ran may have changed which
                // popups exist. True means a button was tried, not that the popup closed, so
                // callers cap the number of calls.
                return true;
            }
    }
    return false;
}

// Returns the exit code, so a failing step can print and leave in one statement.
int Fail(const char* walk, const std::string& why) {
    std::printf("road %s failed: %s\n", walk, why.c_str());
    return 1;
}

// Counts over the whole purchase history, so a single purchase shows only as the difference
// between two calls.
int Grants() {
    int n = 0;
    for (const engine::PurchaseRecord& p : engine::PurchaseService::Purchases()) n += p.granted ? 1 : 0;
    return n;
}

int BuyOnTheGemPage(engine::HeadlessDriver& driver, const std::string& tile, double timeoutSeconds) {
    if (!driver.RunUntil(MapReady, timeoutSeconds)) return Fail("shop", "the map did not come up");
    // The work is in the condition: it closes one cover per turn until none is found, ten at most.
    for (int i = 0; i < 10 && CloseACover(driver); ++i) {}
    TopBarMap* bar = TopBarMap::Instance();
    engine::Transform* add = bar ? bar->transform()->Find("Gems/BtnAdd") : nullptr;
    if (!add || !add->gameObject()->activeInHierarchy() || !driver.Tap(add->gameObject())) return Fail("shop", "no gem button on the top bar");
    if (!driver.RunUntil([] { ShopController* s = ShopController::Instance(); return s && s->closeShown(); }, 10))
        return Fail("shop", "the shop did not open");
    ShopController* shop = ShopController::Instance();
    // The tile name is part of the child path, so "Gem1" looks for BG/TabGem/Content/Gem1/BtnBuy.
    engine::Transform* buy = shop->transform()->Find("BG/TabGem/Content/" + tile + "/BtnBuy");
    if (!buy || !buy->gameObject()->activeInHierarchy()) return Fail("shop", "no pack " + tile + " on the gem page");
    // Both figures are taken before the tap, as the verdict compares them with those at the end.
    const int gems = GameConstan::GetGem();
    const int grants = Grants();
    if (!driver.Tap(buy->gameObject())) return Fail("shop", "the buy button is off screen");
    if (!driver.RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 10)) return Fail("shop", "no reveal of the pack");
    // The handle tells when this very reveal is destroyed, which is what the wait after the
    // continue tap looks for.
    engine::Handle<engine::GameObject> reveal(RewardIAP2020::Instance()->gameObject());
    // The button counts only once the rewards have stopped flying. The tap follows in the same
    // condition, so Instance is used only after the wait has proved it is there.
    if (!driver.RunUntil([] {
            RewardIAP2020* r = RewardIAP2020::Instance();
            return r && !r->isFlying() && r->btnTaptocontinue && r->btnTaptocontinue->activeInHierarchy();
        }, 10) ||
        !driver.Tap(RewardIAP2020::Instance()->btnTaptocontinue.get()))
        return Fail("shop", "the reveal has no continue button");
    if (!driver.RunUntil([&] { return !reveal; }, 10)) return Fail("shop", "the reveal did not close");
    // Closing the shop is a courtesy: a missing close button does not fail the walk.
    if (ShopController* s = ShopController::Instance())
        if (engine::Transform* close = s->transform()->Find("BG/BtnClose"); close && close->gameObject()->activeInHierarchy())
            driver.Tap(close->gameObject());
    driver.RunFor(1.0);
    std::printf("road shop pack=%s gems=%d->%d granted=%d\n", tile.c_str(), gems, GameConstan::GetGem(), Grants() - grants);
    // Both must hold: with gems=100->600 but granted=0 the walk still fails.
    return GameConstan::GetGem() > gems && Grants() > grants ? 0 : 1;
}

// The season's screen from its map button: its lesson is gone through by taps, then the free
// rewards in view are claimed.
int ClaimTheSeasonsFreeRewards(engine::HeadlessDriver& driver, double timeoutSeconds) {
    if (!driver.RunUntil(MapReady, timeoutSeconds)) return Fail("season", "the map did not come up");
    for (int i = 0; i < 10 && CloseACover(driver); ++i) {}
    ButtonMap* buttons = ButtonMap::Instance();
    engine::GameObject* button = buttons ? buttons->btnSSP.get() : nullptr;
    if (!button || !button->activeInHierarchy() || !driver.Tap(button)) return Fail("season", "no season button on the map");
    if (!driver.RunUntil([] { return SeasonPassControl::Instance.get() != nullptr; }, 10)) return Fail("season", "the season screen did not open");
    driver.RunFor(1.5);
    int claimed = 0;
    // The 600 steps are shared by the lesson and the claims, so a lesson that never ends cannot
    // hang the walk.
    for (int steps = 0; steps < 600; ++steps) {
        if (AutoPlayerTutorial::Showing()) {
            // When the lesson had nothing to tap, a frame is run so that it can move on; otherwise
            // the steps would be used up with no time passing.
            if (!AutoPlayerTutorial::Step(driver)) driver.Frame();
            continue;
        }
        SeasonPassControl* season = SeasonPassControl::Instance.get();
        if (!season) break;
        bool tapped = false;
        // A row whose button cannot be tapped is passed over. After a claim the scan starts again
        // from the first row, since the list may have changed during the second that ran.
        for (const auto& row : season->lstClone)
            if (row && row->btnClaimFree && row->btnClaimFree->activeInHierarchy() && driver.Tap(row->btnClaimFree.get())) {
                ++claimed;
                tapped = true;
                driver.RunFor(1.0);
                break;
            }
        // A scan without a tap ends the walk, so a claimed row must lose its active button or it
        // would be counted again.
        if (!tapped) break;
    }
    std::printf("road season claimed=%d\n", claimed);
    return claimed > 0 ? 0 : 1;
}

}  // namespace

int MapRoad::Walk(engine::HeadlessDriver& driver, const std::string& role, double timeoutSeconds) {
    // Tests for the prefix at position 0 only; "shop:Gem2" passes "Gem2" on.
    if (role.rfind("shop:", 0) == 0) return BuyOnTheGemPage(driver, role.substr(5), timeoutSeconds);
    if (role == "season") return ClaimTheSeasonsFreeRewards(driver, timeoutSeconds);
    std::printf("road failed: an unknown walk %s\n", role.c_str());
    return 1;
}

#else

// Without the QA tools the function still links but reports failure and prints nothing.
int MapRoad::Walk(engine::HeadlessDriver&, const std::string&, double) { return 1; }

#endif
