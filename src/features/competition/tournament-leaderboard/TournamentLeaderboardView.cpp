/*
 * Shows one tournament as a frame and a list of rows, which the ShowFrame and ShowRows overloads
 * fill separately. ownRow points into standings.rows, so it holds only until the rows are
 * replaced: both ShowRows overloads start with ClearRows, which drops it. Scrolling, clearing and
 * filling the player's own ranking all lead to UpdatePinnedStrip, which decides from ownRow
 * whether the copy at the foot is shown.
 */
#include "features/competition/tournament-leaderboard/TournamentLeaderboardView.h"

#include "widgets/OnTap.h"

namespace Quorvex {

TournamentLeaderboardView::TournamentLeaderboardView() {
    Listen(standings.rows.scrolled, [this] { UpdatePinnedStrip(); });
    OnTap(*this, pinnedPlayerBar.chestButton, [this] { playerBarChestClickSignal.Dispatch(pinnedPlayerBar.reward); });
}

void TournamentLeaderboardView::ShowFrame(const LiveTournamentData& tournament) {
    header.UpdateItem(tournament);
    infoBar.SetGameMode(tournament);
    Set("joined", false);
    Set("over", false);
    Set("back", true);
}

void TournamentLeaderboardView::ShowFrame(const JoinedTournamentData& tournament, bool isOver) {
    header.UpdateItem(tournament, isOver);
    infoBar.SetGameMode(tournament);
    Set("joined", true);
    Set("over", isOver);
    Set("back", !isOver);
}

void TournamentLeaderboardView::EnableNavButtons(bool enable) const {
    backButton.SetEnabled(enable);
    enterButton.SetEnabled(enable);
}

void TournamentLeaderboardView::ClearRows() {
    ownRow = nullptr;
    standings.ShowPleaseWait();
    UpdatePinnedStrip();
}

void TournamentLeaderboardView::ShowRows(const LiveTournamentData& tournament) {
    ClearRows();
    standings.Populate(tournament);
    ListenToChests();
}

void TournamentLeaderboardView::ShowRows(const JoinedTournamentData& tournament, const std::string& playerId,
                                         const Picture& playerPicture) {
    ClearRows();
    standings.Populate(tournament, playerId);
    ListenToChests();

    // If no row carries playerId, ownRow stays null and the strip stays hidden.
    for (std::size_t i = 0; i < standings.rows.Count(); ++i) {
        if (standings.rows[i].playerId != playerId) continue;
        ownRow = &standings.rows[i];
        // The entry is taken by the row's index, so the rows must stand in the order of
        // tournament.entries.
        pinnedPlayerBar.Populate(tournament.entries[i], ownRow->reward, true);
        ShowOwnPicture(playerPicture);
    }
    // The strip's test compares positions, so the new rows have to be laid out first.
    LayoutNow();
    UpdatePinnedStrip();
}

void TournamentLeaderboardView::ListenToChests() {
    // The handler keeps a reference to the row and reads its reward at the tap, so the row must
    // stay in place as long as the handler can run.
    for (const LeaderboardPlayerBar& row : standings.rows.Rows())
        OnTap(standings.rows, row.chestButton, [this, &row] { playerBarChestClickSignal.Dispatch(row.reward); });
}

void TournamentLeaderboardView::UpdatePinnedStrip() const {
    pinnedStrip.SetActive(ownRow && !standings.rows.Contains(ownRow->WorldPosition()));
}

} // namespace Quorvex
