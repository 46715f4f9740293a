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
    static std::string FileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }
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

    EXPECT_EQ(FileBytes(CredentialStore::FilePath()).find("secret-token"), std::string::npos);
    EXPECT_EQ(Mode(CredentialStore::FilePath()), 0600u);
    EXPECT_EQ(Mode(CredentialStore::KeyPath()), 0600u);
    for (const auto& line : engine::Log::Captured()) EXPECT_EQ(line.text.find("secret-token"), std::string::npos);

    CredentialStore::Delete("fbToken");
    EXPECT_EQ(CredentialStore::Get("fbToken"), "");
    EXPECT_EQ(CredentialStore::Get("other"), "x");
}

// Any changed byte, a cut file or another install's key makes the file read as holding nothing.
TEST_F(CredentialStoreTest, TamperedFileReadsAsNoCredentialWithOneLogLine) {
    ASSERT_TRUE(CredentialStore::Set("fbToken", "token-abc"));
    const std::string sealed = FileBytes(CredentialStore::FilePath());
    const std::string key = FileBytes(CredentialStore::KeyPath());
    struct Damage { const char* what; std::string file; std::string keyFile; };
    std::string flippedBody = sealed;
    flippedBody[sealed.size() / 2] ^= 0x01;
    std::string flippedTag = sealed;
    flippedTag.back() ^= 0x80;
    std::string otherKey = key;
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
        engine::Log::ClearCaptured();
        EXPECT_EQ(CredentialStore::Get("fbToken"), "") << d.what;
        int lines = 0;
        for (const auto& line : engine::Log::Captured()) lines += line.text.find("CredentialStore") != std::string::npos;
        EXPECT_EQ(lines, 1) << d.what;
    }
    // The store recovers: a new secret is sealed and read again.
    ASSERT_TRUE(CredentialStore::Set("fbToken", "token-new"));
    EXPECT_EQ(CredentialStore::Get("fbToken"), "token-new");
}
