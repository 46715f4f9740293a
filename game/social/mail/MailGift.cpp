/*
 * Reads a mail's gift text into reward items, credits those items to the player's stores, and
 * sends the claim that decides whether crediting may happen. A gift that does not read in full
 * yields no items at all, so a caller holds either the whole gift or none. A payment runs in a
 * fixed order: ParseRewards, then Claim with a pay callback, then Grant inside that callback.
 * Claim and WasPaid share one set of paid mail ids, which lives in memory only and starts empty
 * with each run of the game.
 */
#include "social/mail/MailGift.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/constants/RewardBounds.h"
#include "data/store/DataManager.h"
#include "engine/platform/Log.h"
#include "online/APIRequests.h"
#include "online/APIResultBase.h"
#include "online/APIServerManager.h"

namespace MailGift {

namespace {

std::set<int>& Paid() {
    static std::set<int> paid;
    return paid;
}

// Stops at the first entry that does not fit and returns false, by which time `out` may already
// hold the entries before it. Callers must drop `out` on false, as ParseRewards does.
bool ReadItems(const nlohmann::json& array, std::vector<GameRewardItem>& out) {
    if (!array.is_array()) return false;
    for (const nlohmann::json& j : array) {
        if (!j.is_object()) return false;
        GameRewardItem item;
        // A missing key passes and leaves the field's default; a key that is present but not an
        // integer fails the whole list. {"type":14,"quantity":50} reads, while
        // {"type":14,"quantity":"50"} rejects every item of the gift.
        auto num = [&j](const char* key, int& field) {
            if (!j.contains(key)) return true;
            if (!j[key].is_number_integer()) return false;
            field = j[key].get<int>();
            return true;
        };
        if (!num("type", item.type) || !num("quantity", item.quantity) || !num("map_id", item.map_id) ||
            !num("resId", item.resId) || !num("key", item.key) || !num("weight", item.weight))
            return false;
        // The icon is optional in both senses: one that is missing or not text is passed over
        // without failing the item.
        if (j.contains("icon") && j["icon"].is_string()) item.icon = j["icon"].get<std::string>();
        out.push_back(item);
    }
    return true;
}

// Coins and keys belong to a world: map_id 3 pays world 3, while 0 or a negative id pays world 1.
int WorldOf(const GameRewardItem& item) { return item.map_id > 0 ? item.map_id : 1; }

}  // namespace

std::optional<std::vector<GameRewardItem>> ParseRewards(const EmailData& mail) {
    if (mail.gift.empty()) return std::nullopt;
    const nlohmann::json gift = APIResultBase::ReadJson(mail.gift, "the gift of mail " + std::to_string(mail.id));
    if (gift.is_discarded()) return std::nullopt;
    std::vector<GameRewardItem> items;
    const bool forceSet = mail.email_type == FORCESET || mail.email_type == FORCESET_NO_CONFIRM;
    if (forceSet) {
        // The key must be tested before gift["reward"] is read, because operator[] on a const JSON
        // object requires the key to exist.
        if (!gift.is_object() || !gift.contains("reward")) return std::nullopt;
        if (!ReadItems(gift["reward"], items)) return std::nullopt;
    } else if (!ReadItems(gift, items)) {
        engine::Log::Warning("mail " + std::to_string(mail.id) + ": its gift is not a list of rewards; shown without it");
        return std::nullopt;
    }
    // An empty array also ends here, giving a present but empty list, which is not the same as no
    // gift: the detail pane then shows its gift area without a claim button.
    return items;
}

bool Counts(const EmailData& mail) { return !(mail.email_type == GIFT && mail.sent_by == "Social"); }

bool HasRow(const EmailData& mail) {
    switch (mail.email_type) {
        case NORMAL: case IMPORTANT: case FORCESET: return true;
        case GIFT: return !mail.gift.empty() && mail.sent_by != "Social";
        default: return false;
    }
}

// The quantity is not looked at, and a heart item next to any other item does not qualify.
bool IsHeartGift(const std::optional<std::vector<GameRewardItem>>& items) {
    return items && items->size() == 1 && items->front().type == 13;
}

std::vector<std::pair<REWARD_TYPE, int>> Grant(const std::vector<GameRewardItem>& items) {
    std::vector<std::pair<REWARD_TYPE, int>> shown;
    DataManager* data = DataManager::GetInstance();
    if (!data) return shown;
    DataCurrency& currency = data->m_DataCurrency();
    using RewardBounds::Thing;
    for (const GameRewardItem& item : items) {
        const int q = item.quantity;
        const int t = item.type;
        // Picks the kind whose limits apply to the quantity. Types without a kind, such as 18,
        // only need a quantity of at least 1.
        const std::optional<Thing> thing = t == 0 ? Thing::UnlimitedHeartMinutes
            : (t >= 1 && t <= 11) || t == 26 ? Thing::Boosters
            : t == 13 ? Thing::Hearts : t == 14 ? Thing::Coins : t == 15 ? Thing::Gems : t == 16 ? Thing::Keys
            : t == 17 ? Thing::Cards : t >= 19 && t <= 23 ? Thing::TimedBoosterSeconds : std::optional<Thing>{};
        // A refused quantity skips this item alone; the rest of the gift is still granted.
        if (thing ? !RewardBounds::Accept(*thing, q, "Mail gift") : q < 1) continue;
        if (t == 0) {
            GameConstan::AddInfinityHeart(q);
            shown.emplace_back(REWARD_TYPE::HeartIntiny, q);
        } else if (t == 1 || (t >= 3 && t <= 11)) {
            // Booster types count from 1 and BOOST_TYPE from 0, so type 3 credits value 2, while
            // the reward shown keeps the number 3.
            currency.AddBooster(static_cast<BOOST_TYPE>(t - 1), q, "Mail_Gift", "Earned");
            shown.emplace_back(static_cast<REWARD_TYPE>(t), q);
        } else if (t == 13) {
            // Never past the maximum: AddHeart stops at it.
            GameConstan::AddHeart(q, false);
            shown.emplace_back(REWARD_TYPE::Heart, q);
        } else if (t == 14) {
            data->AddWorldmapCoins(WorldOf(item), q);
            shown.emplace_back(REWARD_TYPE::Coins, q);
        } else if (t == 15) {
            GameConstan::AddGem("Email_Gift", TYPE_ECONOMY::EARN, "Email_Gift", q);
            shown.emplace_back(REWARD_TYPE::Gems, q);
        } else if (t == 16) {
            data->AddWorldmapKeys(WorldOf(item), q);
            shown.emplace_back(REWARD_TYPE::keys, q);
        } else if (t == 17) {
            currency.SetTotalCard(RewardBounds::Add(currency.TotalCard(), q));
            shown.emplace_back(REWARD_TYPE::Card, q);
        } else if (t == 18) {
            currency.SetNoAds("ok");
            shown.emplace_back(REWARD_TYPE::NoAds, q);
        } else if (t >= 19 && t <= 23) {
            // Types 19 to 23 map to rewards 28 to 32, so 21 becomes 30. GiftIcon in the mailbox
            // code repeats this mapping and must change with it.
            const auto type = static_cast<REWARD_TYPE>(28 + (t - 19));
            currency.AddBoostInfi(type, q, "Mail_Gift", "Earned");
            shown.emplace_back(type, q);
        } else if (t == 26) {
            currency.AddBooster(BOOST_TYPE::BOOST26, q, "Mail_Gift", "Earned");
            shown.emplace_back(REWARD_TYPE::HelpingHand, q);
        }
    }
    return shown;
}

std::string QuantityText(int type, int q) {
    if (type >= 19 && type <= 23) {
        // Whole minutes are tested first, so 120 gives "2m" and not "2m0s"; 90 gives "1m30s" and
        // 45 gives "45s".
        if (q % 60 == 0) return std::to_string(q / 60) + "m";
        if (q > 59) return std::to_string(q / 60) + "m" + std::to_string(q % 60) + "s";
        return std::to_string(q) + "s";
    }
    if (type == 14 || type == 15) return std::to_string(q);
    return "x" + std::to_string(q);
}

bool WasPaid(int mailId) { return Paid().contains(mailId); }

void Claim(int mailId, std::function<void()> pay, std::function<void(Claimed)> onDone) {
    APIUserClaimGift request;
    request.AddField("email_id", mailId);
    APIServerManager::SendPostAPI(
        request,
        [mailId, pay, onDone](const APIResultBase& reply) {
            if (!reply.IsSucessRequest()) {
                engine::Log::Info("fail");
                if (onDone) onDone(Claimed::Refused);
                return;
            }
            // The insert both tests and marks the mail: `second` is true only for a new id.
            // Marking comes before `pay` runs, so a repeated confirmation finds the id already
            // there.
            if (!Paid().insert(mailId).second) {
                engine::Log::Info("mail " + std::to_string(mailId) + " was paid already; its gift is not paid twice");
                if (onDone) onDone(Claimed::Refused);
                return;
            }
            if (pay) pay();
            if (onDone) onDone(Claimed::Paid);
        },
        [onDone](long, const std::string&) {
            engine::Log::Info("fail");
            if (onDone) onDone(Claimed::Failed);
        });
}

}  // namespace MailGift
