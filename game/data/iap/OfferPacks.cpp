/*
 * Keeps the registry of what each product delivers and builds the price, badge and time texts of
 * the offers. Register stores a grant under a fixed id, RegisterSeller adds a function that is
 * asked about ids not found there, and Find joins the two for Sells and Grant. Buy does not use
 * the registry: it hands the caller's own grant to the PurchaseService. Callbacks collected by
 * OnPricesLoaded run whenever RefreshOpenOffers is called.
 */
#include "data/iap/OfferPacks.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingIAP.h"
#include "core/util/Required.h"
#include "data/iap/RewardRevealState.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/platform/Log.h"
#include "engine/services/PurchaseService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace {

// The map is created on first use, so a registration made while other static objects are being
// initialized finds it ready, whatever the order of the source files. Sellers and Refreshers work
// the same way.
std::map<std::string, OfferPacks::GrantFn>& Grants() {
    static std::map<std::string, OfferPacks::GrantFn> grants;
    return grants;
}

std::vector<OfferPacks::Seller>& Sellers() {
    static std::vector<OfferPacks::Seller> sellers;
    return sellers;
}

// A fixed id goes before the sellers, and an empty function stored under an id counts as absent.
// Sellers are asked in the order they registered, and the first non-empty grant wins. A registered
// seller must be callable, since calling an empty std::function throws.
OfferPacks::GrantFn Find(const std::string& productId) {
    if (const auto it = Grants().find(productId); it != Grants().end() && it->second) return it->second;
    for (const OfferPacks::Seller& seller : Sellers())
        if (OfferPacks::GrantFn grant = seller(productId)) return grant;
    return {};
}

// Entries are not removed again, so whatever a callback captures must stay valid as long as
// RefreshOpenOffers can run.
std::vector<std::function<void()>>& Refreshers() {
    static std::vector<std::function<void()>> refreshers;
    return refreshers;
}

// Pads but never cuts: 7 gives "07" and 123 stays "123".
std::string TwoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

}  // namespace

bool OfferPacks::Register(const std::string& productId, GrantFn grant) {
    // A second registration of the same id replaces the first.
    Grants()[productId] = std::move(grant);
    return true;
}

bool OfferPacks::RegisterSeller(Seller seller) {
    Sellers().push_back(std::move(seller));
    return true;
}

// Sorted because std::map iterates in key order. Sellers can only answer for a given id, so their
// products are not listed.
std::vector<std::string> OfferPacks::RegisteredProducts() {
    std::vector<std::string> ids;
    for (const auto& [id, grant] : Grants())
        if (grant) ids.push_back(id);
    return ids;
}

bool OfferPacks::Sells(const std::string& productId) { return static_cast<bool>(Find(productId)); }

bool OfferPacks::Grant(const std::string& productId) {
    const GrantFn grant = Find(productId);
    return grant && grant();
}

bool OfferPacks::Buy(const std::string& productId, GrantFn grant) {
    // Both refusals come before the store is asked, so `grant` is dropped without running.
    if (Required<RewardRevealState>::Get().RevealOpen() || engine::PurchaseService::Pending(productId)) return false;
    return engine::PurchaseService::Buy(productId, std::move(grant)) != 0;
}

void OfferPacks::OnPricesLoaded(std::function<void()> refresh) { Refreshers().push_back(std::move(refresh)); }

void OfferPacks::RefreshOpenOffers() {
    // A callback must not call OnPricesLoaded: growing the vector during this loop would
    // invalidate its iterators.
    for (const auto& refresh : Refreshers()) refresh();
}

bool OfferPacks::PricesLoaded() { return GameSettingIAP::isLoadIAPDone; }

void OfferPacks::SetPrice(engine::Text* label, const std::string& productId) {
    if (!label) return;
    if (PricesLoaded()) label->SetText(GameSetting::getIAPPriceText(productId));
    else I18nExtension::SetTextI18n(label, "Buy");
}

void OfferPacks::ShowWaitingForPrices(engine::Text* price, engine::Text* formerPrice, engine::GameObject* badge) {
    if (price) {
        price->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        // The empty id is not looked up as long as the prices are not loaded, so call this only
        // while PricesLoaded is false.
        SetPrice(price, {});
    }
    if (formerPrice) formerPrice->gameObject()->SetActive(false);
    if (badge) badge->SetActive(false);
}

std::string OfferPacks::BonusText(int bonus, bool attached) { return std::to_string(bonus) + (attached ? "%" : "% OFF"); }

std::string OfferPacks::BadgeText(float price, float formerPrice, int bonus, bool attached) {
    if (price > 0.f && formerPrice > price) {
        // 1.99 against 4.99 leaves 0.601, so 60: "60% OFF", or "-60%" when attached.
        const int off = static_cast<int>(std::lround((1.0 - static_cast<double>(price) / formerPrice) * 100.0));
        // A discount that rounds to 0 or 100 is not shown, and the badge falls through to the
        // bonus text.
        if (off >= 1 && off <= 99) return attached ? "-" + std::to_string(off) + "%" : std::to_string(off) + "% OFF";
    }
    if (bonus <= 0) return {};
    return "+" + std::to_string(bonus) + (attached ? "%" : "% more");
}

std::string OfferPacks::BadgeTextOf(const std::string& key, const std::string& formerKey, int bonus, bool attached) {
    // A former price of 0 can never exceed the price, so BadgeText goes on to the bonus.
    const float former = formerKey.empty() ? 0.f : GameSetting::getIAPPriceInt(formerKey);
    return BadgeText(GameSetting::getIAPPriceInt(key), former, bonus, attached);
}

std::string OfferPacks::Countdown(engine::TimeSpan left) {
    // Days are folded into the hours: 2 days and 3 hours start the text with "51".
    const long long hours = static_cast<long long>(left.Days()) * 24 + left.Hours();
    return TwoDigits(hours) + ":" + TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}

// The whole time the pack grants: rounding 90 minutes down to "1h" promised less than the pack gives.
std::string OfferPacks::HeartText(int minutes) {
    if (minutes < 60) return std::to_string(minutes) + "m";
    std::string text = std::to_string(minutes / 60) + "h";
    // Whole hours drop the minutes: 120 gives "2h", 90 gives "1h30m".
    if (minutes % 60 != 0) text += std::to_string(minutes % 60) + "m";
    return text;
}

// The seconds carry no unit: 90 gives "1m30", 600 gives "10m" and 45 gives "0m45".
std::string OfferPacks::TimedBoostText(int seconds) {
    std::string text = std::to_string(seconds / 60) + "m";
    if (seconds % 60 != 0) text += std::to_string(seconds % 60);
    return text;
}

void OfferPacks::TrackBuy(const std::string& popup, const std::string& product) {
    MyFirebaseTracking::TrackIAPClickBuySuccess(popup, TYPE_POPUP::CLICK_OPEN, product);
}
