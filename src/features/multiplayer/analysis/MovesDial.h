#pragma once

#include "contracts/settings/IAudioService.h"
#include "features/multiplayer/analysis/GameAnalysis.h"
#include "platform/scene/View.h"
#include "widgets/board/SkinRefs.h"

namespace Quorvex::Multiplayer {

/// One row of the dial.
class AnalysisMoveView : public View {
public:
    void SetupMove(int index, const AnalysedMove& move, bool isLocked, bool isLastMove) const;

    // Silent: the dial ticks as the row it turns to comes between its arrows.
    Signal<>& clicked = Event("clicked");

private:
    Inject<SkinRefs> skinRefs;
};

/// The moves of a game on a wheel that is dragged or tapped, and reports the move that it comes to rest on.
class MovesDial : public View {
public:
    MovesDial(View* parent, std::string_view name);

    /// Spins to the last move when locked, else to the first. There must be a move.
    Routine ShowMoves(std::vector<AnalysedMove> moves, bool isLocked);
    void ScrollTo(int index, float seconds);
    /// Unreported.
    void JumpTo(int index);
    int LastIndex() const { return static_cast<int>(rows.size()) - 1; }

    Signal<int> moveSelected;

private:
    void OnDisable() override { wheel.KillTweens(); }
    void OnTurned();
    /// In rows from the first.
    float WheelPosition() const { return wheel.GetFloat("contentY") / rowHeight; }

    const float rowHeight = GetFloat("rowHeight");
    Node wheel{this, "dialWheel"};
    std::vector<ViewPtr<AnalysisMoveView>> rows;
    std::optional<int> rowBetweenArrows;
    Inject<IAudioService> audioService;
};

} // namespace Quorvex::Multiplayer
