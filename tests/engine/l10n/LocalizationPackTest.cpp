#include <filesystem>
#include <fstream>

#include "engine/core/PackedFile.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizationPack.h"
#include "engine/platform/Files.h"
#include "engine/platform/SystemInfo.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class L10nPack : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("l10n/English.json", R"({ "Play": "Play", "OnlyEnglish": "Tutorial", "Broken": 5 })");
        WriteAsset("l10n/German.json", R"({ "Play": "Spielen", "Zebra": "Zebra", "Apfel": "Apfel" })");
        SystemInfo::SetLanguageOverride("German");
        SetPackedDataPath(dataDir + "/packed");
        ASSERT_TRUE(WritePackedTerms(dataDir + "/packed/l10n"));
        Localization::Reload();
        Log::ClearCaptured();
    }
    void TearDown() override {
        SetPackedDataPath("");
        SystemInfo::ResetOverrides();
        EngineTest::TearDown();
    }
    // The terms read afresh, as the next start reads them.
    void Restart() {
        Log::ClearCaptured();
        Localization::Reload();
    }
    bool ReadTheJson() const { return Logged("reading the JSON", LogLevel::Info); }
};

TEST_F(L10nPack, PackedTermsTranslateAsTheFilesDo) {
    Restart();
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(Localization::GetTranslation("Play"), "Spielen");
    EXPECT_EQ(Localization::GetTranslation("Apfel"), "Apfel");
    EXPECT_EQ(Localization::GetTranslation("Zebra"), "Zebra");
    EXPECT_TRUE(Localization::HasTerm("Zebra"));
    EXPECT_FALSE(Localization::HasTerm("OnlyEnglish"));
    // English is read only for the term German lacks, from its packed file too.
    EXPECT_EQ(Localization::GetTranslation("OnlyEnglish"), "Tutorial");
    EXPECT_EQ(Localization::GetTranslation("Nowhere"), "Nowhere");
    EXPECT_FALSE(ReadTheJson());
    // The term of another kind the JSON had is still reported when English is read.
    EXPECT_TRUE(Logged("1 terms are not texts", LogLevel::Warning));
}

TEST_F(L10nPack, ChangedFileIsReadAsJsonAndSaysWhy) {
    WriteAsset("l10n/German.json", R"({ "Play": "Los geht's" })");
    Restart();
    EXPECT_EQ(Localization::GetTranslation("Play"), "Los geht's");
    EXPECT_TRUE(Logged("older than German.json", LogLevel::Info));
}

TEST_F(L10nPack, DamagedPackedFileIsReadAsJson) {
    const std::string file = PackedTermsFile("German");
    const auto size = std::filesystem::file_size(file);
    std::filesystem::resize_file(file, size - 3);
    Restart();
    EXPECT_EQ(Localization::GetTranslation("Zebra"), "Zebra");
    EXPECT_TRUE(Logged("cut short", LogLevel::Info));
}

// A language switch reads the new language's packed terms; a switch back to English serves
// English from the terms just read, without a second copy.
TEST_F(L10nPack, SwitchingLanguagesReadsTheirPackedTerms) {
    Restart();
    ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
    EXPECT_EQ(Localization::GetTranslation("Play"), "Play");
    EXPECT_EQ(Localization::GetTranslation("Zebra"), "Zebra");
    EXPECT_TRUE(Logged("Term 'Zebra' is missing in English; the key is shown", LogLevel::Warning));
    ASSERT_TRUE(Localization::SetCurrentLanguage("German"));
    EXPECT_EQ(Localization::GetTranslation("Play"), "Spielen");
    EXPECT_FALSE(ReadTheJson());
}

}  // namespace
