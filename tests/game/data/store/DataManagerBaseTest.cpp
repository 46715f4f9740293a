#include <nlohmann/json.hpp>

#include "data/store/DataManagerBase.h"
#include "data/store/DataUtils.h"
#include "engine/platform/Prefs.h"
#include "StoreFixture.h"

using nlohmann::json;

class DataManagerBaseTest : public StoreTest {};

TEST_F(DataManagerBaseTest, ReadWithDefaultStoresAndRecordsTheDefault) {
    DataManagerBase store("cr");
    EXPECT_EQ(store.GetInt("x", 5), 5);
    EXPECT_EQ(Entry("cr_i"), json({ { "x", 5 } }));
    EXPECT_EQ(Pending(), json::parse(R"({"cr_i":{"ch":{"x":5}}})"));
    EXPECT_EQ(store.GetInt("x", 9), 5);

    EXPECT_EQ(store.GetString("name", "KM"), "KM");
    EXPECT_EQ(Entry("cr_s"), json({ { "name", "KM" } }));
    EXPECT_EQ(Pending()["cr_s"], json::parse(R"({"ch":{"name":"KM"}})"));
}

TEST_F(DataManagerBaseTest, PlainReadWritesNothing) {
    DataManagerBase store("cr");
    EXPECT_EQ(store.GetInt("x"), 0);
    EXPECT_EQ(store.GetFloat("f"), 0.f);
    EXPECT_EQ(store.GetString("s"), "");
    EXPECT_FALSE(engine::Prefs::HasKey("cr_i"));
    EXPECT_FALSE(engine::Prefs::HasKey("cr_s"));
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
}

// Decimals are written in their shortest round-trip form, whole values with ".0".
TEST_F(DataManagerBaseTest, DecimalsKeepTheirShortestText) {
    struct Case { float value; const char* text; };
    const Case cases[] = { { 3.f, "3.0" }, { 0.1f, "0.1" }, { -2.5f, "-2.5" }, { 16777216.f, "16777216.0" } };
    for (const Case& c : cases) {
        DataManagerBase store("t");
        store.SetFloat("v", c.value);
        EXPECT_EQ(engine::Prefs::GetString("t_f"), std::string("{\"v\":") + c.text + "}") << c.text;
        // The pending change carries the same text, and both read back to the same float.
        EXPECT_NE(DataSyncUtils::ToJsonLite().find(std::string("\\\"v\\\":") + c.text), std::string::npos) << c.text;
        DataManagerBase reread("t");
        EXPECT_EQ(reread.GetFloat("v"), c.value);
    }
}

TEST_F(DataManagerBaseTest, UnreadableEntryReadsEmptyAndIsOverwrittenByTheNextSet) {
    const char* bad[] = { "abc", "[1,2]", "{\"a\":\"text\"}", "{\"a\":1.5}", "{\"a\":99999999999}" };
    for (const char* text : bad) {
        engine::Log::ClearCaptured();
        engine::Prefs::SetString("u_i", text);
        DataManagerBase store("u");
        EXPECT_FALSE(store.HasKey("a")) << text;
        EXPECT_TRUE(Logged("u_i")) << text;
        store.SetInt("a", 1);
        EXPECT_EQ(engine::Prefs::GetString("u_i"), "{\"a\":1}") << text;
    }
}

TEST_F(DataManagerBaseTest, EmptyOrNullEntryIsAnEmptyMapWithoutError) {
    engine::Prefs::SetString("e_i", "");
    engine::Prefs::SetString("e_s", "null");
    DataManagerBase store("e");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(Logged("e_"));
}

TEST_F(DataManagerBaseTest, DeleteRemovesTheKeyFromEveryMapAndRecordsEachKind) {
    DataManagerBase store("p");
    store.SetInt("k", 1);
    store.SetString("k", "v");
    store.SetInt("other", 2);
    DataSyncUtils::ClearSyncDatas();

    store.Delete("k");
    EXPECT_EQ(Entry("p_i"), json({ { "other", 2 } }));
    EXPECT_EQ(Entry("p_s"), json::object());
    EXPECT_EQ(Pending(), json::parse(R"({"p_i":{"del":["k"]},"p_s":{"del":["k"]}})"));

    DataSyncUtils::ClearSyncDatas();
    store.Delete("absent");
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
}

TEST_F(DataManagerBaseTest, DeleteAllEmptiesTheEntriesWithoutRecording) {
    DataManagerBase store("d");
    store.SetInt("a", 1);
    store.SetFloat("b", 2.f);
    store.SetString("c", "x");
    DataSyncUtils::ClearSyncDatas();

    store.DeleteAll();
    for (const char* key : { "d_i", "d_f", "d_s" }) {
        EXPECT_TRUE(engine::Prefs::HasKey(key)) << key;
        EXPECT_EQ(engine::Prefs::GetString(key), "") << key;
    }
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("c"));
}

TEST_F(DataManagerBaseTest, LoadAllDatasReplacesMemoryOnly) {
    DataManagerBase store("m");
    store.SetInt("a", 1);
    store.LoadAllDatas("{}", "{}", "{}");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(engine::Prefs::GetString("m_i"), "{\"a\":1}");
    store.LoadAllDatas();  // no texts: reread the entries
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST_F(DataManagerBaseTest, StoreWithoutPrefixUsesBareSuffixes) {
    DataManagerBase store;
    store.SetInt("a", 1);
    store.SetString("b", "x");
    EXPECT_EQ(engine::Prefs::GetString("_i"), "{\"a\":1}");
    EXPECT_EQ(engine::Prefs::GetString("_s"), "{\"b\":\"x\"}");
}

// A text that cannot be written as JSON leaves the entry as it was, with one error.
TEST_F(DataManagerBaseTest, UnwritableTextKeepsThePreviousEntry) {
    DataManagerBase store("w");
    store.SetString("a", "ok");
    store.SetString("b", std::string("\xff\xfe", 2));
    EXPECT_EQ(engine::Prefs::GetString("w_s"), "{\"a\":\"ok\"}");
    EXPECT_TRUE(Logged("w_s"));
    EXPECT_EQ(store.StringValuesToJson(), "");
    EXPECT_EQ(Pending(), json::parse(R"({"w_s":{"ch":{"a":"ok"}}})"));
}

// Plain preference flags of features are not tracked for sync.
TEST_F(DataManagerBaseTest, PlainPreferenceFlagsAreNotRecorded) {
    DataUtils::SetInt("OpenOffer", 1);
    DataUtils::SetString("VipUser", "yes");
    EXPECT_EQ(DataUtils::GetInt("OpenOffer"), 1);
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    DataUtils::DeleteKey("OpenOffer");
    EXPECT_FALSE(DataUtils::HasKey("OpenOffer"));
}
