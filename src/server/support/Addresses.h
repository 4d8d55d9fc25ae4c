#pragma once

#include <string>

namespace Quorvex::Server {

/// The block of addresses that the limits count as one: the /24 of an IPv4 address and the /64 of an IPv6 one, so
/// that a caller who holds a whole block gains nothing by spreading over it. An IPv4 address mapped into IPv6 is
/// the IPv4 one; text that is no address is its own block.
std::string AddressBlock(const std::string& address);

} // namespace Quorvex::Server
