/*
 * Fills a wheel with one row for each move and turns it by drag, tap or code. A drag or a tap ends
 * in ScrollTo, whose finished tween reports the row, while JumpTo only places the wheel. A change
 * of the wheel's position, whatever caused it, runs OnTurned, which moves the arrows and plays the
 * tick as rows pass.
 */
#include "features/multiplayer/analysis/MovesDial.h"

#include "contracts/chess/AiRecords.h"
#include "platform/scene/Context.h"

namespace Quorvex::Multiplayer {
namespace {

constexpr int SPIN_ROWS = 5;
constexpr float SPIN_SECONDS = 1.3f;
constexpr float SNAP_SECONDS = 0.2f;
constexpr float ARROW_SPREAD = 20;
constexpr float ARROW_SECONDS = 0.1f;
/// A row is between the arrows while it is this near to the middle, in rows.
constexpr float ARROW_REACH = 0.3f;
constexpr float SMALLEST_ADVANTAGE = 0.1f;

} // namespace

void AnalysisMoveView::SetupMove(int index, const AnalysedMove& move, bool isLocked, bool isLastMove) const {
    const ChessMove& played = move.analysis.playerMove;
    SetName(fmt::format("move{}", index + 1));
    // Indexes 0 and 1 are the two halves of move 1, so index 4 reads "3." and index 5 has no
    // number.
    Set("moveNumber", index % 2 == 0 ? fmt::format("{}.", index / 2 + 1) : "");
    Set("text", played.ToShortString());
    if (played.piece) Set("source", skinRefs->Piece(played.piece->name.front()));
    Set("locked", isLocked);
    Set("last", isLastMove);

    const bool isRemarkable = move.analysis.isPlayerMove && move.Quality() != MoveQuality::NORMAL;
    Set("grade", std::string(isLocked ? "LOCKED" : isRemarkable ? ToString(move.Quality()) : ""));

    // An unknown advantage counts as 0 and so leaves the text unset, like one below the threshold.
    const float advantage = move.Advantage().value_or(0);
    if (std::abs(advantage) < SMALLEST_ADVANTAGE) return;
    Set("advantage", advantage);
    // Rounded to one decimal and always signed: 1.26 gives "+1.3" and 2 gives "+2".
    Set("advantageText", fmt::format("{:+g}", std::round(advantage * 10) / 10));
}

MovesDial::MovesDial(View* parent, std::string_view name) : View(parent, name) {
    Listen(wheel.Event("contentYChanged"), &MovesDial::OnTurned);
    // A drag takes over from a running tween, which would otherwise pull against it.
    Listen(wheel.Event("movementStarted"), [this] { wheel.KillTweens(); });
    Listen(wheel.Event("movementEnded"), [this] { ScrollTo(std::lround(WheelPosition()), SNAP_SECONDS); });
}

Routine MovesDial::ShowMoves(std::vector<AnalysedMove> moves, bool isLocked) {
    rows.clear();
    const Node column = Find("dialRows");
    for (int index = 0; index < std::ssize(moves); ++index) {
        AnalysisMoveView& row = *rows.emplace_back(MakeView<AnalysisMoveView>(column));
        row.SetupMove(index, moves[index], isLocked, index + 1 == std::ssize(moves));
        // The dial ticks as the row comes between its arrows (`OnTurned`), so the tap itself is silent.
        row.Listen(row.clicked, [this, index] { ScrollTo(index, SNAP_SECONDS); });
    }
    LayoutNow();
    // With 40 moves a locked dial jumps to row 34 and spins to 39, and an open one spins from 5 to
    // 0. Shorter games spin over the rows they have.
    JumpTo(isLocked ? std::max(LastIndex() - SPIN_ROWS, 0) : std::min(LastIndex(), SPIN_ROWS));
    SetEnabled(false);
    ScrollTo(isLocked ? LastIndex() : 0, SPIN_SECONDS);
    co_await Seconds(SPIN_SECONDS);
    SetEnabled(true);
}

void MovesDial::ScrollTo(int index, float seconds) {
    wheel.Call("stop");
    wheel.KillTweens();
    wheel.Tween().Property("contentY", index * rowHeight, seconds).OnComplete([this, index] {
        moveSelected.Dispatch(index);
    });
}

void MovesDial::JumpTo(int index) {
    wheel.KillTweens();
    wheel.Set("contentY", index * rowHeight);
}

void MovesDial::OnTurned() {
    const int nearest = std::lround(WheelPosition());
    const auto row = std::abs(WheelPosition() - nearest) < ARROW_REACH ? std::optional(nearest) : std::nullopt;
    // A position of 2.2 counts as row 2 and 2.5 as no row. Nothing happens until that answer
    // changes, so a row ticks once as it comes in.
    if (std::exchange(rowBetweenArrows, row) == row) return;
    KillTweens();
    Tween().Property("arrowSpread", row ? 0 : ARROW_SPREAD, ARROW_SECONDS);
    if (row) audioService->Play(Sound::SFX_MOVE_DIAL_SELECTED);
}

} // namespace Quorvex::Multiplayer
