/*
 * Takes the token that SocialPlatform hands out for a logged-in account and checks it as an HS256
 * web token: header, payload, expiry and signature. The helpers cut the token at its dots, decode
 * the parts and work out the signature again with OpenSSL, so the check does not lean on the
 * engine's own signing code.
 */
#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/platform/Prefs.h"
#include "engine/services/SocialPlatform.h"
#include "support/EngineTest.h"

using engine::SocialPlatform;

namespace {

class SocialToken : public testsupport::EngineTest {};

std::vector<std::string> Split(const std::string& token) {
    // Starts with one empty part, so back() has something to add to and an empty token still gives
    // one part. Each dot opens a new one: "a.b." gives "a", "b" and "".
    std::vector<std::string> parts(1);
    for (char c : token) {
        if (c == '.') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

// Each character adds six bits and a byte leaves once eight are waiting: two characters hold 12
// bits, giving one byte and four dropped bits. Old bits shift out of the top of `bits` harmlessly.
// A '=' is no digit here, so padded text fails.
std::string FromBase64Url(const std::string& text) {
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const auto at = digits.find(c);
        if (at == std::string::npos) return "<not base64url>";
        bits = (bits << 6) | static_cast<unsigned>(at);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

// Returns the 32 raw bytes, not hex, to match the decoded third part.
std::string Mac(const std::string& key, const std::string& data) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), mac, &size);
    return std::string(reinterpret_cast<const char*>(mac), size);
}

long long Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

TEST_F(SocialToken, IsAWebTokenForTheAccountSignedWithTheSettingsKey) {
    SocialPlatform::SetAccount("777", "Ana Cook");
    EXPECT_EQ(SocialPlatform::AccessToken(), "") << "no token while logged out";
    SocialPlatform::SetLoggedIn(true);
    const std::string token = SocialPlatform::AccessToken();
    const std::vector<std::string> parts = Split(token);
    ASSERT_EQ(parts.size(), 3u) << token;
    EXPECT_EQ(nlohmann::json::parse(FromBase64Url(parts[0]))["alg"], "HS256");
    const nlohmann::json payload = nlohmann::json::parse(FromBase64Url(parts[1]));
    EXPECT_EQ(payload["sub"], "777");
    const long long exp = payload["exp"].get<long long>();
    EXPECT_GT(exp, Now() + 24 * 3600) << "a token outlives a day of play";
    // The five seconds allow for the clock moving on between signing and this check.
    EXPECT_LE(exp, Now() + SocialPlatform::TokenLifetimeSeconds + 5);
    // The signature covers the encoded text of the first two parts with their dot, not the decoded
    // JSON.
    EXPECT_EQ(FromBase64Url(parts[2]), Mac(SocialPlatform::DefaultTokenKey, parts[0] + "." + parts[1]));
    EXPECT_EQ(SocialPlatform::AccessToken(), token) << "one login, one token";

    // The key is a setting: a network configured with another key signs with that one, and
    // another account gets a token of its own.
    engine::Prefs::SetString(SocialPlatform::TokenKeySetting, "another shared key");
    // The login stays on from above, so this account has a token without logging in again.
    SocialPlatform::SetAccount("888", "Bo");
    const std::vector<std::string> other = Split(SocialPlatform::AccessToken());
    ASSERT_EQ(other.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(FromBase64Url(other[1]))["sub"], "888");
    EXPECT_EQ(FromBase64Url(other[2]), Mac("another shared key", other[0] + "." + other[1]));
}
