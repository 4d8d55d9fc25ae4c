#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The markup of labels marked `rich`: <b>, <i>, <u>, <s>, <br>, <color=#RRGGBB[AA]>, <alpha=#AA>, <size=40>,
/// <size=150%>, <link=id> and <sprite=N> (the art "sprites/N") or <sprite=ArtName>. Tags may stay unclosed, and
/// anything else is text.
namespace Quorvex::RichText {

/// Makes a player's text safe to put inside markup.
std::string Escape(std::string_view text);

/// The HTML that Qt draws, for a label of that pixel size and 0xRRGGBB colour.
std::string ToHtml(std::string_view markup, int pixelSize, std::uint32_t rgb);

} // namespace Quorvex::RichText
