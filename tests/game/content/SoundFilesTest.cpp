// Every sound the game plays, named in its code, composed by its code or named in a template, has a
// file among the sounds the build synthesises, and the engine finds them beside the program.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/ui/AudioManage.h"
#include "level/kitchen/ManageSoundBase.h"
#include "level/kitchen/TrayFood.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

const fs::path Source = fs::path(GRILLMOOR_SOURCE_ASSETS).parent_path();
const fs::path BuiltAudio = GRILLMOOR_BUILD_AUDIO;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Whole sound paths written in the game's code; a literal followed by "+" is only a prefix.
void CodeSounds(std::set<std::string>& out) {
    const std::regex literal(R"re("(Sounds/[^"\\]+)"(?!\s*\+))re");
    for (const auto& entry : fs::recursive_directory_iterator(Source / "game")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) out.insert((*it)[1]);
    }
}

// Sound paths in templates, and the bare clip names that stations put behind "Sounds/".
void TemplateSounds(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_string()) {
        const std::string s = node.get<std::string>();
        if (s.rfind("Sounds/", 0) == 0) out.insert(s);
    } else if (node.is_array()) {
        for (const auto& v : node) TemplateSounds(v, out);
    } else if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            const bool bareName = key == "NameSound" || key.rfind("_nameSound", 0) == 0;
            if (bareName && value.is_string()) out.insert("Sounds/" + value.get<std::string>());
            else TemplateSounds(value, out);
        }
    }
}

class SoundFiles : public testsupport::EngineTest {};

TEST_F(SoundFiles, EverySoundTheGamePlaysHasAFile) {
    std::set<std::string> sounds;
    CodeSounds(sounds);
    const size_t fromCode = sounds.size();
    EXPECT_GT(fromCode, 50u) << "too few sound paths found to be reading the code";

    AudioManage* audio = Make<AudioManage>("AudioManage");
    for (int combo = 0; combo < 8; ++combo) audio->PlayComboSound(combo);
    EXPECT_EQ(audio->requestedSounds().size(), 8u);
    for (const std::string& s : audio->requestedSounds()) sounds.insert(s);

    const auto* tray = Make<TrayFood>("Tray");
    sounds.insert("Sounds/" + tray->NameSound);
    const auto* pan = Make<ManageSoundPan>("Pan");
    for (const std::string* name : {&pan->_nameSoundBegin, &pan->_nameSoundCook, &pan->_nameSoundEnd}) sounds.insert("Sounds/" + *name);

    for (const char* folder : {"prefabs", "scenes"})
        for (const auto& entry : fs::recursive_directory_iterator(Source / "assets" / folder))
            if (entry.path().extension() == ".json")
                TemplateSounds(nlohmann::json::parse(ReadFile(entry.path()), nullptr, false), sounds);
    EXPECT_GT(sounds.size(), fromCode) << "composed and template sounds add to the code's";

    std::string missing;
    for (const std::string& s : sounds)
        if (!fs::is_regular_file(BuiltAudio / (s + ".wav"))) missing += s + "\n";
    EXPECT_EQ(missing, "") << "sounds without a file under " << BuiltAudio << "; add them to tools/sounds/sounds.json";
}

}  // namespace
