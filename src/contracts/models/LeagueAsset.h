#pragma once

#include "core/Geometry.h"
#include "platform/Picture.h"
#include "platform/Strings.h"

#include <string>

namespace Quorvex {

/// The looks of one league. Its title is set in type, and its backgrounds are tinted with `borderColor`.
struct LeagueAsset {
    LocalizedText typeName;
    std::string typeID; ///< The league's number as decimal text.
    Color borderColor;
    Picture trophyImg; ///< The badge.
    Picture trophySprite;
    Picture chestSprite;
    Picture ringSprite; ///< Drawn around a player's picture.
};

} // namespace Quorvex
