/*
 * Wraps libsodium for random secrets, hashes, keyed signatures and password hashes. Hash and Sign
 * both end in KeyedHash, the first without a key, and Hex prints digests and secrets as 64
 * lowercase digits. Each public function reaches Initialise before it uses the library, so callers
 * need no setup call.
 */
#include "server/support/Crypto.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Quorvex::Server::Crypto {
namespace {

using Digest = std::array<unsigned char, crypto_generichash_BYTES>;

// Argon2id at the common minimum for interactive logins: the server has one thread, and matches wait meanwhile.
constexpr unsigned long long PasswordPasses = 2;
constexpr std::size_t PasswordMemory = 19 * 1024 * 1024;

void Initialise() {
    // The static runs `sodium_init` once even when threads race for it. Its result is kept, so
    // after a failure each later call throws as well. A library that was already started returns
    // 1, which passes.
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw std::runtime_error("The cryptography library cannot start");
    }
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hex(const Digest& digest) {
    // Two digits for each byte and one terminating zero: 32 bytes need 65 characters.
    std::array<char, 2 * sizeof(Digest) + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

std::string KeyedHash(std::string_view key, std::string_view text) {
    Initialise();
    Digest digest{};
    // libsodium refuses keys of more than 64 bytes. An empty key makes this a plain hash, which
    // Hash relies on.
    if (crypto_generichash(digest.data(), digest.size(), Bytes(text), text.size(), Bytes(key), key.size()) != 0) {
        throw std::runtime_error("The signing key is too long");
    }
    return Hex(digest);
}

} // namespace

std::string NewSecret() {
    Initialise();
    Digest secret{};
    randombytes_buf(secret.data(), secret.size());
    return Hex(secret);
}

std::string Hash(std::string_view text) {
    return KeyedHash({}, text);
}

std::string Sign(std::string_view secret, std::string_view text) {
    return KeyedHash(secret, text);
}

bool IsSignature(std::string_view signature, std::string_view secret, std::string_view text) {
    const std::string expected = Sign(secret, text);
    // The sizes must match first, because `sodium_memcmp` reads that many bytes from both sides.
    // Its time does not depend on where they differ, so it does not reveal how much of a guess was
    // right.
    return signature.size() == expected.size() &&
           sodium_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

std::string HashPassword(std::string_view password) {
    Initialise();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), PasswordPasses, PasswordMemory) != 0) {
        throw std::runtime_error("Out of memory while hashing a password");
    }
    // The text carries the salt and the costs, so IsPassword needs neither, and stored hashes
    // still verify after the constants above change.
    return hash.data();
}

bool IsPassword(std::string_view password, const std::string& hash) {
    Initialise();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace Quorvex::Server::Crypto
