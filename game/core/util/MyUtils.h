#pragma once
// Helpers over the persistent-data folder ("/Data/" text files), digests, the device's language
// code and clearing object trees.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Picture.h"

struct MyUtils {
    // The data folder (persistent-data folder + "/Data/"), ending in "/".
    static std::string GetWriteableDirectory();
    static std::string GetFilePath(const std::string& fileName);
    // Replaces any earlier file; a failed write is logged and answered false.
    static bool SaveStringToFile(const std::string& data, const std::string& fileName);
    // None when the file is not there.
    static std::optional<std::string> ReadStringFromFile(const std::string& fileName);
    static bool IsFileExist(const std::string& fileName);

    // The picture cache folder (the per-user cache folder + "/pictures/", never the data folder: a
    // cache may be dropped at any time) and a cached picture's path.
    static std::string GetCacheDirectory();
    static std::string GetCachedImagePath(const std::string& url);
    // The picture cached for `url`, or none. A cached file that is not a picture within `limits`
    // is logged and left unused.
    static engine::PicturePtr LoadImageCache(const std::string& url, const engine::PictureLimits& limits = {});
    // Stores the picture as PNG for `url`, replacing an older copy; a failed write is logged.
    static void CacheImage(const engine::Picture& texture, const std::string& url);

    static std::string Md5Sum(std::string_view strToEncrypt);
    // The device language as a two-letter lower-case code; "en" beyond the known languages.
    static std::string GetLanguageCode();

    // Destroys every active object below `parent` (not `parent` itself): at the end of the frame.
    static void RemoveAllChildrenObject(engine::Transform* parent);
    template <class T>
    static void RemoveAllChildrenObject(engine::Transform* parent) {
        for (engine::GameObject* child : ActiveDescendants(parent))
            if (child->GetComponent<T>()) engine::Destroy(child);
    }

private:
    static std::vector<engine::GameObject*> ActiveDescendants(engine::Transform* parent);
};
