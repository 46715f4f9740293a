/*
 * Forwards currency, heart, version and network operations to three interfaces fetched through
 * Required on each call, so no balance is kept and no limit applied here. Hearts are split:
 * reading, setting and the maximum go to the store interface, while adding hearts or unlimited
 * time goes to the heart interface. The mail address, booster counts and language are read
 * straight from preferences and need none of those interfaces.
 */
#include "core/constants/GameConstan.h"

#include "core/constants/GameConstanOps.h"
#include "core/util/Required.h"
#include "engine/platform/Prefs.h"

bool GameConstan::HasInternet() { return Required<GameConstanOps>::Get().HasInternet(); }
bool GameConstan::compareString(std::string_view oldVersion, std::string_view newVersion) {
    return Required<GameConstanStoreOps>::Get().compareString(oldVersion, newVersion);
}
int GameConstan::GetCoin(bool customCoin, int IDMap) {
    return Required<GameConstanStoreOps>::Get().GetCoin(customCoin, IDMap);
}
int GameConstan::GetGem() { return Required<GameConstanStoreOps>::Get().GetGem(); }
int GameConstan::GetHeart() { return Required<GameConstanStoreOps>::Get().GetHeart(); }
void GameConstan::SetHeart(int heart) { Required<GameConstanStoreOps>::Get().SetHeart(heart); }
// refresh and customCoin are neighbouring bools, so the compiler accepts them swapped; a caller
// that omits the defaults arrives here with false, false and map 0.
void GameConstan::AddCoin(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                          bool refresh, bool customCoin, int CustomIDMap) {
    Required<GameConstanStoreOps>::Get().AddCoin(_changeType, _type, _detail, number, refresh, customCoin, CustomIDMap);
}
void GameConstan::AddGem(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                         bool refresh) {
    Required<GameConstanStoreOps>::Get().AddGem(_changeType, _type, _detail, number, refresh);
}
void GameConstan::MinusGems(std::string_view _changeType, std::string_view _detail, int number, bool refresh) {
    Required<GameConstanStoreOps>::Get().MinusGems(_changeType, _detail, number, refresh);
}
void GameConstan::AddHeart(int number, bool refresh) { Required<GameConstanHeartOps>::Get().AddHeart(number, refresh); }
void GameConstan::SetMaxHeart(int Max) { Required<GameConstanStoreOps>::Get().SetMaxHeart(Max); }
void GameConstan::AddInfinityHeart(int value) { Required<GameConstanHeartOps>::Get().AddInfinityHeart(value); }
std::string GameConstan::getMaxLevelPassed() {
    return Required<GameConstanStoreOps>::Get().getMaxLevelPassed();
}
#if GRILLMOOR_QA_TOOLS
void GameConstan::SetFullLevel() { Required<GameConstanOps>::Get().SetFullLevel(); }
#endif

std::string GameConstan::getSceneName(int idScene) {
    switch (idScene) {
        case 0: return "DownloadData";
        case 1: return "Map1";
        case 2: return "Map2";
        case 3: return "Map3";
        case 4: return "Map4";
        case 5: return "MainScene";
        case 6: return "SyncData";
        // An id outside 0 to 6 gives this text, so testing the result for empty does not detect a
        // bad id.
        default: return "unknown";
    }
}

// Until SetMailSupport has written the key, the built-in address answers; both methods must use
// the same key text.
std::string GameConstan::MailSupport() { return engine::Prefs::GetString("MailSupport", DefaultMailSupport); }

void GameConstan::SetMailSupport(std::string_view address) { engine::Prefs::SetString("MailSupport", address); }

// The key is matched as spelled here and in the next two getters; after a change of spelling, a
// count saved under the old key would read as 0.
int GameConstan::GetNumberNotFire() { return engine::Prefs::GetInt("BossterNofire", 0); }

int GameConstan::GetNumberDoubleCoin() { return engine::Prefs::GetInt("BossterPrice", 0); }

int GameConstan::GetNumberFastCook() { return engine::Prefs::GetInt("BossterTimer", 0); }

int GameConstan::GetLanguage() { return engine::Prefs::GetInt("Language", 1); }
