/*
 * Shows one tooltip per button and lets it fade by itself. Each tap goes through Toggle, which
 * first clears the three tooltips and their running timers, so that at most one is shown and one
 * FadeLater runs.
 */
#include "features/competition/tournament-leaderboard/TournamentLeaderboardInfoBar.h"

#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

constexpr double READING_SECONDS = 6;
constexpr float FADE_SECONDS = 2;

} // namespace

TournamentLeaderboardInfoBar::TournamentLeaderboardInfoBar(View* screen)
    : rulesButton(screen, "rulesButton"), totalScoreButton(screen, "totalScoreButton"),
      gameModeButton(screen, "gameModeButton"), rulesTooltip(screen, "rulesTooltip"),
      totalScoreTooltip(screen, "totalScoreTooltip"), gameModeTooltip(screen, "gameModeTooltip") {
    OnTap(*this, rulesButton, [this] { Toggle(rulesTooltip); });
    OnTap(*this, totalScoreButton, [this] { Toggle(totalScoreTooltip); });
    OnTap(*this, gameModeButton, [this] { Toggle(gameModeTooltip); });
}

void TournamentLeaderboardInfoBar::SetGameMode(const TournamentData& tournament) const {
    // The championship's name is too long for a third of the bar.
    constexpr std::ptrdiff_t LONGEST_NAME = 14;
    const LocalizedText name = ServerText(tournament.shortCode, tournament.name);
    // Counts characters, not bytes, by leaving out UTF-8 continuation bytes (10xxxxxx): "é" is C3
    // A9 and counts once.
    const auto characters =
        std::ranges::count_if(name.Text(), [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
    gameModeButton.Set("text", characters <= LONGEST_NAME ? Node::Value(name)
                                                          : Node::Value(Tr("TournamentsTable", "gameMode")));
    gameModeTooltip.SetText(Tr("TournamentsTable", "gameModeTooltip", name));
}

void TournamentLeaderboardInfoBar::HideTooltips() {
    // Stopped first, or an old FadeLater could go on to hide a tooltip opened since.
    StopAllRoutines();
    for (Tooltip* tooltip : {&rulesTooltip, &totalScoreTooltip, &gameModeTooltip}) {
        tooltip->KillTweens();
        tooltip->SetAlpha(1);
        tooltip->Hide();
    }
}

void TournamentLeaderboardInfoBar::Toggle(Tooltip& tooltip) {
    // Read before HideTooltips, which would make it false each time; this is how a second tap
    // closes the tooltip.
    const bool wasShown = tooltip.IsActive();
    HideTooltips();
    if (wasShown) return;
    tooltip.Show();
    FadeLater(&tooltip);
}

Routine TournamentLeaderboardInfoBar::FadeLater(Tooltip* tooltip) {
    co_await Seconds(READING_SECONDS);
    co_await tooltip->Tween().Fade(0, FADE_SECONDS);
    // Alpha is still 0 here; HideTooltips sets it back to 1 before the next Show.
    tooltip->Hide();
}

} // namespace Quorvex
