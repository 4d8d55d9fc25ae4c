#pragma once

#include "contracts/chess/ChessTypes.h"
#include "features/multiplayer/GameRecords.h"
#include "features/multiplayer/analysis/GameAnalysis.h"
#include "features/multiplayer/analysis/MovesDial.h"
#include "widgets/Controls.h"
#include "widgets/DialogView.h"
#include "widgets/board/ChessBoard.h"

namespace Quorvex::Multiplayer {

/// Covers the game screen with a board of its own and the dial that steps through the finished game.
class AnalysisView : public View {
public:
    void PostConstruct();

    void SetOutcome(const ResultsVO& results) const;
    /// The board shows the final position, unmarked, until a move is selected.
    void ShowMoves(const std::vector<AnalysedMove>& moves, const ChessGrid& finalPosition, bool isLocked);
    /// Marks the move played and its grade, and draws the engine's choice.
    void MarkMove(const AnalysedMove& move, bool isLastMove);

    ChessBoard board{this, "analysisBoard"};
    MovesDial dial{this, "movesDial"};
    Button backButton{this, "backButton"};
    Button chatButton{this, "analysisChatButton"};
    Button unlockButton{this, "unlockButton"};
    Button exitButton{this, "exitButton"};

private:
    void OnDisable() override { legend.HideAtOnce(); }

    Label resultLine{this, "resultLine"};
    Label reasonLine{this, "reasonLine"};
    Node moveMarks{this, "moveMarks"};
    BoardArrow bestMoveArrow{this, "bestMoveArrow"};
    BoardMarker bestMoveCell{this, "bestMoveCell"};
    BoardMarker playedCell{this, "playedCell"};
    Node gradeBadge{this, "gradeBadge"};
    Tooltip bestMoveTooltip{this, "bestMoveTooltip"};
    Tooltip gradeTooltip{this, "gradeTooltip"};
    DialogView legend{this, "legend"};
};

} // namespace Quorvex::Multiplayer
