#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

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

// Flips bytes in the data of the entry whose local header is the `nth` (from 0).
std::string DamageEntry(std::string z, int nth, size_t nameLength) {
    size_t at = 0;
    for (int i = 0; i <= nth; ++i) at = z.find("PK\x03\x04", i ? at + 4 : 0);
    for (size_t i = at + 30 + nameLength; i < at + 30 + nameLength + 8 && i < z.size(); ++i) z[i] = static_cast<char>(z[i] ^ 0x5A);
    return z;
}

// Anything left beside the target once an extraction ended: staging folders must not stay.
std::vector<std::string> Beside(const fs::path& target) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(target.parent_path(), ec))
        if (e.path() != target) names.push_back(e.path().filename().string());
    return names;
}

// An archive that fails part-way leaves the old copy whole, not half replaced by its first entries.
TEST_F(ZipTest, FailedArchiveLeavesTheOldCopyIntact) {
    fs::create_directories(target());
    std::ofstream(target() / "Food.json") << "old food";
    std::ofstream(target() / "Level.json") << "old level";
    const std::string payload(4000, 'y');
    auto zip = Zip::OpenMemory(DamageEntry(MakeZip({{"Food.json", "new food"}, {"Level.json", payload}, {"New.json", "{}"}}), 1, 10),
                               "half.zip");
    ASSERT_NE(zip, nullptr);

    EXPECT_FALSE(zip->ExtractTo(target().string()));
    EXPECT_TRUE(Logged("half.zip"));
    EXPECT_EQ(ReadFile(target() / "Food.json"), "old food");
    EXPECT_EQ(ReadFile(target() / "Level.json"), "old level");
    EXPECT_FALSE(fs::exists(target() / "New.json"));
    EXPECT_TRUE(Beside(target()).empty());
}

TEST_F(ZipTest, GoodArchiveReplacesItsEntriesAndKeepsTheRestOfTheFolder) {
    fs::create_directories(target() / "keep");
    std::ofstream(target() / "Food.json") << "old food";
    std::ofstream(target() / "keep" / "mine.txt") << "mine";
    auto zip = Zip::OpenMemory(MakeZip({{"Food.json", "first"}, {"sub/Level.json", "level"}, {"Food.json", "second"}}), "good.zip");
    ASSERT_NE(zip, nullptr);

    ASSERT_TRUE(zip->ExtractTo(target().string()));
    EXPECT_EQ(ReadFile(target() / "Food.json"), "second");
    EXPECT_EQ(ReadFile(target() / "sub/Level.json"), "level");
    EXPECT_EQ(ReadFile(target() / "keep" / "mine.txt"), "mine");
    EXPECT_TRUE(Beside(target()).empty());
}

// Small archives that unpack to a great deal are refused before anything is written.
struct LimitCase {
    const char* label;
    std::vector<std::uint64_t> sizes;  // of the entries, all zeros, so they compress to almost nothing
};
class ZipLimit : public ZipTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ZipLimit, ArchivePastTheLimitsIsRefused) {
    const Zip::Limits limits{/*entryBytes*/ 1000, /*totalBytes*/ 2500};
    std::vector<testsupport::ZipFile> files;
    for (size_t i = 0; i < GetParam().sizes.size(); ++i)
        files.push_back({"e" + std::to_string(i), std::string(GetParam().sizes[i], '\0')});
    auto zip = Zip::OpenMemory(MakeZip(files), "bomb.zip", limits);
    ASSERT_NE(zip, nullptr);

    EXPECT_FALSE(zip->ExtractTo(target().string()));
    EXPECT_TRUE(Logged("bomb.zip"));
    EXPECT_FALSE(fs::exists(target() / "e0"));
    EXPECT_TRUE(Beside(target()).empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZipLimit,
                         ::testing::Values(LimitCase{"OneEntryTooLarge", {200, 1001}},
                                           LimitCase{"TogetherTooLarge", {900, 900, 900}}),
                         [](const auto& info) { return std::string(info.param.label); });

// Reading one entry over and over counts each time, so the total bounds what the archive can produce.
TEST_F(ZipTest, RepeatedReadsStopAtTheTotalLimit) {
    auto zip = Zip::OpenMemory(MakeZip({{"big", std::string(1000, '\0')}}), "repeat.zip", Zip::Limits{1000, 2500});
    ASSERT_NE(zip, nullptr);
    std::string data;
    EXPECT_TRUE(zip->Read("big", data));
    EXPECT_TRUE(zip->Read("big", data));
    EXPECT_EQ(data.size(), 1000u);
    EXPECT_FALSE(zip->Read("big", data));
    EXPECT_TRUE(data.empty());
    EXPECT_TRUE(Logged("past 2500 unpacked bytes"));
    EXPECT_EQ(zip->unpackedBytes(), 2000u);
}

TEST_F(ZipTest, DefaultLimitsAllowTheUsualArchive) {
    auto zip = Zip::OpenMemory(MakeZip({{"a", std::string(3 << 20, 'a')}, {"b", std::string(3 << 20, 'b')}}), "usual.zip");
    ASSERT_NE(zip, nullptr);
    EXPECT_TRUE(zip->ExtractTo(target().string()));
    EXPECT_EQ(fs::file_size(target() / "b"), 3u << 20);
}

TEST_F(ZipTest, MissingFileIsRefusedWithALogLine) {
    EXPECT_EQ(Zip::OpenFile(dataDir + "/nothing.zip"), nullptr);
    EXPECT_TRUE(Logged("nothing.zip"));
}

}  // namespace
