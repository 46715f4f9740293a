/*
 * Keeps all secrets as one JSON object, sealed with a random master key held in a second file.
 * Each Get, Set and Delete reads and opens the whole file through ReadAll; changes are made on
 * that object and go back through WriteAll, which seals it anew and replaces the file. ReadAll
 * also accepts the older sealed form and rewrites it on the way. Nothing is cached between calls,
 * so the two files are the only state.
 */
#include "engine/services/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/core/JsonParse.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Sealed file: magic, a random nonce, the AES-256-GCM ciphertext and its tag; the magic is
// authenticated with it.
constexpr char Magic[4] = { 'G', 'M', 'C', '2' };
constexpr size_t NonceSize = 12;
constexpr size_t TagSize = 16;
constexpr size_t KeySize = 32;

bool RandomBytes(size_t count, std::string& out) {
    out.assign(count, '\0');
    // RAND_bytes answers 1 only on success; on any other result the buffer must not be used as a
    // key or nonce.
    return RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), int(count)) == 1;
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    // A missing file and one that cannot be opened look the same to the callers: both answer
    // false.
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

// Writes through a temporary file created owner-only, then renames, so a crash leaves the old file.
bool WriteOwnerOnly(const std::string& path, std::string_view bytes) {
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The mode given to open applies only when the file is created, so a temporary file left by an
    // earlier run could have wider rights; this narrows it before any secret is written.
    bool ok = ::fchmod(fd, 0600) == 0;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal may interrupt the write before any byte went out, which is no failure. A short
        // write moves `done` on and the loop sends the rest, while a result of zero ends it as
        // failed.
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    // The bytes must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file. The close below runs even after a failure, so the descriptor is not leaked.
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

// The install's master key, made on first use. An unusable key file is replaced, which leaves any
// sealed file unreadable: the player signs in again rather than the game trusting a broken key.
bool MasterKey(std::string& key, bool create) {
    const std::string path = CredentialStore::KeyPath();
    // A key of any length but 32 bytes counts as no key. Readers pass `create` as false, so
    // looking up a secret never makes or replaces a key; only WriteAll does.
    if (ReadFile(path, key) && key.size() == KeySize) return true;
    if (!create) return false;
    if (RandomBytes(KeySize, key) && WriteOwnerOnly(path, key)) return true;
    Log::Error("CredentialStore: the key file could not be written");
    return false;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// OpenSSL takes unsigned bytes. The writable overload needs a string already sized for the output,
// since nothing here grows it.
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }
const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

bool Seal(const std::string& master, std::string_view plain, std::string& sealed) {
    std::string nonce;
    // Each seal draws a new nonce, because GCM loses its protection when one nonce serves two
    // messages under the same key.
    if (!RandomBytes(NonceSize, nonce)) return false;
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string cipher(plain.size(), '\0');
    std::string tag(TagSize, '\0');
    int len = 0;
    int tail = 0;
    // The order is fixed by OpenSSL: cipher, nonce length, then key and nonce. The update with a
    // null output feeds in the magic as authenticated but unencrypted data, and the tag can be
    // read only after the final step. GCM does not pad, so the ciphertext is as long as the plain
    // text.
    const bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(NonceSize), nullptr) == 1 &&
                    EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(master), Bytes(nonce)) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), nullptr, &len, Bytes(std::string_view(Magic, sizeof(Magic))),
                                      int(sizeof(Magic))) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), Bytes(cipher), &len, Bytes(plain), int(plain.size())) == 1 &&
                    EVP_EncryptFinal_ex(ctx.get(), Bytes(cipher) + len, &tail) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, int(TagSize), tag.data()) == 1;
    if (!ok) return false;
    sealed.assign(Magic, sizeof(Magic));
    sealed += nonce;
    sealed += cipher;
    sealed += tag;
    return true;
}

bool Open(const std::string& master, const std::string& sealed, std::string& plain) {
    // The shortest acceptable file is 4 + 12 + 16 = 32 bytes, with empty ciphertext. The check
    // also keeps the length computed below from wrapping; a sealed "{}" takes 34 bytes and leaves
    // 2 for the ciphertext.
    if (sealed.size() < sizeof(Magic) + NonceSize + TagSize || sealed.compare(0, sizeof(Magic), Magic, sizeof(Magic)) != 0)
        return false;
    const std::string_view all(sealed);
    const std::string_view nonce = all.substr(sizeof(Magic), NonceSize);
    const std::string_view cipher = all.substr(sizeof(Magic) + NonceSize, all.size() - sizeof(Magic) - NonceSize - TagSize);
    std::string tag(all.substr(all.size() - TagSize));
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    plain.assign(cipher.size(), '\0');
    int len = 0;
    int tail = 0;
    // Mirrors Seal: the same magic must be fed in before the ciphertext, and the expected tag must
    // be set before the final step, which is where a wrong key or a changed byte shows up.
    const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(NonceSize), nullptr) == 1 &&
                    EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(master), Bytes(nonce)) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), nullptr, &len, Bytes(all.substr(0, sizeof(Magic))),
                                      int(sizeof(Magic))) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), Bytes(plain), &len, Bytes(cipher), int(cipher.size())) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, int(TagSize), tag.data()) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), Bytes(plain) + len, &tail) == 1;
    // Decrypted bytes appear before the tag is verified, so they are dropped when any step fails.
    if (!ok) plain.clear();
    return ok;
}

// Files sealed before the move to AES-GCM: an HMAC-SHA-256 keystream and an HMAC over the bytes.
// Only opened, once, and then written again in the current form.
namespace legacy {

constexpr char Magic[4] = { 'G', 'M', 'C', '1' };
constexpr size_t NonceSize = 16;
constexpr size_t MacSize = 32;

std::string Hmac(std::string_view key, std::string_view data) {
    std::string out(MacSize, '\0');
    unsigned int size = 0;
    // An empty result stands for failure, so callers check the length before they use it.
    if (!HMAC(EVP_sha256(), key.data(), int(key.size()), Bytes(data), data.size(), Bytes(out), &size) || size != MacSize)
        return {};
    return out;
}

bool Open(const std::string& master, const std::string& sealed, std::string& plain) {
    if (sealed.size() < sizeof(Magic) + NonceSize + MacSize || sealed.compare(0, sizeof(Magic), Magic, sizeof(Magic)) != 0)
        return false;
    const std::string_view body(sealed.data(), sealed.size() - MacSize);
    // Encryption and authentication use separate keys, both derived from the master key by
    // different labels. The code covers everything before it, magic and nonce included, and is
    // compared in constant time before anything is decrypted.
    const std::string mac = Hmac(Hmac(master, "credential-authenticate"), body);
    if (mac.size() != MacSize || CRYPTO_memcmp(mac.data(), sealed.data() + body.size(), MacSize) != 0) return false;
    const std::string encKey = Hmac(master, "credential-encrypt");
    const std::string_view nonce = body.substr(sizeof(Magic), NonceSize);
    plain.assign(body.substr(sizeof(Magic) + NonceSize));
    // Each block's pad is the HMAC of the nonce followed by the block number as eight big-endian
    // bytes. For 40 bytes of text, block 0 covers bytes 0 to 31 and block 1 the remaining 8, using
    // only the start of its pad.
    for (size_t block = 0; block * MacSize < plain.size(); ++block) {
        std::string counter(nonce);
        for (int i = 7; i >= 0; --i) counter.push_back(char(uint64_t(block) >> (8 * i)));
        const std::string pad = Hmac(encKey, counter);
        if (pad.size() != MacSize) return false;
        for (size_t i = 0; i < MacSize && block * MacSize + i < plain.size(); ++i) plain[block * MacSize + i] ^= pad[i];
    }
    return true;
}

}  // namespace legacy

// Declared early because ReadAll uses it to rewrite a file found in the older form.
bool WriteAll(const nlohmann::json& all);

// Every secret as one JSON object; a missing file is an empty one.
nlohmann::json ReadAll() {
    std::string sealed;
    if (!ReadFile(CredentialStore::FilePath(), sealed)) return nlohmann::json::object();
    std::string master, plain;
    nlohmann::json all;
    bool old = false;
    if (MasterKey(master, false)) {
        if (Open(master, sealed, plain)) all = engine::ParseJson(plain);
        else if ((old = legacy::Open(master, sealed, plain))) all = engine::ParseJson(plain);
    }
    // `all` starts as null, so a missing key, a failed opening and content that is not an object
    // all end here.
    if (!all.is_object()) {
        Log::Error("CredentialStore: the credential file failed its integrity check; it holds no credential");
        return nlohmann::json::object();
    }
    // A failed rewrite does not lose the secrets just read: they are still returned, and the next
    // read tries the conversion again.
    if (old && !WriteAll(all)) Log::Warning("CredentialStore: the credential file stays in its old form for now");
    return all;
}

bool WriteAll(const nlohmann::json& all) {
    std::string master;
    if (!MasterKey(master, true)) return false;
    std::string plain;
    try {
        // The JSON library throws on text that is not valid UTF-8; caught here, it leaves the
        // existing file as it was.
        plain = all.dump();
    } catch (const nlohmann::json::exception&) {
        Log::Error("CredentialStore: a credential is not valid text and was not kept");
        return false;
    }
    std::string sealed;
    if (!Seal(master, plain, sealed)) {
        Log::Error("CredentialStore: the credential could not be sealed");
        return false;
    }
    if (WriteOwnerOnly(CredentialStore::FilePath(), sealed)) return true;
    Log::Error("CredentialStore: the credential file could not be written");
    return false;
}

}  // namespace

std::string CredentialStore::FilePath() { return Application::persistentDataPath() + "/credentials.bin"; }
std::string CredentialStore::KeyPath() { return Application::persistentDataPath() + "/credentials.key"; }

std::string CredentialStore::Get(std::string_view name) {
    nlohmann::json all = ReadAll();
    auto it = all.find(std::string(name));
    // A value that is not a string reads as absent instead of throwing.
    return it != all.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool CredentialStore::Set(std::string_view name, std::string_view secret) {
    nlohmann::json all = ReadAll();
    // An existing secret of the same name is replaced; the others are carried over from the object
    // just read.
    all[std::string(name)] = std::string(secret);
    return WriteAll(all);
}

void CredentialStore::Delete(std::string_view name) {
    if (!std::filesystem::exists(FilePath())) return;
    // Rewritten even when the name was absent, so a file that failed its check becomes a sound one.
    nlohmann::json all = ReadAll();
    all.erase(std::string(name));
    WriteAll(all);
}

}  // namespace engine
