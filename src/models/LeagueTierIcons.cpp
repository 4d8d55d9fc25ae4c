/*
 * Describes the seven leagues in a fixed table and finds one by its number as text.
 */
#include "models/LeagueTierIcons.h"

namespace Quorvex {
namespace {

// Picture paths follow from the number: typeID "3" with chest "rare" gives leagues/3,
// leagues/3Trophy, leagues/3Ring and chests/rare.
LeagueAsset MakeAsset(const std::string& typeID, const char* name, std::uint32_t color, const std::string& chest) {
    return {.typeName = Tr("LeaguesTable", name),
            .typeID = typeID,
            .borderColor = Color::Rgb(color),
            .trophyImg = Picture("leagues/" + typeID),
            .trophySprite = Picture("leagues/" + typeID + "Trophy"),
            .chestSprite = Picture("chests/" + chest),
            .ringSprite = Picture("leagues/" + typeID + "Ring")};
}

} // namespace

const LeagueAsset* FindLeagueAsset(const std::string& typeID) {
    // Built on the first call and kept until the program ends, so the pointers returned below stay
    // valid and need no freeing.
    static const LeagueAsset ASSETS[] = {
        MakeAsset("0", "Training", 0x6FA86A, "common"), MakeAsset("1", "Bronze", 0xC07B4A, "common"),
        MakeAsset("2", "Silver", 0xAEB9C9, "common"),   MakeAsset("3", "Gold", 0xEDB03C, "rare"),
        MakeAsset("4", "Platinum", 0x4FC7B6, "rare"),   MakeAsset("5", "Diamond", 0x55B8FA, "epic"),
        MakeAsset("6", "Master", 0xA465F0, "epic"),
    };
    for (const LeagueAsset& asset : ASSETS) {
        if (asset.typeID == typeID) return &asset;
    }
    return nullptr;
}

} // namespace Quorvex
