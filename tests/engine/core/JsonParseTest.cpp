// The engine's JSON reader must read every text exactly as nlohmann's parser does: the same values
// of the same kinds, the same keys, and a refusal wherever nlohmann refuses.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"

namespace {

// Same shape, kinds and values all the way down; dump() tells 1 from 1.0 and 1 from -1 apart.
void ExpectSameAsNlohmann(const std::string& text) {
    const nlohmann::json expected = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json got = engine::ParseJson(text);
    ASSERT_EQ(got.is_discarded(), expected.is_discarded()) << "text: " << text;
    if (expected.is_discarded()) return;
    EXPECT_EQ(got.type(), expected.type()) << "text: " << text;
    EXPECT_EQ(got.dump(), expected.dump()) << "text: " << text;
}

class JsonParseMatches : public ::testing::TestWithParam<std::string> {};

TEST_P(JsonParseMatches, NlohmannsReading) { ExpectSameAsNlohmann(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Accepted, JsonParseMatches,
    ::testing::Values(
        R"({ "name": "Popup", "rect": { "size": [900, 640], "pos": [-40.5, 1e2] }, "children": [] })", "[]", "{}",
        " \t\r\n[ 1 , 2 ]\n", "true", "false", "null", "0", "-0", "7", "-7", "0.5", "-0.0", "1E5", "1e-5", "2.5E+3",
        "18446744073709551615", "18446744073709551616", "-9223372036854775808", "-9223372036854775809",
        "1.7976931348623157e308", "1e-310", "1e-400", "123456789012345678901234567890",
        R"({ "a": 1, "a": [2] })", R"({ "b": { "x": 1 }, "b": { "y": 2 } })",
        R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u20ac", "\u0000", "\ud83d\ude00"])", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\"",
        "\xef\xbb\xbf{\"bom\": 1}", std::string(engine::JsonMaxDepth, '[') + std::string(engine::JsonMaxDepth, ']'),
        R"({"k":"v","":[{},[[]],null]})"));

INSTANTIATE_TEST_SUITE_P(
    Refused, JsonParseMatches,
    ::testing::Values("", "   ", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{a:1}", "[1 2]", "01", "-", "+1", "1.", ".5",
                      "1e", "1e+", "NaN", "Infinity", "1e400", "-1e400", "tru", "nul", "[true false]", "\"open",
                      "\"tab\there\"", "\"\\x\"", "\"\\u12\"", "\"\\u12G4\"", "\"\\ud800\"", "\"\\udc00\\ud800\"",
                      "\"\xc0\x80\"", "\"\xed\xa0\x80\"", "\"\xf5\x80\x80\x80\"", "\"\xe2\x82\"", "\"\x80\"",
                      "[1] [2]", "{} x", "// note\n{}", "\xef\xbb{}", std::string("[1\0]", 4), "[\"a\"]]",
                      std::string(300, '[') + std::string(299, ']')));

// A text from outside nested deeper than any the game writes is refused, not read into a value whose
// copies and dumps would recurse once per level; brackets inside texts are no nesting.
TEST(JsonParse, RefusesTextsNestedDeeperThanTheLimit) {
    const int deep = engine::JsonMaxDepth + 1;
    EXPECT_TRUE(engine::ParseJson(std::string(deep, '[') + std::string(deep, ']')).is_discarded());
    EXPECT_TRUE(engine::ParseJson("{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}").is_discarded());
    // Handed to nlohmann's reader (an escaped surrogate pair), and still bounded.
    EXPECT_TRUE(engine::ParseJson("[\"\\ud83d\\ude00\", " + std::string(deep, '[') + std::string(deep, ']') + "]").is_discarded());
    const nlohmann::json texts = engine::ParseJson("[\"\\ud83d\\ude00\", \"" + std::string(100000, '[') + "\"]");
    ASSERT_TRUE(texts.is_array());
    EXPECT_EQ(texts[1].get<std::string>().size(), 100000u);
    EXPECT_EQ(engine::JsonNestingDepth(R"({"a": "[[[", "b": [[1], {"c": "\"]"}]})"), 3);
}

}  // namespace
