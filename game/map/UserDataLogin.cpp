/*
 * Runs the server steps of the map scene's start. Offline, Start sets up the repeated login
 * attempt and ends there; online, it settles the update check, logs in if needed, asks for the
 * time and starts two routines that wait for their own conditions. The time arrives later in a
 * callback, and getTimeSeverDone tells the tournament start-up that it is there.
 */
#include "map/UserDataLogin.h"

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/util/Required.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataUtils.h"
#include "engine/core/Registry.h"
#include "engine/scene/SceneManager.h"
#include "map/ButtonMap.h"
#include "map/MapHooks.h"
#include "map/UIMapHandle.h"
#include "online/UpdateAvailable.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"

REGISTER_COMPONENT(UserDataLogin);

namespace {

// A login counts as begun when isCallLogin is set or the server object reports isLogin; without
// that object the flag alone decides.
bool NoLoginYet() {
    APIServerManager* api = APIServerManager::Instance();
    return !APIServerManager::isCallLogin && !(api && api->isLogin);
}

}  // namespace

void UserDataLogin::Start() {
    if (!GameConstan::HasInternet()) {
        if (NoLoginYet()) InvokeRepeating("CheckLogin", [this] { CheckLogin(); }, 0.f, 0.1f);
        GameSetting::isCheckUpdateAvailable = false;
        DataUtils::SetString("CheckUpdatAvailable", "ok");
        return;
    }
    APIServerManager* api = APIServerManager::Instance();
    if (!api) {
        GameSetting::isCheckUpdateAvailable = false;
        return;
    }
    // The stored key marks the check as settled. An offline start writes it too, so a later start
    // that finds it skips the check.
    if (DataUtils::HasKey("CheckUpdatAvailable")) {
        GameSetting::isCheckUpdateAvailable = false;
    } else {
        CheckUpdateAvailable();
        DataUtils::SetString("CheckUpdatAvailable", "ok");
    }
    if (NoLoginYet()) api->DoLogin();
    GetTimeServer();
    StartRoutine(LoadDataMailEvent());
    // The tournament needs the server's clock to tell its play, results and claims apart.
    engine::Handle<UserDataLogin> self(this);
    StartRoutine(Required<MapEventHooks>::Get().TournamentStartup(this, [self] { return self && self->getTimeSeverDone; }));
}

// Both conditions are tested on each tick, so the repeat idles once a login has begun instead of
// being cancelled.
void UserDataLogin::CheckLogin() {
    if (!GameConstan::HasInternet() || !NoLoginYet()) return;
    if (APIServerManager* api = APIServerManager::Instance()) api->DoLogin();
}

void UserDataLogin::CheckUpdateAvailable() { UpdateAvailable::CheckUpdateAvailable(); }

void UserDataLogin::GetTimeServer() {
    engine::Handle<UserDataLogin> self(this);
    APIServerManager::SendPostAPI(APIUserGetTimeServer(), [self](const APIResultBase& result) {
        const auto* time = dynamic_cast<const APIUserGetTimeResult*>(&result);
        // A failed request, another result type, missing data or an unreadable time ends here or
        // just below, with the clock untouched and the flag still false.
        if (!time || !time->IsSucessRequest() || !time->datas) return;
        engine::DateTime serverTime;
        if (!GameSetting::TryParseExactFormat(time->datas->time_server, serverTime)) return;
        TimeUtils::SyncServerTime(serverTime);
        // The clock is synced even if this component has gone; only the flag needs it alive.
        if (self) self->getTimeSeverDone = true;
    });
}

engine::Routine UserDataLogin::LoadDataMailEvent() {
    // The calls below use the map without a null test and depend on this wait.
    co_await engine::WaitUntil([] { return UIMapHandle::Instance() != nullptr; });
    UIMapHandle* map = UIMapHandle::Instance();
    map->CheckEmail();
    map->CheckEvent();
    const int scene = engine::SceneManager::GetActiveScene()->buildIndex();
    if (scene != 3 && scene != 5)
        if (ButtonMap* buttons = ButtonMap::Instance()) buttons->SetActivebtnFoodFest();
}
