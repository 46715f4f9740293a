/*
 * Reads and writes text files in the data folder, keeps pictures as PNG files named by the MD5 of
 * their address, maps the device language to a code and gathers object trees for clearing. Storing
 * and loading a picture both go through GetCachedImagePath, which is what makes them meet at the
 * same file. File trouble comes back as a log line with an empty or false result, or as a log line
 * alone when caching a picture.
 */
#include "core/util/MyUtils.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "core/util/Md5Utils.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemInfo.h"

std::string MyUtils::GetWriteableDirectory() { return engine::Application::persistentDataPath() + "/Data/"; }

std::string MyUtils::GetFilePath(const std::string& fileName) { return GetWriteableDirectory() + fileName; }

bool MyUtils::SaveStringToFile(const std::string& data, const std::string& fileName) {
    const std::string path = GetFilePath(fileName);
    engine::Log::Info("Save string to file: " + path);
    engine::Log::Info("Data: " + data);
    std::error_code ec;
    // The error is not looked at here: without the folder the open below fails, and the stream
    // test after the close reports it.
    std::filesystem::create_directories(GetWriteableDirectory(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
    // Closing flushes the buffer, so a full disk that shows only at the flush still sets the fail
    // state tested next.
    out.close();
    if (!out) {
        engine::Log::Error("MyUtils: could not write " + path);
        return false;
    }
    return true;
}

std::optional<std::string> MyUtils::ReadStringFromFile(const std::string& fileName) {
    const std::string path = GetFilePath(fileName);
    engine::Log::Info("Read string from file: " + path);
    std::error_code ec;
    // A folder of that name counts as missing too. An existing but empty file gives an empty
    // string, not nullopt.
    if (!std::filesystem::is_regular_file(path, ec)) {
        engine::Log::Info("Data: ");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    engine::Log::Info("Data: " + text.str());
    return text.str();
}

bool MyUtils::IsFileExist(const std::string& fileName) {
    std::error_code ec;
    return std::filesystem::is_regular_file(GetFilePath(fileName), ec);
}

std::string MyUtils::GetCacheDirectory() { return engine::Application::cachePath() + "/pictures/"; }

// The address is hashed whole, so two addresses that differ only in their query are cached apart.
std::string MyUtils::GetCachedImagePath(const std::string& url) { return GetCacheDirectory() + Md5Sum(url); }

engine::PicturePtr MyUtils::LoadImageCache(const std::string& url, const engine::PictureLimits& limits) {
    const std::string path = GetCachedImagePath(url);
    engine::Log::Info("Load image cache: " + url + " from file: " + path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        engine::Log::Info("Get image from file: " + path);
        return nullptr;
    }
    // Four bytes a pixel is more than any PNG of the largest accepted picture takes.
    const std::uintmax_t cap = static_cast<std::uintmax_t>(limits.maxWidth) * limits.maxHeight * 4 + 4096;
    std::string bytes;
    // The size is checked before reading, so an oversized file is never pulled into memory. Limits
    // of 1024 by 1024 give a cap of 1024 * 1024 * 4 + 4096 = 4198400 bytes.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > cap || !engine::Files::ReadText(path, bytes)) {
        engine::Log::Warning("Image cache: " + path + " is too large or unreadable; not used");
        return nullptr;
    }
    std::string error;
    // The decoder gets the limits as well, because the byte cap does not bound the dimensions: a
    // small PNG can unpack to a very large picture.
    engine::PicturePtr picture = engine::Pictures::Decode(bytes, limits, error);
    if (!picture) engine::Log::Warning("Image cache: " + path + " is not used: " + error);
    return picture;
}

void MyUtils::CacheImage(const engine::Picture& texture, const std::string& url) {
    const std::string folder = GetCacheDirectory();
    const std::string path = GetCachedImagePath(url);
    std::error_code ec;
    // Pictures were once cached in the data folder; that copy is dropped once a run caches anew.
    static const bool dropped = std::filesystem::remove_all(engine::Application::persistentDataPath() + "/CachedImages", ec) > 0;
    (void)dropped;
    // This call sets ec anew, so a failed clean-up above does not stop the write; a folder that
    // cannot be made does, through the test before SavePng.
    std::filesystem::create_directories(folder, ec);
    // Written beside under a name of this writer's own and renamed into place: another copy of the
    // game sharing the cache reads the whole picture or none, never a half-written one.
    static const unsigned writer = std::random_device{}();
    // The random number tells running copies of the game apart, this counter the writes within one
    // copy; it is atomic so that two threads never draw the same value.
    static std::atomic<unsigned> written{0};
    // The temporary file sits in the same folder as its target, which keeps the rename within one
    // file system. The third write of a run ends in "-3".
    const std::string temp = path + ".part-" + std::to_string(writer) + "-" + std::to_string(++written);
    std::string error;
    if (ec || !engine::Pictures::SavePng(texture, temp, error)) {
        engine::Log::Warning("Image cache: " + path + " was not written: " + (ec ? ec.message() : error));
        // The removal overwrites ec, so the message has to be logged before it.
        std::filesystem::remove(temp, ec);
        return;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        engine::Log::Warning("Image cache: " + path + " was not written: " + ec.message());
        std::filesystem::remove(temp, ec);
        return;
    }
    engine::Log::Info("Save image to file: " + path);
    engine::Log::Info("Cache image from: " + url + " To file: " + path);
}

std::string MyUtils::Md5Sum(std::string_view strToEncrypt) { return Md5Utils::CreateMD5Hash(strToEncrypt); }

std::string MyUtils::GetLanguageCode() {
    struct Entry {
        std::string_view name, code;
    };
    // Hebrew and Indonesian carry the older codes "iw" and "in" rather than "he" and "id";
    // whatever uses the result must expect those.
    static constexpr Entry codes[] = {
        {"Afrikaans", "af"},  {"Arabic", "ar"},     {"Basque", "eu"},     {"Belarusian", "by"},
        {"Bulgarian", "bg"},  {"Catalan", "ca"},    {"Chinese", "zh"},    {"Czech", "cs"},
        {"Danish", "da"},     {"Dutch", "nl"},      {"English", "en"},    {"Estonian", "et"},
        {"Faroese", "fo"},    {"Finnish", "fi"},    {"French", "fr"},     {"German", "de"},
        {"Greek", "el"},      {"Hebrew", "iw"},     {"Hungarian", "hu"},  {"Icelandic", "is"},
        {"Indonesian", "in"}, {"Italian", "it"},    {"Japanese", "ja"},   {"Korean", "ko"},
        {"Latvian", "lv"},    {"Lithuanian", "lt"}, {"Norwegian", "no"},  {"Polish", "pl"},
        {"Portuguese", "pt"}, {"Romanian", "ro"},   {"Russian", "ru"},    {"SerboCroatian", "sh"},
        {"Slovak", "sk"},     {"Slovenian", "sl"},  {"Spanish", "es"},    {"Swedish", "sv"},
        {"Thai", "th"},       {"Turkish", "tr"},    {"Ukrainian", "uk"},  {"Vietnamese", "vi"},
    };
    const std::string language = engine::SystemInfo::systemLanguage();
    // Names are compared exactly, letter case included.
    for (const Entry& e : codes)
        if (e.name == language) return std::string(e.code);
    return "en";
}

// Walks the tree with its own stack instead of recursion. For a parent with children A and B,
// where A has a child A1 and all are active, the result is A, B, A1. A null parent gives an empty
// list.
std::vector<engine::GameObject*> MyUtils::ActiveDescendants(engine::Transform* parent) {
    std::vector<engine::GameObject*> out;
    if (!parent || !parent->gameObject()) return out;
    std::vector<engine::GameObject*> stack{parent->gameObject()};
    while (!stack.empty()) {
        engine::GameObject* node = stack.back();
        stack.pop_back();
        for (const auto& child : node->children()) {
            // An inactive object is left out of the result, but its children are still visited and
            // tested for themselves.
            if (child->activeInHierarchy()) out.push_back(child.get());
            stack.push_back(child.get());
        }
    }
    return out;
}

void MyUtils::RemoveAllChildrenObject(engine::Transform* parent) {
    // The list is complete before the first Destroy, so the walk never runs over child lists that
    // are being changed. It holds objects together with their own descendants, so both are passed
    // to Destroy.
    for (engine::GameObject* child : ActiveDescendants(parent)) engine::Destroy(child);
}
