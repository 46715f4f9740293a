// OpenSSL's digests and ciphers, bound when first used. Without libcrypto every digest, seal and
// random draw reports failure, which the callers treat as they treat any refusal.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/platform/SystemLibraries.h"

namespace engine::SystemLibraries {
LazyLibrary& Crypto() {
    // Built once, by the first call, even when threads race for it. The file name carries the ABI
    // number 3, which has to suit the OpenSSL headers included above.
    static LazyLibrary lib("digests and sealed credentials", {"libcrypto.so.3"});
    return lib;
}
}  // namespace engine::SystemLibraries

namespace {
engine::LazyLibrary& L() { return engine::SystemLibraries::Crypto(); }
// Constant-time, like the library's own, so a missing library leaks no timing either.
int EqualBytes(const void* a, const void* b, size_t len) {
    // Despite the name, the result is 0 for equal buffers and non-zero otherwise, as with
    // CRYPTO_memcmp. A len of 0 gives 0 without reading either buffer.
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    unsigned char diff = 0;
    // Differences pile up in diff and the loop has no early exit, so the work depends on len and
    // not on where the bytes part. 0x41 against 0x43 leaves 0x02, and equal bytes after it cannot
    // clear that bit.
    for (size_t i = 0; i < len; ++i) diff |= static_cast<unsigned char>(x[i] ^ y[i]);
    return diff;
}
}  // namespace

// params and args come in their own parentheses so that their commas stay inside one macro
// argument. A fallback must read as failure: 0 where OpenSSL returns 1 for success, null where it
// returns a pointer.
#define LAZY(ret, name, params, args, fallback) GRILLMOOR_LAZY_FUNCTION(L(), ret, name, params, args, fallback)
// Here 0 means a match, so a constant 0 as the fallback would make any two buffers compare equal;
// a real comparison is used instead.
LAZY(int, CRYPTO_memcmp, (const void* in_a, const void* in_b, size_t len), (in_a, in_b, len), EqualBytes(in_a, in_b, len))
LAZY(int, RAND_bytes, (unsigned char* buf, int num), (buf, num), 0)
LAZY(const EVP_MD*, EVP_md5, (void), (), nullptr)
LAZY(const EVP_MD*, EVP_sha256, (void), (), nullptr)
LAZY(const EVP_CIPHER*, EVP_aes_256_gcm, (void), (), nullptr)
LAZY(int, EVP_Digest, (const void* data, size_t count, unsigned char* md, unsigned int* size, const EVP_MD* type, ENGINE* impl),
     (data, count, md, size, type, impl), 0)
LAZY(unsigned char*, HMAC,
     (const EVP_MD* evp_md, const void* key, int key_len, const unsigned char* data, size_t data_len, unsigned char* md,
      unsigned int* md_len),
     (evp_md, key, key_len, data, data_len, md, md_len), nullptr)
LAZY(EVP_CIPHER_CTX*, EVP_CIPHER_CTX_new, (void), (), nullptr)
LAZY(void, EVP_CIPHER_CTX_free, (EVP_CIPHER_CTX* c), (c), void())
LAZY(int, EVP_CIPHER_CTX_ctrl, (EVP_CIPHER_CTX* ctx, int type, int arg, void* ptr), (ctx, type, arg, ptr), 0)
LAZY(int, EVP_EncryptInit_ex,
     (EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key, const unsigned char* iv),
     (ctx, cipher, impl, key, iv), 0)
LAZY(int, EVP_EncryptUpdate, (EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in, int inl),
     (ctx, out, outl, in, inl), 0)
LAZY(int, EVP_EncryptFinal_ex, (EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl), (ctx, out, outl), 0)
LAZY(int, EVP_DecryptInit_ex,
     (EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key, const unsigned char* iv),
     (ctx, cipher, impl, key, iv), 0)
LAZY(int, EVP_DecryptUpdate, (EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in, int inl),
     (ctx, out, outl, in, inl), 0)
LAZY(int, EVP_DecryptFinal_ex, (EVP_CIPHER_CTX* ctx, unsigned char* outm, int* outl), (ctx, outm, outl), 0)
