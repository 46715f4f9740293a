#pragma once
// What the timed offers share: the grant behind each offer's product key, so that a purchase the
// store confirms after its popup has gone (or after a restart) still lands once; their price
// labels; and the countdown and quantity texts their views show.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

struct OfferPacks {
    // Answers whether the pack was delivered; a pack that could not be leaves its purchase
    // undelivered for the next start.
    using GrantFn = std::function<bool()>;

    // The grant a purchase of `productId` delivers when nobody waits for it any more.
    static bool Register(const std::string& productId, GrantFn grant);
    // For products whose ids are known only once the game data or the preferences are read: the
    // grant for an id, or an empty one when the id is not that seller's.
    using Seller = std::function<GrantFn(const std::string& productId)>;
    static bool RegisterSeller(Seller seller);
    // The ids registered one by one, sorted.
    static std::vector<std::string> RegisteredProducts();
    static bool Sells(const std::string& productId);
    // Runs the registered grant; false for a key no offer sells or a grant that delivered nothing.
    static bool Grant(const std::string& productId);

    // Asks the store for the product; `grant` runs once, only when the store confirms. Ignored
    // (false) while the reward reveal is open or the same product waits for its answer.
    static bool Buy(const std::string& productId, GrantFn grant);

    // Open offers re-read their prices once the store's price texts arrive.
    static void OnPricesLoaded(std::function<void()> refresh);
    static void RefreshOpenOffers();

    // The price text of a key once the prices are loaded, else the translation of "Buy".
    static void SetPrice(engine::Text* label, const std::string& productId);
    static bool PricesLoaded();
    // The price side of a timed pack while the prices are not in: "Buy" centred, no former price
    // and no bonus badge.
    static void ShowWaitingForPrices(engine::Text* price, engine::Text* formerPrice, engine::GameObject* badge);
    // A timed pack's bonus badge: "%" alone on a card beside another popup, else "% OFF".
    static std::string BonusText(int bonus, bool attached);
    // A pack's badge as a buyer can check it: the discount of `price` against the former price shown
    // beside it ("N% OFF", "-N%" on a card beside another popup), else, with no former price, the
    // bonus as more content ("+N% more", "+N%" on a card). A bonus table of 100 or more is never a
    // discount. Empty when there is nothing true to show.
    static std::string BadgeText(float price, float formerPrice, int bonus, bool attached);
    // The same from the product keys' loaded prices; an empty `formerKey` has no former price.
    static std::string BadgeTextOf(const std::string& key, const std::string& formerKey, int bonus, bool attached);

    // H:M:S, the hours counting whole days too, each part at least two digits.
    static std::string Countdown(engine::TimeSpan left);
    // Minutes of unlimited hearts: whole hours and "h" from 60 minutes on, else minutes and "m".
    static std::string HeartText(int minutes);
    // Seconds of a timed booster: whole minutes and "m", then the rest of the seconds when any.
    static std::string TimedBoostText(int seconds);

    // "IAP_BUY_RESULT_SUCCESS" for an offer's pack.
    static void TrackBuy(const std::string& popup, const std::string& product);
};
