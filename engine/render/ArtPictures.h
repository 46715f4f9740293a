#pragma once
// The pictures the build's art tool (tools/art) draws for the catalogue's sprites, found by sprite
// name: "<folder>/<name>.png", a skeleton's animation as "<skeleton>@<animation>.png". A picture is
// decoded the first time it is asked for and kept; a name without one is remembered too, so asking
// again costs a lookup. Content bundles hand in the pictures of their own sprites.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Picture;

struct ArtPictures {
    // Null when no picture was drawn for the name (or it does not decode, logged once).
    static const Picture* Find(std::string_view name);
    // A skeleton in one of its animations: its animation's picture, else the skeleton's own.
    static const Picture* FindAnimation(std::string_view skeleton, std::string_view animation);
    // PNG bytes for a name, in place of a file (a bundle's sprite, by its address).
    static void Register(const std::string& name, std::string png);
    static void Unregister(const std::string& name);
    // Where the pictures are looked for, first match wins. By default art/ in the data folder, then
    // art/ beside the program (where the build draws them).
    static void SetFolders(std::vector<std::string> folders);
    static std::vector<std::string> DefaultFolders();
    // Forgets every decoded picture and every miss, so changed files are read again.
    static void Clear();
    // The picture's file below a folder: the name as a path, characters a file name cannot hold as %XX.
    static std::string FileFor(std::string_view name);

    // Sprite names drawn small on their boxes, for testers; off unless asked for.
    static bool showNames;
};

}  // namespace engine
