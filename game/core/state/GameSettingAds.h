#pragma once
// Whether a full-screen advertisement follows a win, a loss, a pause or a big decoration mission:
// the player's advertising segment picks a row of pacing rules, and the rules, the time since the
// last one and the count shown so far decide. Also the small overlay shown while one is prepared.
#include <string_view>

struct GameSettingAds {
    // The advertising segment 1 to 11 from purchases, their value and world-1 keys; 1 when no row fits.
    static int LoadTypeAds();
    // kind: 1 win, 2 loss, 3 pause.
    static void LoadAdsInter(int kind);
    static void showAdsGameWin(std::string_view placement, int level);
    static void showAdsMisionBigDecorate(std::string_view placement);
    // The next interstitial waits as it would after a win.
    static void SetKeyWatchAdsX2();
    static void InitLoadAds(float seconds);
    static void RemoveLoadAds();
};
