/*
 * Turns durations and dates into short texts, filters UTF-8 text, classifies levels by number and
 * picks rewards. The countdown texts go through the pattern-based GetTimeString, which fills units
 * from days down and passes on what a missing unit would have held. Both time-ago calls share
 * TimeAgoFrom and differ only in the clock. The text filters share one code point walker. Nothing
 * here keeps state between calls.
 */
#include "core/util/GameUtils.h"

#include <algorithm>
#include <initializer_list>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "core/util/TimeUtils.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"

namespace {

// Searching resumes after the inserted text, so a replacement that contains `what` is not replaced
// again. `what` must not be empty, or the search would never end.
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Fills one unit: the two-letter placeholder if present, else the one-letter one. Returns
// whether either was found.
bool FillUnit(std::string& text, std::string_view twoLetter, std::string_view oneLetter, long long value,
              bool padTwoLetter) {
    // The long form goes first because "%d" is also the start of "%dd".
    if (text.find(twoLetter) != std::string::npos) {
        std::string number = std::to_string(value);
        // One zero is enough, as callers ask for padding only for values of 9 or less.
        if (padTwoLetter) number = "0" + number;
        ReplaceAll(text, twoLetter, number);
        return true;
    }
    if (text.find(oneLetter) != std::string::npos) {
        ReplaceAll(text, oneLetter, std::to_string(value));
        return true;
    }
    return false;
}

std::string WithNumber(const char* pattern, long long number) {
    std::string text = pattern;
    ReplaceAll(text, "{0}", std::to_string(number));
    return text;
}

bool InList(int level, std::initializer_list<int> levels) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Walks UTF-8 code points; ill-formed bytes arrive as negative values.
template <class Fn>
void ForEachCodePoint(std::string_view text, Fn fn) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c;
        // Moves i past the whole character, so the bytes from start to i are exactly that
        // character and can be copied unchanged.
        U8_NEXT(bytes, i, length, c);
        fn(c, text.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
    }
}

}  // namespace

std::string GameUtils::GetTimeString(std::string_view format, long long seconds) {
    std::string text(format);
    const long long days = seconds / 86400;
    // 863999 s is one second short of ten days, so the day count has one digit up to there.
    const bool dayFound = FillUnit(text, "%dd", "%d", days, seconds <= 863999);
    long long hours = seconds / 3600;
    // Hours wrap only if the pattern showed days; the same holds for each smaller unit. With
    // "%mm:%ss", 3700 s has no hour to go to and becomes "61:40".
    if (dayFound) hours %= 24;
    const bool hourFound = FillUnit(text, "%hh", "%h", hours, hours <= 9);
    long long minutes = seconds / 60;
    if (hourFound) minutes %= 60;
    const bool minuteFound = FillUnit(text, "%mm", "%m", minutes, minutes <= 9);
    long long secs = seconds;
    if (minuteFound) secs %= 60;
    const bool secondFound = FillUnit(text, "%ss", "%s", secs, secs <= 9);
    if (text.find("ms") != std::string::npos) ReplaceAll(text, "%ms", std::to_string(secondFound ? 0 : seconds * 1000));
    return text;
}

std::string GameUtils::TimeLeftText(long long seconds) {
    if (seconds < 1) return {};
    // 89999 s is still "24:59:59"; from 90000 s the text becomes "1d 1h".
    if (seconds > 89999) return GetTimeString("%d", seconds) + "d " + std::to_string(seconds % 86400 / 3600) + "h";
    return GetTimeString("%hh:%mm:%ss", seconds);
}

std::string GameUtils::GetTimeStringByTimeSpan(engine::TimeSpan timeSpan) {
    const double total = timeSpan.TotalSeconds();
    const char* format = nullptr;
    // In each pattern the third letter is literal: "%ddd" is "%dd" followed by "d". Exactly 24
    // hours is not above the limit and gives "24h00m".
    if (timeSpan.TotalHours() > 24)
        format = "%ddd%hhh";
    else if (timeSpan.TotalHours() >= 1)
        format = "%hhh%mmm";
    else if (timeSpan.TotalMinutes() >= 1)
        format = "%mmm%sss";
    else if (total >= 1)
        format = "%sss";
    else
        return {};
    // The fraction is cut, so 59.9 s shows as "59s".
    return GetTimeString(format, static_cast<long long>(total));
}

std::string GameUtils::GetTimeString(long long numberSeconds) {
    const long long hours = numberSeconds / 3600;
    const long long minutes = numberSeconds % 3600 / 60;
    const long long seconds = numberSeconds % 60;
    std::string text = std::to_string(hours) + "h" + std::to_string(minutes) + "m" + std::to_string(seconds) + "s";
    // Each unit is removed only when it is zero; without the test, the "0m" inside "10m" would go
    // too. 3605 s goes from "1h0m5s" to "1h5s".
    if (hours == 0) ReplaceAll(text, "0h", "");
    if (minutes == 0) ReplaceAll(text, "0m", "");
    if (seconds == 0) ReplaceAll(text, "0s", "");
    return text;
}

std::string GameUtils::TimeAgo(engine::DateTime dateTime) { return TimeAgoFrom(engine::Clock::Now(), dateTime); }

std::string GameUtils::TimeAgo2(engine::DateTime dateTime) {
    return TimeAgoFrom(TimeUtils::StableServerTime(), dateTime);
}

std::string GameUtils::TimeAgoFrom(engine::DateTime now, engine::DateTime dateTime) {
    // A date ahead of `now` gives a negative span, which falls into the first branch; negative
    // seconds are shown as 1.
    const engine::TimeSpan span = now - dateTime;
    if (span <= engine::TimeSpan(0, 0, 60)) return WithNumber("{0} seconds ago", span.Seconds() < 0 ? 1 : span.Seconds());
    if (span <= engine::TimeSpan(0, 60, 0))
        return span.Minutes() < 2 ? "a minute ago" : WithNumber("{0} minutes ago", span.Minutes());
    // Hours() is the whole-hour part, so 5 h 40 min reads "5 hours ago".
    if (span <= engine::TimeSpan(24, 0, 0))
        return span.Hours() < 2 ? "an hour ago" : WithNumber("{0} hours ago", span.Hours());
    if (span <= engine::TimeSpan(30, 0, 0, 0)) return span.Days() < 2 ? "yesterday" : WithNumber("{0} days ago", span.Days());
    // Months count as 30 days and years as 365: 65 days reads "2 months ago" and 800 days "2 years
    // ago".
    if (span <= engine::TimeSpan(365, 0, 0, 0))
        return span.Days() < 31 ? "a month ago" : WithNumber("{0} months ago", span.Days() / 30);
    return span.Days() < 366 ? "a year ago" : WithNumber("{0} years ago", span.Days() / 365);
}

std::string GameUtils::RemoveEmoji(std::string_view text) {
    std::string out;
    ForEachCodePoint(text, [&](UChar32 c, std::string_view bytes) {
        // Outside the basic plane a character is a surrogate pair, which the cleaning drops.
        if (c < 0 || c > 0xFFFF || c == 0x20E3) return;
        const int8_t category = u_charType(c);
        switch (category) {
            case U_CONTROL_CHAR:
            case U_FORMAT_CHAR:
            case U_SURROGATE:
            case U_PRIVATE_USE_CHAR:
            case U_UNASSIGNED:
            case U_OTHER_SYMBOL:
                return;
            default:
                out += bytes;
        }
    });
    return out;
}

bool GameUtils::HasSpecialChars(std::string_view text) {
    bool special = false;
    ForEachCodePoint(text, [&](UChar32 c, std::string_view) {
        // The walk cannot be stopped early, so later characters are passed over once one is found.
        if (special) return;
        if (c < 0 || c > 0xFFFF) {
            special = true;
            return;
        }
        // Punctuation counts as special, even "-" and "_"; letters and digits of any script do
        // not. Empty text gives false.
        special = !(u_isalpha(c) || u_isdigit(c) || u_isUWhiteSpace(c));
    });
    return special;
}

std::string GameUtils::GetCurrentScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

// The four lists overlap, so a level can carry several conditions: 4 is both here and in
// IsLevelNoBurnt.
bool GameUtils::IsLevelTimer(int l) {
    return InList(l, {2, 4, 5, 6, 10, 13, 14, 17, 18, 20, 22, 24, 25, 26, 31, 32, 34, 36, 37, 38, 43, 44});
}
bool GameUtils::IsLevelNoBurnt(int l) {
    return InList(l, {4, 8, 11, 13, 15, 18, 19, 20, 24, 28, 29, 32, 36, 40, 41, 44});
}
bool GameUtils::IsLevelNoTrash(int l) {
    return InList(l, {5, 7, 12, 14, 16, 17, 19, 20, 25, 27, 30, 31, 37, 39, 42, 43});
}
bool GameUtils::IsLevelNoCustomerLeave(int l) {
    return InList(l, {3, 6, 15, 16, 17, 18, 23, 26, 29, 30, 31, 32, 35, 38, 41, 42, 43, 44});
}
bool GameUtils::IsHardLevel(int l) { return l >= 15 && l <= 20; }
// Coin, dish and like levels do not overlap, and levels 9 to 14, 19 and 20 belong to none of them.
bool GameUtils::IsLevelCoin(int l) { return (l >= 1 && l <= 8) || (l >= 15 && l <= 18); }
bool GameUtils::IsLevelDish(int l) { return l >= 21 && l <= 32; }
bool GameUtils::IsLevelLike(int l) { return l >= 33 && l <= 44; }

std::shared_ptr<GameRewardItem> GameUtils::FindGameRewardItem(
    const std::vector<std::shared_ptr<GameRewardItem>>& listGameRewardItem, int type) {
    // The first match wins and null entries are skipped; the result shares the list's object
    // instead of copying it.
    for (const auto& item : listGameRewardItem)
        if (item && item->type == type) return item;
    return nullptr;
}

GameRewards GameUtils::RandomByWeight(const GameRewards* rewards) {
    GameRewards result;
    if (!rewards) return result;
    const int draw = engine::Random::Range(0, 100);
    int sum = 0;
    for (const auto& item : rewards->config) {
        if (!item) continue;
        sum += item->weight;
        // With weights 30 and 50, draws 0 to 29 take the first item, 30 to 79 the second, and 80
        // to 99 nothing. Items past a running sum of 100 cannot be drawn.
        if (draw < sum) {
            result.config.push_back(item);
            break;
        }
    }
    return result;
}

std::map<std::string, std::any> GameUtils::GetAnalyticDatas(const GameRewardItem*, const std::string&) { return {}; }
