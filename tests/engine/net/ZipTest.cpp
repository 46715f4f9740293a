#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/net/Zip.h"
#include "support/EngineTest.h"
#include "support/ZipFixture.h"

using namespace engine;
using testsupport::MakeZip;
using testsupport::ZipFile;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ZipTest : public testsupport::EngineTest {
protected:
    // The extraction target, with a sibling folder that nothing may ever reach.
    fs::path target() const { return fs::path(dataDir) / "box" / "unpack"; }
    fs::path outside() const { return fs::path(dataDir) / "box"; }
};

TEST_F(ZipTest, ExtractsNestedFilesAndNormalisesPathsThatStayInside) {
    auto zip = Zip::OpenMemory(MakeZip({{"Database/Food.json", "[1]"}, {"a/../Level.json", "{}"}, {"dir/", ""}}), "db.zip");
    ASSERT_NE(zip, nullptr);
    ASSERT_EQ(zip->Entries().size(), 3u);
    EXPECT_TRUE(zip->Entries()[2].isDirectory);

    ASSERT_TRUE(zip->ExtractTo(target().string()));
    EXPECT_EQ(ReadFile(target() / "Database/Food.json"), "[1]");
    EXPECT_EQ(ReadFile(target() / "Level.json"), "{}");
    EXPECT_TRUE(fs::is_directory(target() / "dir"));

    std::string text;
    ASSERT_TRUE(zip->Read("Database/Food.json", text));
    EXPECT_EQ(text, "[1]");
    EXPECT_FALSE(zip->Read("Database/Missing.json", text));
    EXPECT_TRUE(Logged("no entry 'Database/Missing.json'"));
}

// An archive with one entry that would leave the folder is refused whole: not even its good entries land.
struct EscapeCase {
    const char* label;
    std::string name;  // "@" stands for the test's own folder, to build an absolute name
    bool symlink;
};
class ZipEscape : public ZipTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(ZipEscape, RefusesTheArchiveAndWritesNothing) {
    std::string name = GetParam().name;
    if (auto at = name.find('@'); at != std::string::npos) name.replace(at, 1, outside().string());
    auto zip = Zip::OpenMemory(MakeZip({{"good.txt", "fine"}, {name, GetParam().symlink ? outside().string() : "evil", GetParam().symlink}}),
                               "hostile.zip");
    ASSERT_NE(zip, nullptr);
    fs::create_directories(outside());

    EXPECT_FALSE(zip->ExtractTo(target().string()));
    EXPECT_TRUE(Logged("would leave"));
    EXPECT_FALSE(fs::exists(outside() / "evil.txt"));
    EXPECT_FALSE(fs::exists(fs::path(dataDir) / "evil.txt"));
    EXPECT_FALSE(fs::exists(target() / "good.txt"));
    EXPECT_FALSE(fs::is_symlink(target() / "link"));
}

INSTANTIATE_TEST_SUITE_P(Entries, ZipEscape,
                         ::testing::Values(EscapeCase{"Parent", "../evil.txt", false},
                                           EscapeCase{"ParentAfterNormalising", "a/../../evil.txt", false},
                                           EscapeCase{"TwoUp", "x/../../../evil.txt", false},
                                           EscapeCase{"Absolute", "@/evil.txt", false},
                                           EscapeCase{"Symlink", "link", true}),
                         [](const auto& info) { return std::string(info.param.label); });

// A link already inside the folder (left by an earlier archive or a person) must not carry a write out.
TEST_F(ZipTest, DoesNotWriteThroughALinkAlreadyInTheFolder) {
    fs::create_directories(target());
    fs::create_directories(outside() / "elsewhere");
    fs::create_directory_symlink(outside() / "elsewhere", target() / "sub");
    for (const char* name : {"sub/evil.txt", "sub/deeper/evil.txt", "sub/deeper/"}) {
        SCOPED_TRACE(name);
        engine::Log::ClearCaptured();
        auto zip = Zip::OpenMemory(MakeZip({{name, "evil"}}), "later.zip");
        ASSERT_NE(zip, nullptr);

        EXPECT_FALSE(zip->ExtractTo(target().string()));
        EXPECT_FALSE(fs::exists(outside() / "elsewhere" / "evil.txt"));
        EXPECT_FALSE(fs::exists(outside() / "elsewhere" / "deeper"));  // not even a folder
        EXPECT_TRUE(Logged("would leave"));
    }
}

struct CorruptCase {
    const char* label;
    std::string (*damage)(std::string zip);
};
class ZipCorrupt : public ZipTest, public ::testing::WithParamInterface<CorruptCase> {};

// A damaged archive is refused at opening or its damaged entry refuses to read; never a crash or wrong data.
TEST_P(ZipCorrupt, IsRefusedWithALogLine) {
    const std::string payload(4000, 'x');
    std::string bytes = GetParam().damage(MakeZip({{"Database/Food.json", payload}}));
    auto zip = Zip::OpenMemory(bytes, "broken.zip");
    if (zip) {
        std::string text;
        EXPECT_FALSE(zip->Read("Database/Food.json", text));
        EXPECT_TRUE(text.empty());
        EXPECT_FALSE(zip->ExtractTo(target().string()));
        EXPECT_FALSE(fs::exists(target() / "Database/Food.json"));
    }
    EXPECT_TRUE(Logged("broken.zip"));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, ZipCorrupt,
    ::testing::Values(CorruptCase{"NotAZip", [](std::string) { return std::string("this is no archive at all"); }},
                      CorruptCase{"Empty", [](std::string) { return std::string(); }},
                      CorruptCase{"Truncated", [](std::string z) { return z.substr(0, z.size() / 2); }},
                      // The compressed data sits just after the 30-byte local header and its name.
                      CorruptCase{"DataFlipped",
                                  [](std::string z) {
                                      for (size_t i = 30 + 18; i < 30 + 18 + 8 && i < z.size(); ++i) z[i] = static_cast<char>(z[i] ^ 0x5A);
                                      return z;
                                  }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ZipTest, MissingFileIsRefusedWithALogLine) {
    EXPECT_EQ(Zip::OpenFile(dataDir + "/nothing.zip"), nullptr);
    EXPECT_TRUE(Logged("nothing.zip"));
}

}  // namespace
