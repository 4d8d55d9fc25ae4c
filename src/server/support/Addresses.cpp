/*
 * Reduces an address to its network block by parsing it into bytes, zeroing the host part and
 * printing it back, so different spellings of one address give the same text.
 */
#include "server/support/Addresses.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

namespace Quorvex::Server {

std::string AddressBlock(const std::string& address) {
    std::array<unsigned char, 16> bytes{};
    char text[INET6_ADDRSTRLEN] = {};
    if (inet_pton(AF_INET, address.c_str(), bytes.data()) == 1) {
        bytes[3] = 0;
        return std::string(inet_ntop(AF_INET, bytes.data(), text, sizeof text)) + "/24";
    }
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1) return address;

    constexpr std::array<unsigned char, 12> MappedPrefix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    // This must come before the /64 case: mapped addresses share their first 64 bits, so all of
    // IPv4 would fall into one block. The IPv4 address lies in bytes 12 to 15.
    if (std::equal(MappedPrefix.begin(), MappedPrefix.end(), bytes.begin())) {
        bytes[15] = 0;
        return std::string(inet_ntop(AF_INET, bytes.data() + 12, text, sizeof text)) + "/24";
    }
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return std::string(inet_ntop(AF_INET6, bytes.data(), text, sizeof text)) + "/64";
}

} // namespace Quorvex::Server
