#pragma once

#include <cstddef>
#include <cstdint>

/// One WebSocket at `Path::Link` that carries the client's other sockets, its channels, so that a game holds one
/// connection for all of them. Frames are described in docs/protocol.md.
namespace Quorvex::Wire::Link {

/// The sign after a frame's channel number.
inline constexpr char Open = '+';  ///< From the client: {"target": path and query, "headers": [[name, value]]}
inline constexpr char Data = ':';  ///< Either way: a frame of the channel's own socket.
inline constexpr char Close = '-'; ///< Either way: the channel has ended, or its opening was refused.

/// Open at once on one link; a client needs two.
inline constexpr std::size_t MaxChannels = 8;
/// The highest channel number, so that a number is a few digits.
inline constexpr std::uint32_t MaxChannel = 999'999'999;
/// A link without a channel for this long is closed by the server.
inline constexpr std::int64_t LonelyLimitMs = 30'000;
/// And by the client after this long, which keeps it over a socket's quick replacement.
inline constexpr std::int64_t ClientLonelyMs = 5'000;

} // namespace Quorvex::Wire::Link
