#pragma once

#include "core/Geometry.h"
#include "platform/Picture.h"

#include <map>
#include <optional>

namespace Quorvex {

struct AssetBundle;

/// One chess set: the colours of its squares and its twelve pieces.
struct SkinContainer {
    /// Absent for any key but those of the sets that come with the game.
    static std::optional<SkinContainer> LoadSkin(const std::string& key);
    /// Absent when the bundle lacks a part.
    static std::optional<SkinContainer> FromBundle(const std::string& key, const AssetBundle& bundle);

    std::string skinName;
    Color light;
    Color dark;
    std::map<char, Picture> pieces; ///< By `ChessPieceName` letter.
};

} // namespace Quorvex
