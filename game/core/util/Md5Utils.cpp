/*
 * Hashes the input in one OpenSSL call and spells the digest as hex; a failed digest gives an
 * empty string.
 */
#include "core/util/Md5Utils.h"

#include <openssl/evp.h>

std::string Md5Utils::CreateMD5Hash(std::string_view input) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &size, EVP_md5(), nullptr) != 1) return {};
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * size);
    for (unsigned int i = 0; i < size; ++i) {
        // The high half comes first, so byte 0x3A becomes "3a".
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 0xF];
    }
    return hex;
}
