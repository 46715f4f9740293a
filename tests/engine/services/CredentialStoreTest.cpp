/*
 * Checks that secrets survive a round trip through the credential store while its files and the
 * log do not show them. The tests work on two files, the sealed store and its key, and read or
 * overwrite their raw bytes directly to compare, damage or replace them. Get answers with an empty
 * string when there is nothing to give, whether the name is missing, deleted or held in a file
 * that cannot be opened with its key.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/services/CredentialStore.h"
#include "support/EngineTest.h"

using engine::CredentialStore;

class CredentialStoreTest : public testsupport::EngineTest {
protected:
    // Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
    // string.
    static std::string FileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }
    // Returns the permission bits alone, without the file type. A missing file gives 0, which
    // cannot match the expected 0600.
    static unsigned Mode(const std::string& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }
};

TEST_F(CredentialStoreTest, SecretRoundTripsSealedAndOwnerOnly) {
    const std::string token = "EAAG-secret-token-value-1234567890";
    ASSERT_TRUE(CredentialStore::Set("fbToken", token));
    ASSERT_TRUE(CredentialStore::Set("other", "x"));
    EXPECT_EQ(CredentialStore::Get("fbToken"), token);
    EXPECT_EQ(CredentialStore::Get("other"), "x");
    EXPECT_EQ(CredentialStore::Get("missing"), "");

    // Looks for a part of the token, so a stretch of it left in plain form would be found as well.
    EXPECT_EQ(FileBytes(CredentialStore::FilePath()).find("secret-token"), std::string::npos);
    EXPECT_EQ(Mode(CredentialStore::FilePath()), 0600u);
    EXPECT_EQ(Mode(CredentialStore::KeyPath()), 0600u);
    // The secret must not appear in any log line captured so far either.
    for (const auto& line : engine::Log::Captured()) EXPECT_EQ(line.text.find("secret-token"), std::string::npos);

    // Removes one name only; the other secret in the same file must stay readable.
    CredentialStore::Delete("fbToken");
    EXPECT_EQ(CredentialStore::Get("fbToken"), "");
    EXPECT_EQ(CredentialStore::Get("other"), "x");
}

// Any changed byte, a cut file or another install's key makes the file read as holding nothing.
TEST_F(CredentialStoreTest, TamperedFileReadsAsNoCredentialWithOneLogLine) {
    ASSERT_TRUE(CredentialStore::Set("fbToken", "token-abc"));
    const std::string sealed = FileBytes(CredentialStore::FilePath());
    const std::string key = FileBytes(CredentialStore::KeyPath());
    // Each case carries the full content of both files, so no damage is left over from the case
    // before.
    struct Damage { const char* what; std::string file; std::string keyFile; };
    std::string flippedBody = sealed;
    // Flips a single bit in the middle of the file; its length stays the same.
    flippedBody[sealed.size() / 2] ^= 0x01;
    std::string flippedTag = sealed;
    // Flips the top bit of the last byte, so a check that stopped short of the end of the file
    // would miss it.
    flippedTag.back() ^= 0x80;
    std::string otherKey = key;
    // The sealed file is intact in this case; only the key differs, by one bit.
    otherKey[0] ^= 0x01;
    const Damage cases[] = {
        { "flipped body", flippedBody, key },
        { "flipped tag", flippedTag, key },
        { "truncated", sealed.substr(0, 10), key },
        { "other key", sealed, otherKey },
    };
    for (const Damage& d : cases) {
        std::ofstream(CredentialStore::FilePath(), std::ios::binary | std::ios::trunc) << d.file;
        std::ofstream(CredentialStore::KeyPath(), std::ios::binary | std::ios::trunc) << d.keyFile;
        // Cleared for each case, so the count below covers this one read.
        engine::Log::ClearCaptured();
        EXPECT_EQ(CredentialStore::Get("fbToken"), "") << d.what;
        int lines = 0;
        // The comparison adds 1 for a line that mentions CredentialStore and 0 for any other.
        for (const auto& line : engine::Log::Captured()) lines += line.text.find("CredentialStore") != std::string::npos;
        EXPECT_EQ(lines, 1) << d.what;
    }
    // The store recovers: a new secret is sealed and read again.
    ASSERT_TRUE(CredentialStore::Set("fbToken", "token-new"));
    // The last case left a foreign key and an unreadable file behind, and a new Set must still
    // work from there.
    EXPECT_EQ(CredentialStore::Get("fbToken"), "token-new");
}

// A file sealed by earlier versions (HMAC-SHA-256 keystream and MAC, made here with an independent
// implementation) still gives its token, and is then kept in the current form only.
TEST_F(CredentialStoreTest, OldFormatFileIsReadOnceAndRewritten) {
    std::string key;
    // A fixed 32-byte key, with bytes 1 to 32, that belongs to the stored sample below.
    for (int i = 1; i <= 32; ++i) key.push_back(char(i));
    const char* hex =
        "474d4331a0a1a2a3a4a5a6a7a8a9aaabacadaeafd4656779dd8bef1542e2c455ad2ad20534a2f0a115f453fc3086009075cfab253a"
        "41730a1000ed6e1674cf221f6f318feaf3d1f20e171a3bc83ccade6c";
    std::string old;
    // Turns two hex digits at a time into one byte and stops at the end of the text.
    for (const char* p = hex; p[0] && p[1]; p += 2) old.push_back(char(std::stoi(std::string(p, 2), nullptr, 16)));
    // Both files must be in place before the first Get, which would otherwise not find the old
    // data.
    std::ofstream(CredentialStore::KeyPath(), std::ios::binary | std::ios::trunc) << key;
    std::ofstream(CredentialStore::FilePath(), std::ios::binary | std::ios::trunc) << old;

    engine::Log::ClearCaptured();
    EXPECT_EQ(CredentialStore::Get("fbToken"), "legacy-token-42");
    // Reading the old form is a normal event: nothing above or below Info may be logged.
    for (const auto& line : engine::Log::Captured()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    const std::string rewritten = FileBytes(CredentialStore::FilePath());
    EXPECT_NE(rewritten, old);
    EXPECT_NE(rewritten.substr(0, 4), "GMC1");
    EXPECT_EQ(rewritten.find("legacy-token"), std::string::npos);
    EXPECT_EQ(Mode(CredentialStore::FilePath()), 0600u);
    // The rewrite changes the store file only; the key file keeps its bytes.
    EXPECT_EQ(FileBytes(CredentialStore::KeyPath()), key);

    // This second read goes through the rewritten file, so it shows that the current form holds
    // the same token.
    EXPECT_EQ(CredentialStore::Get("fbToken"), "legacy-token-42");
    EXPECT_EQ(FileBytes(CredentialStore::FilePath()), rewritten);  // read again without another rewrite
}

// Two seals of the same secret differ: each takes a fresh nonce.
TEST_F(CredentialStoreTest, EachSealTakesAFreshNonce) {
    ASSERT_TRUE(CredentialStore::Set("fbToken", "same"));
    const std::string first = FileBytes(CredentialStore::FilePath());
    ASSERT_TRUE(CredentialStore::Set("fbToken", "same"));
    const std::string second = FileBytes(CredentialStore::FilePath());
    // Equal lengths show that the two files differ in their bytes and not in the amount stored.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(first, second);
    EXPECT_EQ(CredentialStore::Get("fbToken"), "same");
}
