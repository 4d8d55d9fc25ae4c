/*
 * Draws the analysis screen: the outcome lines, the board with its markers, and the dial.
 * ShowMoves resets everything to the unmarked final position and starts the dial; MarkMove then
 * decorates the board for one selected move. The buttons for the first and last move only scroll
 * the dial, so their moves are selected in the same way as the player's own.
 */
#include "features/multiplayer/analysis/AnalysisView.h"

#include "contracts/chess/AiRecords.h"
#include "features/multiplayer/results/Outcome.h"
#include "widgets/OnTap.h"

namespace Quorvex::Multiplayer {
namespace {

// The same for any length of game, so a longer one scrolls faster.
constexpr float END_TO_END_SECONDS = 0.6f;

LocalizedText GetMoveQualityText(MoveQuality quality) {
    switch (quality) {
    case MoveQuality::BLUNDER: return Tr("MultiplayerTable", "gradeBlunder");
    case MoveQuality::MISTAKE: return Tr("MultiplayerTable", "gradeMistake");
    case MoveQuality::PERFECT: return Tr("MultiplayerTable", "gradePerfect");
    // Any grade without a text of its own reads as an acceptable move.
    default: return Tr("MultiplayerTable", "multiplayerBoardOkMove");
    }
}

} // namespace

void AnalysisView::PostConstruct() {
    OnTap(*this, Find("firstMoveButton"), [this] { dial.ScrollTo(0, END_TO_END_SECONDS); });
    OnTap(*this, Find("lastMoveButton"), [this] { dial.ScrollTo(dial.LastIndex(), END_TO_END_SECONDS); });
    OnTap(*this, Find("bestMoveButton"), [this] { bestMoveTooltip.Show(); });
    OnTap(*this, Find("gradeButton"), [this] { gradeTooltip.Show(); });
    OnTap(*this, Find("analysisInfoButton"), [this] { legend.Show(); });
    OnTap(*this, legend.Find("closeButton"), [this] { legend.Hide(); });
}

void AnalysisView::SetOutcome(const ResultsVO& results) const {
    resultLine.SetText(ResultLine(results));
    reasonLine.SetText(ReasonLine(results));
}

void AnalysisView::ShowMoves(const std::vector<AnalysedMove>& moves, const ChessGrid& finalPosition, bool isLocked) {
    Set("locked", isLocked);
    Set("atEnd", true);
    board.ShowPosition(finalPosition);
    board.HideMarkers();
    moveMarks.SetActive(false);
    Show();
    // Ends whatever the dial was still doing for the previous list before it is given the new
    // moves.
    dial.StopAllRoutines();
    dial.ShowMoves(moves, isLocked);
}

// Works in stages: the squares of the move are marked in any case, the badge and its text need a
// grade, and the arrow needs a best move as well. Each early return must come after its own marks
// are switched off, or those of the move selected before would stay.
void AnalysisView::MarkMove(const AnalysedMove& move, bool isLastMove) {
    const MoveAnalysis& analysis = move.analysis;
    Set("atEnd", isLastMove);
    board.playerFromIndicator.Show(analysis.playerMove.from);
    board.playerToIndicator.Show(analysis.playerMove.to);

    bestMoveTooltip.Hide();
    gradeTooltip.Hide();
    moveMarks.SetActive(move.isGraded);
    if (!move.isGraded) return;
    playedCell.Place(analysis.playerMove.to);
    gradeBadge.Set("grade", std::string(ToString(move.Quality())));
    gradeTooltip.SetText(GetMoveQualityText(move.Quality()));

    // A failed analysis names no move.
    const bool hasBestMove = analysis.bestMove.from != analysis.bestMove.to;
    bestMoveArrow.SetActive(hasBestMove);
    bestMoveCell.SetActive(hasBestMove);
    if (!hasBestMove) return;
    bestMoveArrow.Draw(analysis.bestMove.from, analysis.bestMove.to);
    bestMoveCell.Place(analysis.bestMove.to);
}

} // namespace Quorvex::Multiplayer
