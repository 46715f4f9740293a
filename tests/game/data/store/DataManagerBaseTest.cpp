/*
 * Checks the key-value store beneath the player data. A store keeps separate int, float and string
 * maps, and each is saved as one JSON text in the preferences under its prefix plus _i, _f or _s.
 * Sets and deletes also go into a pending-changes record, with "ch" for changed values and "del"
 * for removed keys. Tests write through one store, then look at the raw entry, the pending record,
 * or a second store built with the same prefix, which has to read everything back from the entry.
 */
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/store/DataManagerBase.h"
#include "data/store/DataUtils.h"
#include "engine/platform/Prefs.h"
#include "StoreFixture.h"

using nlohmann::json;

class DataManagerBaseTest : public StoreTest {};

TEST_F(DataManagerBaseTest, ReadWithDefaultStoresAndRecordsTheDefault) {
    DataManagerBase store("cr");
    // Reading an absent key with a default is also a write: the 5 is saved and recorded for sync,
    // so the later default of 9 has no effect.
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
    // Without a default the read returns zero or an empty text and leaves both the entry and the
    // pending record untouched.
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
    // Widened to double, 0.1f would print as 0.10000000149011612, so the text has to be made from
    // the float itself. 16777216 is 2 to the power 24, where floats stop holding every whole
    // number.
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
    // In turn: not JSON, an array instead of an object, a text value, a decimal, and a whole
    // number above the int limit of 2147483647. One such value makes the whole entry unreadable.
    const char* bad[] = { "abc", "[1,2]", "{\"a\":\"text\"}", "{\"a\":1.5}", "{\"a\":99999999999}" };
    for (const char* text : bad) {
        // Cleared on each pass so that the log line found below belongs to this text and not to an
        // earlier one.
        engine::Log::ClearCaptured();
        engine::Prefs::SetString("u_i", text);
        DataManagerBase store("u");
        EXPECT_FALSE(store.HasKey("a")) << text;
        EXPECT_TRUE(Logged("u_i")) << text;
        store.SetInt("a", 1);
        // Nothing of the bad text survives, because a set writes out the full map, which was
        // empty.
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
    // Drops the changes recorded during set-up, leaving only the deletions to compare.
    DataSyncUtils::ClearSyncDatas();

    store.Delete("k");
    EXPECT_EQ(Entry("p_i"), json({ { "other", 2 } }));
    // The last key is gone, yet the entry remains as an empty object.
    EXPECT_EQ(Entry("p_s"), json::object());
    // The key existed as an int and a string, so both kinds are recorded; there is no record for
    // floats, where it was absent.
    EXPECT_EQ(Pending(), json::parse(R"({"p_i":{"del":["k"]},"p_s":{"del":["k"]}})"));

    DataSyncUtils::ClearSyncDatas();
    // Deleting a key that no map holds records nothing.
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
        // The entries stay in the preferences with an empty text rather than being removed, and an
        // empty text loads as an empty map.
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
    // The three texts replace the maps in memory, while the saved entry keeps a = 1; that is why
    // the reload below can bring it back.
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

// A value with no JSON form is refused at the setter with one error: the old value stays, nothing is
// recorded, and the writes after it still reach the entry.
struct BadValueCase {
    // One refused write: the call that attempts it and the preference entry that must stay
    // unchanged.
    const char* label;
    std::function<void(DataManagerBase&)> write;
    const char* entry;
};
class DataManagerBaseBadValue : public DataManagerBaseTest, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(DataManagerBaseBadValue, IsRefusedAndLaterWritesStillLand) {
    DataManagerBase store("w");
    store.SetInt("n", 1);
    store.SetFloat("d", 0.5f);
    store.SetString("a", "ok");
    // Taken after three good writes, so a refusal that wiped or rewrote the entry would show.
    const std::string before = engine::Prefs::GetString(GetParam().entry);
    engine::Log::ClearCaptured();

    GetParam().write(store);
    EXPECT_EQ(engine::Prefs::GetString(GetParam().entry), before);
    // The error has to name the entry concerned.
    EXPECT_TRUE(Logged(GetParam().entry));
    EXPECT_EQ(store.GetInt("n"), 1);
    EXPECT_EQ(store.GetFloat("d"), 0.5f);
    EXPECT_EQ(store.GetString("a"), "ok");

    // A refused value must not linger in the map, because each set saves that map whole and a bad
    // value inside would spoil these writes too.
    store.SetInt("n", 2);
    store.SetFloat("d", 1.5f);
    store.SetString("a", "fine");
    EXPECT_EQ(Entry("w_i"), json::parse(R"({"n":2})"));
    EXPECT_EQ(Entry("w_f"), json::parse(R"({"d":1.5})"));
    EXPECT_EQ(Entry("w_s"), json::parse(R"({"a":"fine"})"));
    // One value per key, the newest; the refused write has left no trace.
    EXPECT_EQ(Pending(), json::parse(R"({"w_i":{"ch":{"n":2}},"w_f":{"ch":{"d":1.5}},"w_s":{"ch":{"a":"fine"}}})"));
    DataManagerBase reread("w");
    EXPECT_EQ(reread.GetString("a"), "fine");
}

// The texts are byte runs that are not UTF-8: bytes that never occur in it, a lead byte without
// its continuation, an overlong form and an encoded surrogate. Keys are checked as well as values.
// The last case goes through GetString, since a read with a default stores and can be refused in
// the same way.
INSTANTIATE_TEST_SUITE_P(
    Values, DataManagerBaseBadValue,
    ::testing::Values(
        BadValueCase{ "Infinity", [](DataManagerBase& s) { s.SetFloat("d", std::numeric_limits<float>::infinity()); }, "w_f" },
        BadValueCase{ "NaN", [](DataManagerBase& s) { s.SetFloat("d", std::numeric_limits<float>::quiet_NaN()); }, "w_f" },
        BadValueCase{ "StrayBytes", [](DataManagerBase& s) { s.SetString("a", std::string("\xff\xfe", 2)); }, "w_s" },
        BadValueCase{ "CutSequence", [](DataManagerBase& s) { s.SetString("a", "caf\xc3"); }, "w_s" },
        BadValueCase{ "Overlong", [](DataManagerBase& s) { s.SetString("a", "\xc0\xaf"); }, "w_s" },
        BadValueCase{ "Surrogate", [](DataManagerBase& s) { s.SetString("a", "\xed\xa0\x80"); }, "w_s" },
        BadValueCase{ "KeyOfAnInt", [](DataManagerBase& s) { s.SetInt("\xff", 3); }, "w_i" },
        BadValueCase{ "KeyOfAText", [](DataManagerBase& s) { s.GetString("\x80", "x"); }, "w_s" }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DataManagerBaseTest, WellFormedUnicodeTextIsKept) {
    DataManagerBase store("w");
    const std::string text = "Caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x8d\xa9";  // two, three and four bytes
    store.SetString("a", text);
    DataManagerBase reread("w");
    EXPECT_EQ(reread.GetString("a"), text);
}

// A decimal past the float range in an entry would read as infinity and block every later write.
TEST_F(DataManagerBaseTest, EntryDecimalPastTheFloatRangeIsUnreadable) {
    // The largest float is about 3.4e38, so 1e39 fits a double but not a float. The entry is
    // treated as unreadable and the next set replaces it.
    engine::Prefs::SetString("x_f", R"({"a":1e39})");
    DataManagerBase store("x");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(Logged("x_f"));
    store.SetFloat("b", 2.f);
    EXPECT_EQ(Entry("x_f"), json::parse(R"({"b":2.0})"));
}

// Whatever decimal a setter takes reads back, the largest and smallest floats included, and the
// other entries of the store with it.
TEST_F(DataManagerBaseTest, EveryFiniteDecimalASetterTakesReadsBack) {
    // Covers both ends of the range: the largest values of either sign, the smallest positive
    // denormal and the negative of the smallest normal float.
    const float cases[] = { std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::min(), -3.4028235e38f };
    for (const float value : cases) {
        DataManagerBase store("m");
        store.SetFloat("edge", value);
        // Shares the entry with the edge value, so it would be lost too if that one made the text
        // unreadable.
        store.SetFloat("other", 1.5f);
        DataManagerBase reread("m");
        EXPECT_EQ(reread.GetFloat("edge"), value) << value;
        EXPECT_EQ(reread.GetFloat("other"), 1.5f) << "the store reads whole with " << value;
    }
    EXPECT_FALSE(Logged("m_f"));
}

// Plain preference flags of features are not tracked for sync.
TEST_F(DataManagerBaseTest, PlainPreferenceFlagsAreNotRecorded) {
    // DataUtils writes the preference directly, without going through a store, so no pending
    // change arises.
    DataUtils::SetInt("OpenOffer", 1);
    DataUtils::SetString("VipUser", "yes");
    EXPECT_EQ(DataUtils::GetInt("OpenOffer"), 1);
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    DataUtils::DeleteKey("OpenOffer");
    EXPECT_FALSE(DataUtils::HasKey("OpenOffer"));
}
