/*
 * Fills the bar from a player's profile or from a made-up character; both write the same values,
 * so the later call wins.
 */
#include "widgets/board/PlayerBar.h"

#include "contracts/models/ProfileVO.h"
#include "utils/FormatUtil.h"
#include "widgets/Sprites.h"

namespace Quorvex {

void PlayerBar::SetProfile(const ProfileVO& profile) const {
    avatar.SetProfile(profile);
    Set("playerName", profile.playerName);
    Set("flag", Sprites::Flag(profile.countryId));
    SetRating(profile.eloScore);
}

void PlayerBar::SetCharacter(const Picture& face, const Value& name, const Value& detail) const {
    avatar.SetPicture(face);
    Set("playerName", name);
    // The empty picture replaces a flag that an earlier `SetProfile` may have left.
    Set("flag", Picture());
    Set("detail", detail);
}

void PlayerBar::SetRating(int eloScore) const {
    Set("detail", FormatUtil::WithThousandsSeparators(eloScore));
}

} // namespace Quorvex
