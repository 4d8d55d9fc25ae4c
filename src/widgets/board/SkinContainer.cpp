/*
 * Builds a chess set from the game's own resources or from a downloaded bundle. Both ways first
 * read the square colours through `WithSquares` and then add one picture for each of the twelve
 * piece letters. A set is returned whole or not at all.
 */
#include "widgets/board/SkinContainer.h"

#include "contracts/lessons/DownloadableContent.h"
#include "core/Json.h"
#include "platform/Resources.h"
#include "widgets/Colors.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

constexpr std::array BUILT_IN_SKINS{"SkinWood", "SkinDark", "SkinBlitz", "SkinMarble", "SkinForest"};
constexpr std::string_view PIECE_LETTERS = "KQRBNPkqrbnp";
constexpr char SQUARES_FILE[] = "squares.json";

// Gives the file name without case differences in the letter: 'K' becomes "wK" and 'k' becomes
// "bK".
std::string PartName(char letter) {
    return {std::isupper(letter) ? 'w' : 'b', static_cast<char>(std::toupper(letter))};
}

std::optional<SkinContainer> WithSquares(const std::string& key, const std::string& squaresText) {
    // With exceptions off, malformed or empty text gives a value that is not an object, which the
    // next check rejects. A missing colour reads as null there, so it fails the string test.
    auto squares = Json::parse(squaresText, nullptr, false);
    if (!squares.is_object() || !squares["light"].is_string() || !squares["dark"].is_string()) return std::nullopt;
    const auto colour = [&](const char* name) { return Colors::Parse(squares[name].get<std::string>()); };
    return SkinContainer{key, colour("light"), colour("dark"), {}};
}

} // namespace

std::optional<SkinContainer> SkinContainer::LoadSkin(const std::string& key) {
    if (std::ranges::find(BUILT_IN_SKINS, key) == BUILT_IN_SKINS.end()) return std::nullopt;
    auto skin = WithSquares(key, Resources::Read(fmt::format("art/skins/{}/{}", key, SQUARES_FILE))).value();
    for (const char letter : PIECE_LETTERS)
        skin.pieces[letter] = fmt::format("skins/{}/{}", key, PartName(letter));
    return skin;
}

std::optional<SkinContainer> SkinContainer::FromBundle(const std::string& key, const AssetBundle& bundle) {
    const auto read = [&](const std::string& name) {
        const auto file = bundle.files.find(name);
        // A missing file reads as empty text, so a bundle without its squares file is turned down
        // by `WithSquares`.
        return file == bundle.files.end() ? std::string() : file->second;
    };
    auto skin = WithSquares(key, read(SQUARES_FILE));
    if (!skin) return std::nullopt;
    for (const char letter : PIECE_LETTERS) {
        const auto picture = Picture::FromBytes(read(PartName(letter) + ".svg"));
        if (!picture) return std::nullopt;
        skin->pieces[letter] = picture;
    }
    return skin;
}

} // namespace Quorvex
