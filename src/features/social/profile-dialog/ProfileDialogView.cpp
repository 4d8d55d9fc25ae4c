/*
 * Writes a profile into the labels, pictures and buttons of the dialog. `Fill` runs four
 * independent parts over the same data: who the opponent is, their record, the games between the
 * two players, and which actions are open. The last part goes through `ShowFriendState`, which the
 * mediator also calls by itself once adding or removing is done.
 */
#include "features/social/profile-dialog/ProfileDialogView.h"

#include "contracts/models/Friend.h"
#include "contracts/models/LeagueAsset.h"
#include "contracts/social/LongPlayStatus.h"
#include "utils/Flags.h"
#include "utils/FormatUtil.h"
#include "widgets/Sprites.h"

#include <cmath>

namespace Quorvex {
namespace {

constexpr auto Number = FormatUtil::WithThousandsSeparators;

} // namespace

void ProfileDialogView::Fill(const ProfileDialogVO& vo, const LeagueAsset* league) {
    FillIdentity(vo, league);
    FillRecord(vo);
    FillHeadToHead(vo);
    FillButtons(vo);
}

void ProfileDialogView::ShowFriendState(bool isFriend) const {
    // Each new friend state also ends the thinking state, so a refill cannot leave a button at
    // work.
    Set("thinking", false);
    Set("isFriend", isFriend);
}

void ProfileDialogView::FillIdentity(const ProfileDialogVO& vo, const LeagueAsset* league) const {
    opponentAvatar.SetFace(vo.oppProfilePic, vo.oppAvatarId, vo.oppAvatarColor, vo.oppProfileName);
    opponentAvatar.SetRing(vo.opponentLeagueBorder, vo.dailyEventRing);
    // An opponent across the board is there, whatever the last sign-in says.
    const bool isOnline = vo.oppOnline || vo.inGame;
    opponentAvatar.SetOnlineStatus(isOnline, vo.oppActive);
    Write("opponentName", vo.oppProfileName);
    Find("opponentFlag").Set("source", Sprites::Flag(vo.oppCountryCode));
    Write("country", Flags::GetCountry(vo.oppCountryCode));
    Write("playingSince", Tr("DynamicTable", "profilePlayingSince", vo.oppPlayingSinceDate));
    Write("lastSeen", Tr("DynamicTable", "friendsProfileLastPlayed", vo.oppLastSeen));
    // Online status and last visit exclude each other: an opponent in a game counts as online even
    // if `oppOnline` is false, and the last visit is hidden.
    Find("lastSeen").SetActive(!isOnline);

    // The league may be null, in which case the label is emptied so that the previous player's
    // league does not stay.
    Write("league", league ? Value(league->typeName) : std::string());
    Find("league").Set("art", Sprites::League(vo.league));
    Write("trophies", Number(vo.trophies));
    Write("socialLevel", Number(vo.lifetimeStarsReceivedLevel));
    Find("socialLevel").Set("art", Sprites::LikeIcon(vo.lifetimeStarsReceivedLevel));

    // The other player's device names the set, which this version of the game may not know.
    const Label theme = Find("theme");
    theme.SetActive(Strings::Has("ThemesTable", vo.activeSkinId));
    // An unknown theme leaves the method here, so anything that must be filled for every player
    // belongs above the theme.
    if (!theme.IsActive()) return;
    theme.SetText(Tr("ThemesTable", vo.activeSkinId));
    theme.Set("art", Sprites::StoreIcon(vo.activeSkinId));
}

void ProfileDialogView::FillRecord(const ProfileDialogVO& vo) const {
    // The first term is widened so that the whole sum is made in 64 bits and cannot overflow an
    // int.
    const std::int64_t total = std::int64_t{vo.oppTotalGamesWon} + vo.oppTotalGamesLost + vo.oppTotalGamesDrawn;
    Write("rating", Number(vo.oppElo));
    // Draws count as games played: 7 wins in 8 games are 87.5 and round to 88. Without games the
    // share is 0, which avoids a division by zero.
    Write("winPercentage", FormatUtil::Percent(total > 0 ? std::lround(100.0 * vo.oppTotalGamesWon / total) : 0));
    Write("winnings", FormatUtil::AbbreviateNumber(vo.totalEarnings, true));
    Write("wins", Number(vo.oppTotalGamesWon));
    Write("lost", Number(vo.oppTotalGamesLost));
    Write("draws", Number(vo.oppTotalGamesDrawn));
    Write("total", Number(total));
}

void ProfileDialogView::FillHeadToHead(const ProfileDialogVO& vo) const {
    Avatar(this, "playerAvatar")
        .SetFace(vo.playerProfilePic, vo.playerAvatarId, vo.playerAvatarColor, vo.playerProfileName);
    Write("playerName", vo.playerProfileName);
    Write("playerRating", Number(vo.playerElo));
    Find("playerFlag").Set("source", Sprites::Flag(vo.playerCountryCode));
    Write("playerWins", Number(vo.playerWinsCount));
    Write("opponentWins", Number(vo.opponentWinsCount));
}

void ProfileDialogView::FillButtons(const ProfileDialogVO& vo) const {
    // A long game counts as playing even while `inGame` is false.
    const bool isPlaying = vo.inGame || vo.longPlayStatus != static_cast<int>(LongPlayStatus::DEFAULT);
    ShowFriendState(!vo.isCommunity && vo.friendType && vo.friendType != Friend::FRIEND_TYPE_COMMUNITY);
    // Adding is barred only in a game against a bot. During a long game with a person, for
    // example, removing and blocking are off but adding stays on.
    addFriendButton.SetEnabled(!(vo.inGame && vo.isBot));
    removeFriendButton.SetEnabled(!isPlaying);
    blockButton.SetEnabled(!isPlaying && !vo.isCommunity);
}

} // namespace Quorvex
