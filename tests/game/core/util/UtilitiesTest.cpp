/*
 * Checks small helpers that share little but their fixture: digests and the cache paths built on
 * them, colours, weighted draws, text filtering, file storage, level and reward lookups, scene
 * objects, JSON arrays and the error log switch. Pure functions are run through tables of cases,
 * the others against a small object tree or files in the data folder. Where a helper refuses its
 * input, the test looks at the fallback value and often at the log line too. The random generator
 * and LogGame::isLog are shared state, which the tests that use them set themselves.
 */
#include <string>

#include "core/util/GameUtils.h"
#include "core/util/JsonHelper.h"
#include "core/util/LogGame.h"
#include "core/util/Md5Utils.h"
#include "core/util/MyUtils.h"
#include "core/util/UIUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "support/EngineTest.h"

namespace {

class Utilities : public testsupport::EngineTest {};

TEST_F(Utilities, Md5OfKnownTexts) {
    struct Case {
        const char* text;
        const char* digest;
    };
    // The digest is taken over bytes, so é counts as its two UTF-8 bytes. The 80-digit text is
    // longer than MD5's 64-byte block and needs more than one round of the block function; the
    // empty text is padding alone.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},  // é as UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Md5Utils::CreateMD5Hash(c.text), c.digest) << c.text;
        EXPECT_EQ(MyUtils::Md5Sum(c.text), c.digest);
    }
    // In the cache folder, never in the data folder, whose saved progress a cache must not share.
    EXPECT_EQ(MyUtils::GetCachedImagePath("http://a/b.png"),
              engine::Application::cachePath() + "/pictures/" + Md5Utils::CreateMD5Hash("http://a/b.png"));
    // rfind with position 0 can match only at the very start, so a result other than 0 means the
    // path does not begin with the data folder.
    EXPECT_NE(MyUtils::GetCachedImagePath("http://a/b.png").rfind(engine::Application::persistentDataPath(), 0), 0u);
}

TEST_F(Utilities, HexColours) {
    engine::Color c = UIUtils::HexToColor("B86D37");
    // Digits are read in pairs and divided by 255: B8 is 11 * 16 + 8 = 184, 6D is 109 and 37 is
    // 55. Alpha is 1, and the seventh and eighth digits are ignored below instead of setting it.
    EXPECT_FLOAT_EQ(c.r, 184 / 255.f);
    EXPECT_FLOAT_EQ(c.g, 109 / 255.f);
    EXPECT_FLOAT_EQ(c.b, 55 / 255.f);
    EXPECT_FLOAT_EQ(c.a, 1.f);
    EXPECT_EQ(UIUtils::HexToColor("7f1c00"), UIUtils::HexToColor("7F1C00"));
    EXPECT_EQ(UIUtils::HexToColor("7F1C00AA"), UIUtils::HexToColor("7F1C00"));
    // Text that is too short or holds a non-hex digit gives white and a log line, so a caller gets
    // a usable colour in either case.
    EXPECT_EQ(UIUtils::HexToColor("7F1C"), engine::Color::White());
    EXPECT_EQ(UIUtils::HexToColor("GG0000"), engine::Color::White());
    EXPECT_TRUE(Logged("is not a six-digit hex colour"));
}

// Weights 30/70 and 10/20 against every possible draw, through a seeded generator.
TEST_F(Utilities, WeightedDrawFollowsTheRunningSum) {
    GameRewards rewards;
    auto first = std::make_shared<GameRewardItem>();
    auto second = std::make_shared<GameRewardItem>();
    rewards.config = {first, second};
    struct Case {
        int w1, w2;
    };
    for (Case weights : {Case{30, 70}, Case{10, 20}}) {
        // rewards.config holds the same shared pointers, so changing the weight here changes what
        // RandomByWeight sees.
        first->weight = weights.w1;
        second->weight = weights.w2;
        for (uint64_t seed = 0; seed < 300; ++seed) {
            engine::Random::Seed(seed);
            const int draw = engine::Random::Range(0, 100);
            // Seeding again with the same value lets RandomByWeight repeat the draw just taken,
            // which is how the test knows the expected item. This holds only while the first draw
            // in RandomByWeight is also Range(0, 100).
            engine::Random::Seed(seed);
            GameRewards picked = GameUtils::RandomByWeight(&rewards);
            // Weights are parts of 100, not of their own sum. With 10 and 20, a draw of 9 picks
            // the first item, 10 to 29 the second, and 30 or more picks nothing.
            if (draw < weights.w1) {
                // ASSERT leaves the test here on a wrong size, before the next line indexes a
                // vector that may be empty.
                ASSERT_EQ(picked.config.size(), 1u);
                EXPECT_EQ(picked.config[0], first);  // the very item, not a copy
            } else if (draw < weights.w1 + weights.w2) {
                ASSERT_EQ(picked.config.size(), 1u);
                EXPECT_EQ(picked.config[0], second);
            } else {
                EXPECT_TRUE(picked.config.empty()) << draw;
            }
        }
    }
    EXPECT_TRUE(GameUtils::RandomByWeight(nullptr).config.empty());
}

TEST_F(Utilities, EmojiRemoval) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A removed character takes nothing round it along, so the spaces on both sides of the first
    // emoji stay and end up side by side.
    const Case cases[] = {
        {"Anna's phone \xF0\x9F\x98\x80 2", "Anna's phone  2"},          // U+1F600 outside the basic plane
        {"1\xE2\x83\xA3 Max", "1 Max"},                                    // keycap sequence 1 + U+20E3
        {"Sun\xE2\x98\x80\xEF\xB8\x8F", "Sun\xEF\xB8\x8F"},                // U+2600 (So) goes, selector stays
        {"Tab\there\x01", "Tabhere"},                                      // controls
        {"caf\xC3\xA9 \xE4\xB8\xAD", "caf\xC3\xA9 \xE4\xB8\xAD"},          // letters of any script stay
        {"\xC2\xA9 2026", " 2026"},                                        // copyright sign is So
        {"bad\xFF", "bad"},                                                // ill-formed bytes dropped
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtils::RemoveEmoji(c.in), c.out) << c.in;
    // Letters beyond ASCII, digits and spaces pass; an underscore or an emoji makes the text
    // special.
    EXPECT_FALSE(GameUtils::HasSpecialChars("Anna 42 caf\xC3\xA9"));
    EXPECT_TRUE(GameUtils::HasSpecialChars("Anna_42"));
    EXPECT_TRUE(GameUtils::HasSpecialChars("hi \xF0\x9F\x98\x80"));
}

TEST_F(Utilities, TextFilesInTheDataFolder) {
    EXPECT_EQ(MyUtils::GetWriteableDirectory(), engine::Application::persistentDataPath() + "/Data/");
    // A missing file gives an empty optional, which a caller can tell from a file that exists but
    // holds no text.
    EXPECT_FALSE(MyUtils::ReadStringFromFile("never.txt").has_value());
    EXPECT_FALSE(MyUtils::IsFileExist("notes.txt"));
    const std::string data = "line one\nzwei \xC3\xBC";
    ASSERT_TRUE(MyUtils::SaveStringToFile(data, "notes.txt"));
    EXPECT_EQ(MyUtils::ReadStringFromFile("notes.txt"), data);
    // The second text is shorter than the first, so a save that wrote over the old bytes without
    // cutting the file would leave the old tail behind.
    ASSERT_TRUE(MyUtils::SaveStringToFile("short", "notes.txt"));
    EXPECT_EQ(MyUtils::ReadStringFromFile("notes.txt"), "short");
    EXPECT_TRUE(MyUtils::IsFileExist("notes.txt"));
    EXPECT_TRUE(Logged("Save string to file: " + MyUtils::GetFilePath("notes.txt"), engine::LogLevel::Info));
}

TEST_F(Utilities, LevelTablesAndRewardLookup) {
    EXPECT_TRUE(GameUtils::IsLevelTimer(44));
    EXPECT_FALSE(GameUtils::IsLevelTimer(45));
    EXPECT_TRUE(GameUtils::IsLevelCoin(16));
    EXPECT_FALSE(GameUtils::IsLevelCoin(10));
    EXPECT_TRUE(GameUtils::IsHardLevel(20));
    EXPECT_FALSE(GameUtils::IsLevelLike(0));
    auto gems = std::make_shared<GameRewardItem>();
    gems->type = 15;
    auto coins = std::make_shared<GameRewardItem>();
    coins->type = 14;
    auto moreGems = std::make_shared<GameRewardItem>();
    moreGems->type = 15;
    // The first match in list order wins, and it is the stored pointer itself: gems, not moreGems.
    // Without a match the result is null, so a caller must test it before use.
    EXPECT_EQ(GameUtils::FindGameRewardItem({coins, gems, moreGems}, 15), gems);
    EXPECT_EQ(GameUtils::FindGameRewardItem({coins}, 15), nullptr);
}

TEST_F(Utilities, ClearingTreesAndResettingTransforms) {
    engine::GameObject* root = Object("Root");
    engine::GameObject* a = Object("A", root);
    engine::GameObject* hidden = Object("Hidden", root);
    hidden->SetActive(false);
    Object("Deep", a);
    a->transform()->SetLocalScale({2, 2, 2});
    UIUtils::Reset(a->transform());
    EXPECT_EQ(a->transform()->localScale(), (engine::Vec3{1, 1, 1}));
    UIUtils::Reset(nullptr);
    EXPECT_TRUE(Logged("UIUtils::Reset: no object to reset", engine::LogLevel::Warning));

    // Children are marked for removal now and leave the list when the frame ends, so code that
    // runs in the same frame still finds them.
    MyUtils::RemoveAllChildrenObject(root->transform());
    EXPECT_EQ(root->children().size(), 2u);  // at the end of the frame
    Frame();
    ASSERT_EQ(root->children().size(), 1u);
    // Inactive children are passed over: A is gone, while Hidden survives the call.
    EXPECT_EQ(root->children()[0]->name(), "Hidden");
}

TEST_F(Utilities, ArrayWrapperRoundTrip) {
    std::string text = JsonHelper::ToJson(std::vector<int>{1, 2, 3});
    // The array is wrapped in an object under "Items". Reading expects that wrapper, so a bare
    // array gives an empty vector and a log line even though its elements would fit.
    EXPECT_EQ(text, R"({"Items":[1,2,3]})");
    EXPECT_EQ(JsonHelper::FromJson<int>(text), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(JsonHelper::FromJson<int>("[1,2]").empty());
    EXPECT_TRUE(Logged("no Items array"));
}

TEST_F(Utilities, SwitchableErrorLog) {
    LogGame::LogErrorDebug("visible");
    EXPECT_TRUE(Logged("visible"));
    LogGame::isLog = false;
    LogGame::LogErrorDebug("hidden");
    EXPECT_FALSE(Logged("hidden"));
    // The switch is static; left off, it would silence LogErrorDebug for tests that run later in
    // the same process. The EXPECT above does not end the test on failure, so this line is still
    // reached.
    LogGame::isLog = true;
}

}  // namespace
