#pragma once

#include "widgets/board/GameBoard.h"
#include "widgets/board/ModalBlocker.h"
#include "widgets/board/MovePanels.h"
#include "widgets/board/SpecialHintButton.h"

namespace Quorvex {

/// A game screen's three ways of asking the engine, and the drawing of its answers. A request blocks the screen until
/// `Render` or `Cancel`.
class HintControls : public Owner {
public:
    /// The screen's layout has the nodes `hintButton`, `hindsightButton` and `specialHintButton`.
    HintControls(View* screen, GameBoard& board, ModalBlocker blocker);

    /// For a new showing of the screen: all off, nothing drawn.
    void Reset();
    /// A best move goes to the coach panel, anything else to the move meter.
    void Render(const HintVO& hint, bool isOnboarding = false, bool playSound = true);
    void Cancel();

    Button hintButton;
    Button hindsightButton;
    SpecialHintButton specialHint;
    Tooltip strengthOnboardingTooltip;
    Tooltip coachOnboardingTooltip;

    /// Comes before each of the three requests: the screen must cancel the last hint, which leads to `Cancel`.
    Signal<> cancelRequested;
    Signal<> hintClickedSignal;
    Signal<> hindsightClickedSignal;
    Signal<bool> specialHintClickedSignal; ///< It is a free one.

private:
    void BeginWaiting(const Node& button);
    void EndWaiting();
    char LetterOf(const std::string& pieceName) const;

    Inject<IAudioService> audioService;
    Inject<SkinRefs> skinRefs;
    GameBoard& board;
    ModalBlocker blocker;
    CoachView coachView{&board, "coachView"};
    StrengthAnim strengthPanel{&board, "strengthPanel"};
};

} // namespace Quorvex
