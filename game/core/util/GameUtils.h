#pragma once
// Shared helpers of the game: countdown and time-ago texts, text cleaning, the running scene's
// name, fixed level classifications and reward-list helpers.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rows/GameRewards.h"
#include "engine/platform/DateTime.h"

struct GameUtils {
    // Fills "%dd"/"%d", "%hh"/"%h", "%mm"/"%m", "%ss"/"%s" and "%ms" from a number of seconds.
    static std::string GetTimeString(std::string_view format, long long seconds);
    // A two-unit countdown: "02d05h", "01h05m", "01m01s", "59s", or "" under one second.
    static std::string GetTimeStringByTimeSpan(engine::TimeSpan timeSpan);
    // "1h1m1s" without zero units; "" for 0.
    static std::string GetTimeString(long long numberSeconds);
    // The one form of a time left on every countdown: "4d 0h" above 89999 s, else "hh:mm:ss" with
    // the hours not wrapped at a day; the empty text below 1 s.
    static std::string TimeLeftText(long long seconds);
    // English "... ago" texts, against the device's local now and against the server clock.
    static std::string TimeAgo(engine::DateTime dateTime);
    static std::string TimeAgo2(engine::DateTime dateTime);

    // Drops control, format, private-use and unassigned characters, other symbols (emoji), the
    // keycap mark U+20E3 and everything outside the basic plane. Text is UTF-8.
    static std::string RemoveEmoji(std::string_view text);
    static bool HasSpecialChars(std::string_view text);
    static std::string GetCurrentScene();

    // Screen shape: width / height below 1.65 reads as a tablet, otherwise as a notched phone.
    static bool IsScreenIpad();
    static bool IsIphoneX();
    // The safe area differs from the screen (a notch or rounded corners).
    static bool IPhoneX();

    static bool IsLevelTimer(int isFinish);
    static bool IsLevelNoBurnt(int isFinish);
    static bool IsLevelNoTrash(int isFinish);
    static bool IsLevelNoCustomerLeave(int isFinish);
    static bool IsHardLevel(int isFinish);
    static bool IsLevelCoin(int isFinish);
    static bool IsLevelDish(int isFinish);
    static bool IsLevelLike(int isFinish);

    static std::shared_ptr<GameRewardItem> FindGameRewardItem(
        const std::vector<std::shared_ptr<GameRewardItem>>& listGameRewardItem, int type);
    // One item drawn by percent weight (a draw of 0..99 against the running sum); empty when the
    // weights do not reach the draw.
    static GameRewards RandomByWeight(const GameRewards* rewards);
    static std::map<std::string, std::any> GetAnalyticDatas(const GameRewardItem* gameRewardItem,
                                                           const std::string& eventName);

private:
    static std::string TimeAgoFrom(engine::DateTime now, engine::DateTime dateTime);
};
