#include "data/stores/DataSocial.h"

#include "engine/services/CredentialStore.h"

std::string DataSocial::fbToken() {
    std::string token = engine::CredentialStore::Get(TokenCredential);
    if (!token.empty()) return token;
    return GetString("fbToken");
}

void DataSocial::SetfbToken(std::string_view token) {
    if (token.empty()) return ClearToken();
    if (engine::CredentialStore::Set(TokenCredential, token) && HasKey("fbToken")) Delete("fbToken");
}

void DataSocial::ClearToken() {
    engine::CredentialStore::Delete(TokenCredential);
    if (HasKey("fbToken")) Delete("fbToken");
}
