/*
 * Works through the queue of season-pass bundles, lowest ID first. FetchNext starts the first
 * entry, DownloadRoutine fetches its archive, and OnSavedToDisk installs it and takes it off the
 * queue before the next step calls FetchNext again. A failed entry stays in front, and the retry
 * paths restart the queue through the static `actions`. Queue, retry action and failure count are
 * static, while the request and isError belong to the component, so the stored callbacks reach it
 * through a handle.
 */
#include "events/DownloadBundle.h"

#include <algorithm>

#include "map/DownloadHandle.h"
#include "core/constants/GameConstan.h"
#include "engine/core/Registry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/AssetBundle.h"
#include "engine/services/Analytics.h"
#include "engine/services/RemoteConfig.h"
#include "events/SeasonPassManager.h"

REGISTER_COMPONENT(DownloadBundle);

// Empty text, more than nine digits or a character other than digits and dots gives 0, which
// DownloadRoutine takes as a version below 270. Nine digits are at most 999999999, which still
// fits an int.
int DownloadBundle::VersionNumber(const std::string& version) {
    std::string digits;
    for (char c : version)
        if (c != '.') digits += c;
    if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return 0;
    return std::stoi(digits);
}

void DownloadBundle::Track(const char* event, const DownLoadItem& item) {
    if (!engine::RemoteConfig::IsInitialized()) return;
    engine::Analytics::LogEvent(event, std::map<std::string, std::string>{ { "idssp", std::to_string(item.ID) },
                                                                         { "idbundle", item.Name } });
}

void DownloadBundle::CanAutoDownloadBundle() {
    // What `actions` holds on entry becomes the work to run once the queue is empty, so a caller
    // has to set it before this call.
    std::function<void()> continuation = actions;
    engine::Handle<DownloadBundle> self(this);
    auto step = [self, continuation] {
        DownloadBundle* me = self.get();
        if (!me) return;
        me->FetchNext(continuation);
        // After the first step `actions` does no more than restart the queue with the same
        // continuation, which is what both retry paths need.
        actions = [self, continuation] {
            if (DownloadBundle* again = self.get()) again->FetchNext(continuation);
        };
    };
    actions = step;
    step();
}

void DownloadBundle::FetchNext(std::function<void()> continuation) {
    if (dicNeedDown.empty()) {
        if (continuation) continuation();
        return;
    }
    // A copy, because the entry is erased from the map while the item is still in use. With IDs 7
    // and 9 queued, 7 is picked until it is erased, then 9.
    const DownLoadItem item = dicNeedDown.begin()->second;
    itemDownloading = item;
    engine::Handle<DownloadBundle> self(this);
    DownloadFileCallBack(item, [self, continuation] {
        if (DownloadBundle* me = self.get()) me->FetchNext(continuation);
    }, item.IDHos != 0);
}

void DownloadBundle::DownloadFileCallBack(const DownLoadItem& item, std::function<void()> nextStep, bool ishos) {
    // Cleared for each attempt; left set, it would make OnDownloadError return at once and no
    // retry would follow.
    isError = false;
    Track("StartDownSSP", item);
    CorotineDownloadCallback = StartRoutine(DownloadRoutine(item, std::move(nextStep), ishos));
}

// Takes the item by value because the routine goes on after FetchNext, whose local it came from,
// has returned.
engine::Routine DownloadBundle::DownloadRoutine(DownLoadItem item, std::function<void()> nextStep, bool ishos) {
    // The name comes from the server and becomes a file in the data folder.
    if (!DownloadHandle::IsBundleName(item.Name)) {
        engine::Log::Error("Season-pass bundle \"" + item.Name + "\" is not a bundle name; not downloaded");
        CorotineDownloadCallback = {};
        // Fetching again would not change the name, so the entry is dropped and the queue moves on
        // without a retry.
        dicNeedDown.erase(item.ID);
        itemDownloading.reset();
        if (nextStep) nextStep();
        co_return;
    }
    engine::HttpOptions options;
    // 2.6.9 reads as 269 and takes Link1; 2.7.0 reads as 270 and takes Link2.
    options.url = VersionNumber(engine::Application::version()) < 270 ? item.Link1 : item.Link2;
    options.holdsHeadlessClock = true;  // the content host
    // OnSavedToDisk builds the same path to open the archive, so the two must change together.
    options.toFile = DownloadHandle::PersistentPath(item.Name + ".zip");
    options.timeoutSeconds = TimeOutSeconds;
    uwr = engine::Http::Send(options);
    co_await engine::WaitUntil([this] { return uwr->isDone; });
    // The result and the error text are read before the reset below frees the request.
    const bool ok = uwr->Succeeded();
    if (!ok) engine::Log::Warning("Season-pass bundle " + item.Name + " from " + options.url + ": " + uwr->error);
    uwr.reset();
    if (!ok) {
        // nextStep is dropped on this path: the retry goes through `actions`, which builds its
        // own.
        OnDownloadError();
        Track("DownSSPError", item);
        co_return;
    }
    OnSavedToDisk(item, ishos);
    // OnSavedToDisk returns nothing and reports a refused archive through isError.
    if (isError) co_return;  // the archive did not install
    Track("DownSSP Completed", item);
    if (nextStep) nextStep();
}

void DownloadBundle::OnSavedToDisk(const DownLoadItem& item, bool ishos) {
    (void)ishos;
    CorotineDownloadCallback = {};
    // Recorded only once the bundle opened; a broken one stays queued and is fetched again, later
    // each time, and after a few refusals in a row not again this session: the season shows with
    // the built-in art.
    if (!DownloadHandle::InstallBundleArchive(DownloadHandle::PersistentPath(item.Name + ".zip"))) {
        // The count is raised after this test, so the third refusal in a row finds it at 2, and 2
        // + 1 reaches the limit of 3.
        if (failuresInARow + 1 >= RefusalsBeforeGivingUp) {
            engine::Log::Warning("Season-pass bundle " + item.Name + " was refused " + std::to_string(failuresInARow + 1) +
                                 " times; it is not fetched again this session");
            dicNeedDown.erase(item.ID);
            itemDownloading.reset();
            failuresInARow = 0;
            isError = true;
            SeasonPassManager::ShowSeasonPass = true;
            return;
        }
        OnDownloadError();
        return;
    }
    failuresInARow = 0;
    engine::Prefs::SetString(item.PreferenceKey, item.IDBundle);
    dicNeedDown.erase(item.ID);
    itemDownloading.reset();
    SeasonPassManager::ForgetBundle();
    SeasonPassManager::ShowSeasonPass = true;
}

void DownloadBundle::OnDownloadError() {
    // A second report for the same attempt would otherwise queue a second retry and raise the
    // count twice.
    if (isError) return;
    CorotineDownloadCallback = {};
    isError = true;
    // The season shows with the built-in art while its own is fetched again.
    SeasonPassManager::ShowSeasonPass = true;
    if (GameConstan::HasInternet()) {
        // The waits run 5, 10, 20 and so on up to 320 seconds; the next would be 640 and is cut to
        // 600. Capping the exponent at 10 keeps the shift within an int however long the failures
        // go on.
        const float wait = std::min(RetryDelayMaxSeconds, RetryDelaySeconds * static_cast<float>(1 << std::min(failuresInARow, 10)));
        ++failuresInARow;
        Invoke("RetryQueue", [] { if (actions) actions(); }, wait);
    } else {
        // Offline failures do not raise the count, and the queue restarts without a further delay
        // once the connection is back.
        StartRoutine(RetryWhenOnline());
    }
}

engine::Routine DownloadBundle::RetryWhenOnline() {
    co_await engine::WaitUntil([] { return GameConstan::HasInternet(); });
    if (actions) actions();
}

// Null means the bundle is not on disk, so a caller has to test the result before using it.
std::shared_ptr<engine::AssetBundle> DownloadBundle::LoadBundle(const std::string& bundlename) {
    const std::string path = DownloadHandle::PersistentPath(bundlename);
    if (!engine::Files::Exists(path)) {
        engine::Log::Info("Content bundle " + bundlename + " is not on disk yet; it will be downloaded");
        return nullptr;
    }
    return engine::AssetBundle::LoadFromFile(path);
}

AssetBundleData AssetBundleData::LoadConfig(engine::AssetBundle& assetBundle) {
    using Kind = engine::AssetBundle::Kind;
    AssetBundleData data;
    data.listSkeleton = assetBundle.LoadAllAssets(Kind::Skeletons);
    data.listSprite = assetBundle.LoadAllAssets(Kind::Sprites);
    data.listObj = assetBundle.LoadAllAssets(Kind::Templates);
    data.listAudio = assetBundle.LoadAllAssets(Kind::Sounds);
    data.listSpriteAtlas = assetBundle.LoadAllAssets(Kind::Atlases);
    return data;
}

bool DownloadBundle::LoadFile(engine::AssetBundle& assetBundle, const AssetBundleData* assetBundleData,
                              TypeFileAsset typeFileAsset, std::string& obj, const std::string& Name) {
    (void)assetBundleData;
    // The five lists are built anew on each call, so looking up many assets repeats that work each
    // time.
    AssetBundleData index = AssetBundleData::LoadConfig(assetBundle);
    const std::map<std::string, std::string>* list = nullptr;
    switch (typeFileAsset) {
        case TypeFileAsset::ObjectTemplate: list = &index.listObj; break;
        case TypeFileAsset::SkeletalAnimation: list = &index.listSkeleton; break;
        case TypeFileAsset::Sprite: list = &index.listSprite; break;
        case TypeFileAsset::Audio: list = &index.listAudio; break;
        case TypeFileAsset::SpriteAtlas: list = &index.listSpriteAtlas; break;
        default: break;
    }
    // Cleared before the lookup, so on false the caller finds an empty address and not an earlier
    // one.
    obj.clear();
    if (!list) return false;
    auto it = list->find(Name);
    if (it == list->end()) return false;
    obj = it->second;
    return true;
}
