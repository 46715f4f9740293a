#pragma once
// A sound by resource path ("Sounds/coin"). Loaded from assets/audio/<path>.wav, .ogg or .mp3, or
// from audio/ beside the program (the sounds the build synthesises), when the file is there; otherwise a silent clip that still lasts as long as the catalogue says, so
// timing is the same with or without sound files.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // The clip at `path`, loaded once. A missing file is logged once per path. Never null.
    // The sound folders are listed at the first Load; a file added to them later is seen after
    // ClearCache (an engine reset) or a move of the data folder.
    static AudioClipPtr Load(std::string_view path);
    static void ClearCache();
    // Makes `path` play the sound file `file` (a content bundle's sound, written out to disk because the
    // mixer plays from files); replaces any clip of that path. Unregister forgets it again.
    static AudioClipPtr Register(std::string_view path, const std::string& file);
    static void Unregister(std::string_view path);

    const std::string& path() const { return path_; }
    std::string name() const;  // the last part of the path, as the clip reads in logs
    float length() const { return length_; }
    bool isSilent() const { return file_.empty(); }
    const std::string& file() const { return file_; }  // empty for a silent clip

    // Public for make_shared; use Load.
    AudioClip(std::string path, std::string file, float length)
        : path_(std::move(path)), file_(std::move(file)), length_(length) {}

private:
    std::string path_;
    std::string file_;
    float length_ = 1.f;
};

}  // namespace engine
