#pragma once
// The season-pass art downloads: a persistent queue fetched one item after another in the background,
// retried until each is installed, and the lookup of single assets in an opened bundle by kind and name.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/events/SharedEnums.h"
#include "core/events/SingletonPersistent.h"
#include "engine/net/Http.h"

namespace engine {
class AssetBundle;
}

struct DownLoadItem {
    int ID = 0;
    std::string Name;           // "seasonpass" + the season's bundle number
    std::string IDBundle;       // the version stored once installed
    std::string PreferenceKey;  // "SeasonPassDownload" + the season's bundle number
    std::string Link1;          // for app versions below 270
    std::string Link2;          // from 270 on
    int IDHos = 0;
};

// One opened bundle's assets by kind: name -> engine address.
struct AssetBundleData {
    std::map<std::string, std::string> listSkeleton, listSprite, listObj, listAudio, listSpriteAtlas;
    static AssetBundleData LoadConfig(engine::AssetBundle& assetBundle);
};

class DownloadBundle : public SingletonPersistent<DownloadBundle> {
public:
    static inline std::map<int, DownLoadItem> dicNeedDown;
    static inline std::optional<DownLoadItem> itemDownloading;
    static inline std::function<void()> actions;

    static constexpr float TimeOutSeconds = 60.f;
    // Between a failure and the retry while online, so a dead address is not asked for in a tight loop.
    static constexpr float RetryDelaySeconds = 5.f;
    // Each failure in a row doubles the wait before the next try, up to this.
    static constexpr float RetryDelayMaxSeconds = 600.f;
    static inline int failuresInARow = 0;
    static constexpr int RefusalsBeforeGivingUp = 3;

    engine::RoutineHandle CorotineDownloadCallback;
    std::unique_ptr<engine::HttpRequest> uwr;
    bool isError = false;

    void CanAutoDownloadBundle();
    virtual void DownloadFileCallBack(const DownLoadItem& item, std::function<void()> nextStep, bool ishos);
    void OnSavedToDisk(const DownLoadItem& item, bool ishos);
    void OnDownloadError();

    static std::shared_ptr<engine::AssetBundle> LoadBundle(const std::string& bundlename);
    // The engine address of asset `Name` of the kind in the bundle; `assetBundleData` is not used.
    static bool LoadFile(engine::AssetBundle& assetBundle, const AssetBundleData* assetBundleData,
                         TypeFileAsset typeFileAsset, std::string& obj, const std::string& Name);
    // The app version without its dots, as a number: 2.8.0 gives 280.
    static int VersionNumber(const std::string& version);

private:
    void FetchNext(std::function<void()> continuation);
    engine::Routine DownloadRoutine(DownLoadItem item, std::function<void()> nextStep, bool ishos);
    engine::Routine RetryWhenOnline();
    static void Track(const char* event, const DownLoadItem& item);
};
