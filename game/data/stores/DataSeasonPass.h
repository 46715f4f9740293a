/*
 * Reads and writes the season pass as int and text entries of the base class. Single values use
 * their key unchanged, while the claim and play flags go through Suffixed and SetSuffixed, which
 * append the shared DataSeasonPassKey::change_key. That suffix is static, so code that changes it
 * between a caller's assignment and the flag access sends the access to another entry. A flag that
 * was never set reads as empty text.
 */
#pragma once
// The season-pass store: points, the paid-track flag, the claim flags per tier and the play flags
// per level of the running season, and its start time.
#include <string>
#include <string_view>

#include "data/store/DataManagerBase.h"
#include "data/stores/DataSeasonPassKey.h"

class DataSeasonPass : public DataManagerBase {
public:
    using Key = DataKey::DataSeasonPassKey;

    std::string StorageKeyPrefix() const override { return "season_pass_1"; }

    // The constants need Key:: in front, because inside this class the bare name means the method.
    int SSP_POINT() { return GetInt(Key::SSP_POINT, 0); }
    void SetSSP_POINT(int value) { SetInt(Key::SSP_POINT, value); }
    std::string SSP_PURCHASE() { return GetString(Key::SSP_PURCHASE, ""); }
    void SetSSP_PURCHASE(std::string_view value) { SetString(Key::SSP_PURCHASE, value); }
    std::string SSP_TIME_START() { return GetString(Key::SSP_TIME_START, ""); }
    void SetSSP_TIME_START(std::string_view value) { SetString(Key::SSP_TIME_START, value); }
    std::string SSP_CLAIMED_OUTTIME() { return GetString(Key::SSP_CLAIMED_OUTTIME, ""); }
    void SetSSP_CLAIMED_OUTTIME(std::string_view value) { SetString(Key::SSP_CLAIMED_OUTTIME, value); }

    // Keyed by DataSeasonPassKey::change_key as it stands at the call.
    std::string SSP_CLAIM_BUY() { return Suffixed(Key::SSP_CLAIM_BUY); }
    // The two claims of a tier share a suffix and differ by key name: with change_key "_3" they
    // are SSP_CLAIM_BUY_3 and SSP_CLAIM_FREE_3.
    void SetSSP_CLAIM_BUY(std::string_view value) { SetSuffixed(Key::SSP_CLAIM_BUY, value); }
    std::string SSP_CLAIM_FREE() { return Suffixed(Key::SSP_CLAIM_FREE); }
    void SetSSP_CLAIM_FREE(std::string_view value) { SetSuffixed(Key::SSP_CLAIM_FREE, value); }
    std::string SSP_FIRST_PLAY_LEVEL() { return Suffixed(Key::SSP_FIRST_PLAY_LEVEL); }
    void SetSSP_FIRST_PLAY_LEVEL(std::string_view value) { SetSuffixed(Key::SSP_FIRST_PLAY_LEVEL, value); }
    std::string SSP_SECOND_PLAYER_LEVEL() { return Suffixed(Key::SSP_SECOND_PLAYER_LEVEL); }
    void SetSSP_SECOND_PLAYER_LEVEL(std::string_view value) { SetSuffixed(Key::SSP_SECOND_PLAYER_LEVEL, value); }
    std::string SSP_WIN_FIRST() { return Suffixed(Key::SSP_WIN_FIRST); }
    void SetSSP_WIN_FIRST(std::string_view value) { SetSuffixed(Key::SSP_WIN_FIRST, value); }
    std::string SSP_LOSE_FIRST() { return Suffixed(Key::SSP_LOSE_FIRST); }
    void SetSSP_LOSE_FIRST(std::string_view value) { SetSuffixed(Key::SSP_LOSE_FIRST, value); }
    std::string SSP_WIN_SECOND() { return Suffixed(Key::SSP_WIN_SECOND); }
    void SetSSP_WIN_SECOND(std::string_view value) { SetSuffixed(Key::SSP_WIN_SECOND, value); }
    std::string SSP_LOSE_SECOND() { return Suffixed(Key::SSP_LOSE_SECOND); }
    void SetSSP_LOSE_SECOND(std::string_view value) { SetSuffixed(Key::SSP_LOSE_SECOND, value); }

private:
    // No separator is added, so "1_120" turns SSP_WIN_FIRST into SSP_WIN_FIRST1_120, and a tier's
    // suffix has to bring its own underscore.
    std::string Suffixed(const char* name) { return GetString(std::string(name) + Key::change_key, ""); }
    void SetSuffixed(const char* name, std::string_view value) { SetString(std::string(name) + Key::change_key, value); }
};
