/*
 * Draws the classic lobby and its dialogs from the values that the mediator hands over. A menu
 * update ends the processing state and passes the strength on to the dialog, while the tournament
 * strip runs its own countdown from a stored end time. Showing a tournament restarts that
 * countdown and turning the strip off stops it.
 */
#include "features/lobby/classic/LobbyView.h"

#include "utils/FormatUtil.h"
#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

constexpr Vec2 REWARD_DROP_START{0, 1500};
constexpr float REWARD_DROP_SECONDS = 0.7f;

} // namespace

void StartCPUGameDlgView::UpdateStrength(const LobbyVO& vo) const {
    const int level = vo.selectedStrength;
    const bool isLowest = level == vo.minStrength;
    // The neighbours of the level are shown beside it, blank at the ends: in a range of 1 to 10,
    // level 1 has no previous and 2 as next, level 10 has 9 and no next.
    strength.SetText(std::to_string(level));
    strength.Set("previous", isLowest ? "" : std::to_string(level - 1));
    strength.Set("next", !isLowest && level == vo.maxStrength ? "" : std::to_string(level + 1));
}

void RewardUnlockedDlgView::Present(const Picture& icon, const std::string& name) {
    rewardIcon.SetPicture(icon);
    rewardName.SetText(name);
    Show();
    // Set after Show and before the tween, so that the movement starts at the offset and ends at
    // the resting place.
    stage.SetOffset(REWARD_DROP_START);
    stage.Tween().Offset({}, REWARD_DROP_SECONDS);
}

void TournamentStrip::ShowTournament(const LocalizedText& badge, std::int64_t endsAtUTCSeconds) {
    SetEnabled(true);
    tournamentBadge.SetText(badge);
    endTimeUTCSeconds = endsAtUTCSeconds;
    // Each call starts a countdown, so the one from an earlier call must stop first or several
    // would write to the same text.
    StopAllRoutines();
    CountDown();
}

void TournamentStrip::ShowPrize(const Picture& chest, const std::string& trophies) const {
    tournamentChest.SetPicture(chest);
    tournamentTrophies.SetText(trophies);
}

void TournamentStrip::TurnOff() {
    StopAllRoutines();
    SetEnabled(false);
    tournamentBadge.SetText("");
}

Routine TournamentStrip::CountDown() {
    ShowTimeLeft(0);
    while (true) {
        co_await RealSeconds(1);
        ShowTimeLeft(1);
    }
}

void TournamentStrip::ShowTimeLeft(int secondsEarly) const {
    // Computed from the clock each time instead of counted down, so late ticks do not add up to an
    // error. The division drops the milliseconds.
    const std::int64_t left = endTimeUTCSeconds - TimeUtil::unixTimestampMilliseconds() / 1000;
    const TimeSpan shown = TimeSpan::FromSeconds(static_cast<double>(left - secondsEarly));
    Set("detail", TimeUtil::FormatTimeLeft(shown));
}

void LobbyView::UpdateView(const LobbyVO& vo) {
    // Any menu update counts as the end of waiting, including the one sent when the page
    // registers.
    ShowProcessing(false);
    UpdateStrength(vo);
    computerLabel.SetText(vo.inProgress ? Tr("LobbyTable", "classicLevel", vo.selectedStrength)
                                        : Tr("GlobalTable", "btnPlay"));
    onlinePlayersCount.SetText(
        Tr("LobbyTable", "classicActivePlayers", FormatUtil::AbbreviateNumber(vo.onlineCount, false)));
}

void LobbyView::UpdateStrength(const LobbyVO& vo) {
    isCPUGameInProgress = vo.inProgress;
    strengthDlg->UpdateStrength(vo);
}

void LobbyView::ShowProcessing(bool show) const {
    processingUi.SetActive(show);
    uiBlocker.SetActive(show);
}

// The order of the calls is the order on the page: heading, notice for an empty section, players,
// invite button. An empty list shows the notice, whose text depends on whether players are still
// expected.
void LobbyView::PlaceCommunity(const FriendBars& community, bool waiting) const {
    FriendStrips::Place(sectionPlaySomeoneNew);
    FriendStrips::Place(sectionPlaySomeoneNewEmpty);
    sectionPlaySomeoneNewEmpty.SetActive(community.empty());
    sectionPlaySomeoneNewEmpty.SetText(
        Tr("LobbyTable", waiting ? "classicWaitingForPlayers" : "classicCommunityEmpty"));
    for (const FriendBar* bar : community)
        FriendStrips::Place(*bar);
    FriendStrips::Place(defaultInvite);
}

} // namespace Quorvex
