#include "data/stores/DataSocial.h"

#include "engine/services/CredentialStore.h"

namespace {
constexpr const char* TokenKey = "fbToken";
}  // namespace

std::string DataSocial::fbToken() {
    std::string token = engine::CredentialStore::Get(TokenCredential);
    if (!token.empty()) return token;
    return GetString(TokenKey);
}

void DataSocial::SetfbToken(std::string_view token) {
    if (token.empty()) return ClearToken();
    // Should sealing fail (the credential store logs it), no token is kept rather than a stale or
    // plain-text one.
    if (!engine::CredentialStore::Set(TokenCredential, token)) engine::CredentialStore::Delete(TokenCredential);
    if (HasKey(TokenKey)) Delete(TokenKey);
}

void DataSocial::ClearToken() {
    engine::CredentialStore::Delete(TokenCredential);
    if (HasKey(TokenKey)) Delete(TokenKey);
}
