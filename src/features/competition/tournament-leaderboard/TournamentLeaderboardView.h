#pragma once

#include "features/competition/arena/TournamentLiveItem.h"
#include "features/competition/standings/Standings.h"
#include "features/competition/tournament-leaderboard/TournamentLeaderboardInfoBar.h"

namespace Quorvex {

/// One tournament: its prizes before the player has entered, its ranking afterwards, and its results at the end.
class TournamentLeaderboardView : public View {
public:
    TournamentLeaderboardView();

    // The header and the footer
    void ShowFrame(const LiveTournamentData& tournament);
    void ShowFrame(const JoinedTournamentData& tournament, bool isOver);
    void ShowTickets(int count) const { Set("tickets", count); }
    void EnableNavButtons(bool enable) const;

    // The rows
    void ClearRows();
    void ShowRows(const LiveTournamentData& tournament);
    void ShowRows(const JoinedTournamentData& tournament, const std::string& playerId, const Picture& playerPicture);
    void ShowOwnPicture(const Picture& picture) const { pinnedPlayerBar.avatar.SetPicture(picture); }

    Button backButton{this, "backButton"};
    Button enterButton{this, "enterButton"};
    Button collectButton{this, "collectButton"};
    Tooltip noPrizeTooltip{this, "noPrizeTooltip"};
    TournamentLiveItem header{this, "header"};
    Signal<TournamentReward> playerBarChestClickSignal;

private:
    void OnDisable() override { infoBar.HideTooltips(); }
    void ListenToChests();
    /// The player's row is repeated at the foot of the list while it is out of view.
    void UpdatePinnedStrip() const;

    TournamentLeaderboardInfoBar infoBar{this};
    Standings standings{this, "standings"};
    Node pinnedStrip{this, "pinnedStrip"};
    LeaderboardPlayerBar pinnedPlayerBar{this, "pinnedPlayerBar"};
    const LeaderboardPlayerBar* ownRow = nullptr;
};

} // namespace Quorvex
