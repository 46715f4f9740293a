/*
 * Checks which copy of a database table is read and how its JSON becomes typed rows. LoadFileJson
 * gives the text and LoadTable the parsed value, both by the same choice between the downloaded
 * and the built-in copy; the row readers then fill structs from it. Bad data does not stop a load:
 * the field keeps its default or the entry is skipped, and a log line names the table.
 */
#include "DatabaseFixture.h"
#include "data/database/RowReader.h"

// Where a table is read from, one row per state of the downloaded database.
struct SourceCase {
    const char* name;
    bool folder;
    bool versionKey;
    const char* downloaded;  // null: the folder lacks the table
    int expected;            // the "v" the table read must carry
    bool logsBadDownload;
};

class DatabaseSource : public DatabaseTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(DatabaseSource, PicksTheUsableCopy) {
    const SourceCase& c = GetParam();
    // The built-in copy carries 1 and the downloaded one 2, so "v" tells which was read.
    BuiltIn("Prices", {{"v", 1}});
    if (c.folder) engine::Files::CreateDirectories(ConnectDB::DownloadedDatabaseFolder());
    // The key includes the application version, so a key stored under a different version does not
    // make the download count.
    if (c.versionKey) engine::Prefs::SetString("VersionDB" + engine::Application::version(), "3");
    if (c.downloaded) Downloaded("Prices", c.downloaded);

    // With exceptions off, broken text gives a discarded value, which the next line turns into a
    // test failure before it is read.
    const nlohmann::json fromText = nlohmann::json::parse(ConnectDB::LoadFileJson("Prices"), nullptr, false);
    ASSERT_FALSE(fromText.is_discarded());
    EXPECT_EQ(fromText.value("v", 0), c.expected);
    EXPECT_EQ(ConnectDB::LoadTable("Prices").value("v", 0), c.expected);
    EXPECT_EQ(Logged("Database table Prices in the downloaded database is not valid JSON"), c.logsBadDownload);
}

// The first two cases show that the folder and the version key are both needed, as either alone
// reads the built-in copy. The last two show the fallback for a single table: an absent one is
// passed over without the JSON error line, a broken one logs it.
INSTANTIATE_TEST_SUITE_P(
    Rule, DatabaseSource,
    ::testing::Values(SourceCase{"NoFolder", false, true, nullptr, 1, false},
                      SourceCase{"FolderWithoutVersionKey", true, false, R"({"v":2})", 1, false},
                      SourceCase{"Usable", true, true, R"({"v":2})", 2, false},
                      SourceCase{"TableMissingFromFolder", true, true, nullptr, 1, false},
                      SourceCase{"BrokenDownload", true, true, R"({"v":2,)", 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatabaseTest, TableMissingEverywhereReadsEmptyWithOneLogLine) {
    EXPECT_EQ(ConnectDB::LoadFileJson("Nowhere"), "");
    EXPECT_TRUE(ConnectDB::LoadTable("Nowhere").is_null());
    EXPECT_TRUE(Logged("Database table Nowhere is missing from the built-in database"));
    // A missing table is null, and the row reader takes null as no rows, so a caller can pass the
    // result on unchecked.
    EXPECT_TRUE(ReadKeyedRows<TableControlKey>(ConnectDB::LoadTable("Nowhere"), "Nowhere").empty());
}

TEST_F(DatabaseTest, GameConfigKeepsDefaultsForMissingAndMistypedFields) {
    // Covers a good field, a mistyped one and one the struct lacks. MAX_ADS_WIN_PER_DAY is absent
    // and keeps its 5; "seven" is refused, so that field keeps its default too.
    BuiltIn("Game_config", {{"IAP_New", 1}, {"SaveMePackRewardSkipAmount", "seven"}, {"Unknown", 3}});
    ConnectDB::LoadGameConfig();
    EXPECT_EQ(ConnectDB::tableGameConfig.IAP_New, 1);
    EXPECT_EQ(ConnectDB::tableGameConfig.MAX_ADS_WIN_PER_DAY, 5);
    EXPECT_EQ(ConnectDB::tableGameConfig.TypeDatabase, "Default");
    EXPECT_EQ(ConnectDB::tableGameConfig.SaveMePackRewardSkipAmount, 5);
    EXPECT_TRUE(Logged("Database table Game_config: field SaveMePackRewardSkipAmount is not a 32-bit integer", engine::LogLevel::Warning));
}

TEST_F(DatabaseTest, RowReaderRejectsValuesThatDoNotFitTheField) {
    // 3000000000 is above the int limit of 2147483647 and 2.5 is not whole. Fields are judged one
    // by one, so Card is still read from the same row.
    const nlohmann::json row = {{"Level", 3000000000LL}, {"Key", 2.5}, {"Card", 3}};
    const TableControlKey read = ReadRowObject<TableControlKey>(row, "ControlKey_1");
    EXPECT_EQ(read.Level, 0);
    EXPECT_EQ(read.Key, 0);
    EXPECT_EQ(read.Card, 3);
    EXPECT_EQ(RowReader::ParseIntList("1,3,5"), (std::vector<int>{1, 3, 5}));
    // A bad entry is dropped, not replaced, so later ones move up: 6 goes from index 2 to index 1.
    // Lists that pair by position would shift against each other.
    EXPECT_EQ(RowReader::ParseIntList("4,x,6", "Shop", "IDBoost"), (std::vector<int>{4, 6}));
    EXPECT_TRUE(Logged("Database table Shop: field IDBoost holds \"x\"", engine::LogLevel::Warning));
}

TEST_F(DatabaseTest, KeyedTablesSkipKeysThatAreNotIntegers) {
    // The bad key costs just its own row; the row under "1" is kept and found by the integer 1.
    const nlohmann::json table = {{"1", {{"Level", 1}, {"Key", 2}}}, {"one", {{"Level", 9}}}};
    const auto rows = ReadKeyedRows<TableControlKey>(table, "ControlKey_1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.at(1).Key, 2);
    EXPECT_TRUE(Logged("key \"one\" is not an integer", engine::LogLevel::Warning));
}
