#include "engine/services/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// SHA-256 and HMAC-SHA-256: a keystream from HMAC blocks and a MAC over the sealed bytes.
using Digest256 = std::array<uint8_t, 32>;
constexpr uint32_t K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

void Block(uint32_t h[8], const uint8_t* p) {
    uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(p[4 * i]) << 24 | uint32_t(p[4 * i + 1]) << 16 | uint32_t(p[4 * i + 2]) << 8 | p[4 * i + 3];
    for (int i = 16; i < 64; ++i) {
        uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    for (int i = 0; i < 64; ++i) {
        uint32_t t1 = hh + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
        uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        hh = g; g = f; f = e; e = d + t1; d = c; c = b; b = a; a = t1 + t2;
    }
    h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e; h[5] += f; h[6] += g; h[7] += hh;
}

Digest256 Sha256(std::string_view data) {
    uint32_t h[8] = { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
    size_t full = data.size() / 64 * 64;
    for (size_t i = 0; i < full; i += 64) Block(h, bytes + i);
    uint8_t tail[128] = {};
    size_t rest = data.size() - full;
    if (rest) std::memcpy(tail, bytes + full, rest);
    tail[rest] = 0x80;
    size_t tailSize = rest + 9 <= 64 ? 64 : 128;
    uint64_t bits = uint64_t(data.size()) * 8;
    for (int i = 0; i < 8; ++i) tail[tailSize - 1 - i] = uint8_t(bits >> (8 * i));
    for (size_t i = 0; i < tailSize; i += 64) Block(h, tail + i);
    Digest256 out{};
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) out[4 * i + j] = uint8_t(h[i] >> (24 - 8 * j));
    return out;
}

Digest256 HmacSha256(std::string_view key, std::string_view data) {
    std::string block(64, '\0');
    if (key.size() > 64) {
        Digest256 hashed = Sha256(key);
        std::memcpy(block.data(), hashed.data(), hashed.size());
    } else {
        std::memcpy(block.data(), key.data(), key.size());
    }
    std::string inner(64, '\0'), outer(64, '\0');
    for (int i = 0; i < 64; ++i) {
        inner[i] = char(block[i] ^ 0x36);
        outer[i] = char(block[i] ^ 0x5c);
    }
    Digest256 innerHash = Sha256(inner.append(data));
    outer.append(reinterpret_cast<const char*>(innerHash.data()), innerHash.size());
    return Sha256(outer);
}


constexpr char Magic[4] = { 'G', 'M', 'C', '1' };
constexpr size_t NonceSize = 16;
constexpr size_t KeySize = 32;

std::string AsText(const Digest256& d) { return std::string(reinterpret_cast<const char*>(d.data()), d.size()); }

std::string RandomBytes(size_t count) {
    std::random_device device;  // the OS source, not the game's seeded generator
    std::string out(count, '\0');
    for (size_t i = 0; i < count; i += 4) {
        uint32_t word = device();
        for (size_t j = 0; j < 4 && i + j < count; ++j) out[i + j] = char(word >> (8 * j));
    }
    return out;
}

bool ConstantTimeEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    uint8_t diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= uint8_t(a[i] ^ b[i]);
    return diff == 0;
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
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
    bool ok = ::fchmod(fd, 0600) == 0;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += size_t(n);
    }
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
    if (ReadFile(path, key) && key.size() == KeySize) return true;
    if (!create) return false;
    key = RandomBytes(KeySize);
    if (WriteOwnerOnly(path, key)) return true;
    Log::Error("CredentialStore: the key file could not be written");
    return false;
}

std::string Keystream(const std::string& encKey, std::string_view nonce, std::string_view data) {
    std::string out(data);
    for (size_t block = 0; block * 32 < out.size(); ++block) {
        std::string counter(nonce);
        for (int i = 7; i >= 0; --i) counter.push_back(char(uint64_t(block) >> (8 * i)));
        Digest256 pad = HmacSha256(encKey, counter);
        for (size_t i = 0; i < 32 && block * 32 + i < out.size(); ++i) out[block * 32 + i] ^= char(pad[i]);
    }
    return out;
}

std::string Seal(const std::string& master, std::string_view plain) {
    std::string encKey = AsText(HmacSha256(master, "credential-encrypt"));
    std::string macKey = AsText(HmacSha256(master, "credential-authenticate"));
    std::string sealed(Magic, sizeof(Magic));
    sealed += RandomBytes(NonceSize);
    sealed += Keystream(encKey, std::string_view(sealed).substr(sizeof(Magic), NonceSize), plain);
    sealed += AsText(HmacSha256(macKey, sealed));
    return sealed;
}

bool Open(const std::string& master, const std::string& sealed, std::string& plain) {
    if (sealed.size() < sizeof(Magic) + NonceSize + 32 || sealed.compare(0, sizeof(Magic), Magic, sizeof(Magic)) != 0)
        return false;
    std::string macKey = AsText(HmacSha256(master, "credential-authenticate"));
    std::string_view body(sealed.data(), sealed.size() - 32);
    if (!ConstantTimeEqual(AsText(HmacSha256(macKey, body)), std::string_view(sealed).substr(body.size())))
        return false;
    std::string encKey = AsText(HmacSha256(master, "credential-encrypt"));
    plain = Keystream(encKey, body.substr(sizeof(Magic), NonceSize), body.substr(sizeof(Magic) + NonceSize));
    return true;
}

// Every secret as one JSON object; a missing file is an empty one.
nlohmann::json ReadAll() {
    std::string sealed;
    if (!ReadFile(CredentialStore::FilePath(), sealed)) return nlohmann::json::object();
    std::string master, plain;
    nlohmann::json all;
    if (MasterKey(master, false) && Open(master, sealed, plain))
        all = nlohmann::json::parse(plain, nullptr, false);
    if (!all.is_object()) {
        Log::Error("CredentialStore: the credential file failed its integrity check; it holds no credential");
        return nlohmann::json::object();
    }
    return all;
}

bool WriteAll(const nlohmann::json& all) {
    std::string master;
    if (!MasterKey(master, true)) return false;
    std::string plain;
    try {
        plain = all.dump();
    } catch (const nlohmann::json::exception&) {
        Log::Error("CredentialStore: a credential is not valid text and was not kept");
        return false;
    }
    if (WriteOwnerOnly(CredentialStore::FilePath(), Seal(master, plain))) return true;
    Log::Error("CredentialStore: the credential file could not be written");
    return false;
}

}  // namespace

std::string CredentialStore::FilePath() { return Application::persistentDataPath() + "/credentials.bin"; }
std::string CredentialStore::KeyPath() { return Application::persistentDataPath() + "/credentials.key"; }

std::string CredentialStore::Get(std::string_view name) {
    nlohmann::json all = ReadAll();
    auto it = all.find(std::string(name));
    return it != all.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool CredentialStore::Set(std::string_view name, std::string_view secret) {
    nlohmann::json all = ReadAll();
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
