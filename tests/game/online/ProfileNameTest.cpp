// Names others read keep letters of every language and emoji and refuse control and invisible characters.
#include <gtest/gtest.h>

#include <string>

#include "online/ProfileName.h"

namespace {

// Runs IsShowableName over a table of UTF-8 names, one test per row. Context counts too: the
// joiner U+200D passes between emoji, while the zero width space U+200B is refused alone and
// inside a word.
struct NameCase {
    const char* name;
    // A std::string because the Nul row needs its length: four bytes with a zero in the middle,
    // which a C string would cut after Ca.
    std::string text;
    bool showable;
};

class ShowableNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ShowableNames, KeepLettersAndEmojiAndRefuseWhatDoesNotShow) {
    EXPECT_EQ(IsShowableName(GetParam().text), GetParam().showable) << GetParam().name;
}

// The override row splits its literal because the e of evil would otherwise be read as another hex
// digit.
INSTANTIATE_TEST_SUITE_P(Names, ShowableNames, ::testing::Values(
    NameCase{"Latin", "Chef Ana", true}, NameCase{"Greek", "\xce\x9b\xce\xac\xce\xbc\xcf\x80\xcf\x81\xce\xbf\xcf\x82", true},
    NameCase{"Japanese", "\xe6\x9d\xb1\xe4\xba\xac", true}, NameCase{"Arabic", "\xd9\x86\xd9\x88\xd9\x86", true},
    NameCase{"FamilyEmojiWithJoiners", "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7", true},
    NameCase{"Nul", std::string("Ca\0t", 4), false}, NameCase{"Escape", "\x1b[31mRed", false}, NameCase{"Bell", "Bell\x07", false},
    NameCase{"C1Control", "Next\xc2\x85Line", false}, NameCase{"RightToLeftOverride", "\xe2\x80\xae" "evil", false},
    NameCase{"Newline", "Two\nLines", false}, NameCase{"ZeroWidthOnly", "\xe2\x80\x8b\xe2\x80\x8b", false},
    NameCase{"ZeroWidthInside", "Cas\xe2\x80\x8btle", false}, NameCase{"SpacesOnly", "   ", false},
    NameCase{"HangulFillerOnly", "\xe3\x85\xa4\xe3\x85\xa4", false}, NameCase{"BrokenUtf8", "Bad\xff", false},
    NameCase{"Empty", "", false}));

}  // namespace
