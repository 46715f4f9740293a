#pragma once
// The gifts of the player's mail: reading a mail's gift text, granting its items once the server has
// confirmed the claim, and the claim itself. A claim pays only on the server's "0" to the claim of
// that mail, and a mail pays once while the game runs, however many confirmations arrive.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/events/SharedEnums.h"
#include "core/rows/EmailData.h"
#include "core/rows/GameRewardItem.h"

namespace MailGift {

enum EMAIL_TYPE { NORMAL = 0, GIFT = 1, IMPORTANT = 2, FORCESET = 3, FORCESET_NO_CONFIRM = 4 };

// The gift's items: an array for the usual mails, the "reward" array of an object for force-set
// mails. None when the mail has no gift or the text does not read.
std::optional<std::vector<GameRewardItem>> ParseRewards(const EmailData& mail);

// What a mailbox row counts: every mail except a friend's heart gift ("Social").
bool Counts(const EmailData& mail);
// Whether the mail gets a mailbox row.
bool HasRow(const EmailData& mail);
// A gift of exactly one heart item: the heart gifts of the social tab.
bool IsHeartGift(const std::optional<std::vector<GameRewardItem>>& items);

// Grants each item of quantity 1 or more in list order; the (reward, quantity) pairs to show.
std::vector<std::pair<REWARD_TYPE, int>> Grant(const std::vector<GameRewardItem>& items);
// The gift cell's text of an item: "x3", "2" for coins and gems, "1m30s" for timed boosters.
std::string QuantityText(int type, int quantity);

// The mails paid while the game runs.
bool WasPaid(int mailId);

enum class Claimed { Paid, Refused, Failed };
// Sends "email_user_claim_gift" for `mailId`; on the server's "0" and a mail not paid yet, `pay`
// runs once and `onDone(Paid)`; otherwise nothing is paid.
void Claim(int mailId, std::function<void()> pay, std::function<void(Claimed)> onDone);

}  // namespace MailGift
