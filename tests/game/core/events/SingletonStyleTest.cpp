// Every single-instance class of the game goes through the scene mixin: no header keeps a static
// handle or pointer to its own class beside it, and no source file a handle at file scope, so
// "which copy wins" has one rule to read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Static fields of `text` that hold a handle to, or a pointer to, a class that `text` declares.
// A `const engine::Handle<T>& Name = current_;` alias is the mixin's own instance, not one more.
std::vector<std::string> SelfInstanceFields(const std::string& text) {
    static const std::regex classDecl(R"((?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::[^;{]*)?\{)");
    static const std::regex handleField(R"(static\s+(?:inline\s+)?(?:engine::)?Handle<(\w+)>\s+(\w+)\s*(?:;|=|\{))");
    static const std::regex pointerField(R"(static\s+(?:inline\s+)?(\w+)\s*\*\s*(\w+)\s*(?:;|=\s*nullptr))");
    std::set<std::string> declared;
    for (std::sregex_iterator it(text.begin(), text.end(), classDecl), end; it != end; ++it) declared.insert((*it)[1]);
    std::vector<std::string> found;
    for (const std::regex* field : {&handleField, &pointerField})
        for (std::sregex_iterator it(text.begin(), text.end(), *field), end; it != end; ++it)
            if (declared.count((*it)[1])) found.push_back((*it)[1].str() + "::" + (*it)[2].str());
    return found;
}

// Handles at file scope of a source file that defines members of the class they hold.
std::vector<std::string> FileScopeInstances(const std::string& text) {
    static const std::regex fileHandle(R"(^(?:static\s+)?engine::Handle<(\w+)>\s+(\w+)\s*;)");
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, fileHandle) && text.find(m[1].str() + "::") != std::string::npos)
            found.push_back(m[1].str() + " " + m[2].str());
    }
    return found;
}

TEST(SingletonStyle, FinderFlagsEachHandRolledStyleAndPassesTheMixinAlias) {
    struct Case {
        const char* header;
        size_t flagged;
    };
    const Case cases[] = {
        {"class Mail : public PopupBase {\npublic:\n    static inline engine::Handle<Mail> instance;\n};", 1},
        {"class Help : public PopupBase {\n    static engine::Handle<Help> Instance;\n};", 1},
        {"class Pass : public PopupBase {\npublic:\n    static inline Pass* Instance = nullptr;\n};", 1},
        {"class Ad : public engine::Behaviour {\n    static inline engine::Handle<Ad> current_;\n};", 1},
        {"class Mail : public SceneSingleton<Mail, PopupBase> {\npublic:\n"
         "    static inline const engine::Handle<Mail>& instance = current_;\n};",
         0},
        {"class Box : public SceneSingleton<Box> {\npublic:\n    static Box* Instance() { return Current(); }\n"
         "    static engine::Handle<Box> Find(int id);\n};",
         0},
        // A handle to another class is a reference like any other field.
        {"class Row : public engine::Behaviour {\n    static inline engine::Handle<Popup> owner;\n};", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SelfInstanceFields(c.header).size(), c.flagged) << c.header;
}

TEST(SingletonStyle, FinderFlagsAFileScopeHandleToTheFilesOwnClass) {
    struct Case {
        const char* source;
        size_t flagged;
    };
    const Case cases[] = {
        {"namespace {\n\nengine::Handle<Pack> current;\n\n}\nPack* Pack::instance() { return current.get(); }\n", 1},
        {"static engine::Handle<Pack> current;\nvoid Pack::OnEnable() {}\n", 1},
        // A bot's memo of a screen it does not define, and a local inside a function body.
        {"engine::Handle<Wheel> spun;\nvoid Bot::Step() {}\n", 0},
        {"void Pack::Show() {\n    static engine::Handle<Pack> seen;\n}\n", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FileScopeInstances(c.source).size(), c.flagged) << c.source;
}

TEST(SingletonStyle, NoGameFileKeepsAStaticInstanceOfItsOwnClass) {
    const std::filesystem::path game = std::filesystem::path(GRILLMOOR_SOURCE_ASSETS).parent_path() / "game";
    ASSERT_TRUE(std::filesystem::is_directory(game)) << game;
    size_t headers = 0;
    std::vector<std::string> offenders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        const bool header = entry.path().extension() == ".h";
        if (!header && entry.path().extension() != ".cpp") continue;
        headers += header;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        for (const std::string& field : header ? SelfInstanceFields(text.str()) : FileScopeInstances(text.str()))
            offenders.push_back(std::filesystem::relative(entry.path(), game).string() + ": " + field);
    }
    EXPECT_GT(headers, 100u);
    EXPECT_TRUE(offenders.empty()) << "use SceneSingleton<T> (core/events/SceneSingleton.h) instead of:\n"
                                   << [&] {
                                          std::string all;
                                          for (const auto& o : offenders) all += "  " + o + "\n";
                                          return all;
                                      }();
}

}  // namespace
