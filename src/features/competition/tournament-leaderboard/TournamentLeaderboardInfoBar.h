#pragma once

#include "contracts/models/TournamentData.h"
#include "widgets/Controls.h"

namespace Quorvex {

/// The three explanations under a tournament's header. One shows at a time, and fades after a while.
class TournamentLeaderboardInfoBar : public Owner {
public:
    /// Finds its buttons and tooltips in the screen's layout.
    explicit TournamentLeaderboardInfoBar(View* screen);

    void SetGameMode(const TournamentData& tournament) const;
    void HideTooltips();

private:
    void Toggle(Tooltip& tooltip);
    Routine FadeLater(Tooltip* tooltip);

    Button rulesButton;
    Button totalScoreButton;
    Button gameModeButton;
    Tooltip rulesTooltip;
    Tooltip totalScoreTooltip;
    Tooltip gameModeTooltip;
};

} // namespace Quorvex
