/*
 * Resolves a name to a picture in a fixed order: the cache of earlier outcomes, then registered
 * PNG bytes, then the folders in turn. Whatever comes out, a picture or null, goes back into the
 * cache, which owns the pictures that Find hands out as plain pointers. Because the cache is
 * consulted first, every call that changes a source also drops the cached entries it could affect.
 */
#include "engine/render/ArtPictures.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

struct State {
    std::optional<std::vector<std::string>> folders;
    std::map<std::string, std::string, std::less<>> registered;  // name -> PNG bytes
    std::map<std::string, PicturePtr, std::less<>> decoded;      // null: looked for, none
};

State& S() {
    static State s;
    return s;
}

// '%' is not in the set, so FileFor escapes it too and two different names cannot end up as the
// same file. '/' is kept, which lets a name reach into subfolders.
bool Plain(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '@' || c == '-' || c == '/';
}

PicturePtr DecodeFrom(const std::string& bytes, const std::string& source) {
    std::string error;
    // Backgrounds are the largest pictures the tool draws; anything past this is not one of ours.
    PicturePtr p = Pictures::Decode(bytes, PictureLimits{4096, 4096}, error);
    if (!p) Log::WarningOnce("art-picture:" + source, "Art picture " + source + " is not drawn: " + error);
    return p;
}

}  // namespace

bool ArtPictures::showNames = false;

std::string ArtPictures::FileFor(std::string_view name) {
    std::string out;
    // The bytes are taken as unsigned so that one above 0x7F prints as two hex digits: "a b" gives
    // "a%20b.png", and a two-byte C3 A9 gives "%C3%A9.png".
    for (unsigned char c : name) {
        if (Plain(static_cast<char>(c))) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out + ".png";
}

std::vector<std::string> ArtPictures::DefaultFolders() {
    std::vector<std::string> folders{Files::Join(Application::dataPath(), "art")};
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) folders.push_back((exe.parent_path() / "art").string());
    return folders;
}

void ArtPictures::SetFolders(std::vector<std::string> folders) {
    S().folders = std::move(folders);
    S().decoded.clear();
}

void ArtPictures::Clear() {
    // Registered bytes stay. The folder list becomes unset, so one given to SetFolders is dropped
    // and the next file lookup asks DefaultFolders again.
    S().decoded.clear();
    S().folders.reset();
}

void ArtPictures::Register(const std::string& name, std::string png) {
    S().registered[name] = std::move(png);
    // Drops a remembered miss as well as an old picture; otherwise Find would go on answering from
    // before the registration.
    S().decoded.erase(name);
}

void ArtPictures::Unregister(const std::string& name) {
    S().registered.erase(name);
    S().decoded.erase(name);
}

const Picture* ArtPictures::Find(std::string_view name) {
    State& s = S();
    if (name.empty()) return nullptr;
    if (auto it = s.decoded.find(name); it != s.decoded.end()) return it->second.get();
    PicturePtr picture;
    const std::string key(name);
    if (auto r = s.registered.find(name); r != s.registered.end()) {
        picture = DecodeFrom(r->second, "'" + key + "'");
    } else {
        if (!s.folders) s.folders = DefaultFolders();
        // A name that climbs out of the folder is nobody's picture.
        if (key.find("..") == std::string::npos && key.front() != '/') {
            const std::string rel = FileFor(name);
            for (const std::string& folder : *s.folders) {
                const std::string path = Files::Join(folder, rel);
                std::string bytes;
                if (!Files::Exists(path) || !Files::ReadText(path, bytes)) continue;
                picture = DecodeFrom(bytes, path);
                // The first file that can be read settles the search, even if it fails to decode;
                // later folders are tried only when a file is absent or unreadable.
                break;
            }
        }
    }
    return s.decoded.emplace(key, std::move(picture)).first->second.get();
}

const Picture* ArtPictures::FindAnimation(std::string_view skeleton, std::string_view animation) {
    if (!animation.empty()) {
        std::string name(skeleton);
        name += '@';
        name += animation;
        // For "hero" and "run" this asks for "hero@run" first, then "hero".
        if (const Picture* p = Find(name)) return p;
    }
    return Find(skeleton);
}

}  // namespace engine
