#pragma once

#include <string>
#include <string_view>

/// Secrets, hashes and signatures. Every result is text that is safe in a URL, except the password hash.
namespace Quorvex::Server::Crypto {

/// 256 unguessable bits.
std::string NewSecret();
std::string Hash(std::string_view text);
std::string Sign(std::string_view secret, std::string_view text);
bool IsSignature(std::string_view signature, std::string_view secret, std::string_view text);
std::string HashPassword(std::string_view password);
bool IsPassword(std::string_view password, const std::string& hash);

} // namespace Quorvex::Server::Crypto
