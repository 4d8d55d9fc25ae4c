#pragma once

#include "contracts/economy/StoreSignals.h"
#include "widgets/board/GameBoard.h"
#include "widgets/board/ModalBlocker.h"
#include "widgets/board/MovePanels.h"
#include "widgets/board/SpecialHintButton.h"

namespace Quorvex {

class IAnalyticsService;

/// A game screen's three ways of asking the engine, and the drawing of its answers. A request blocks the screen until
/// `Render` or `Cancel`. The special hint is paid for once it has been found, so one that fails costs nothing.
class HintControls : public Owner {
public:
    /// The screen's layout has the nodes `hintButton`, `hindsightButton` and `specialHintButton`.
    HintControls(View* screen, GameBoard& board, ModalBlocker blocker);

    /// A game's signals: its two requests, and what it announces.
    struct Game {
        Signal<bool>& getHint;
        Signal<>& cancelHint;
        Signal<>& hintFailed;
        Signal<bool>& hintAvailable;
        Signal<bool>& hindsightAvailable;
    };
    void Serve(const Game& game);

    /// For a new showing of the screen: all off, nothing drawn.
    void Reset();
    /// A best move goes to the coach panel, anything else to the move meter. The answer to a cancelled request is
    /// dropped; a first game's hints need no request.
    void Render(const HintVO& hint, bool isOnboarding = false, bool playSound = true);
    void Cancel();

    Button hintButton;
    Button hindsightButton;
    SpecialHintButton specialHint;
    Tooltip strengthOnboardingTooltip;
    Tooltip coachOnboardingTooltip;

    /// The screen answers by asking for a best move, or with `Cancel`.
    Signal<> specialHintClickedSignal;
    /// A special hint is about to be drawn and its gems, if any, are paid: the game counts it.
    Signal<> specialHintUsed;

private:
    void Ask(const Game& game, bool isHindsight);
    void BeginWaiting(const Game& game, const Node& button);
    void EndWaiting();
    void OnItemPurchased(const StoreItemPtr& item, PurchaseResult result);
    void DeliverSpecialHint(const HintVO& hint);
    char LetterOf(const std::string& pieceName) const;

    Inject<IAnalyticsService> analyticsService;
    Inject<IAudioService> audioService;
    Inject<SkinRefs> skinRefs;
    Inject<PurchaseStoreItemSignal> purchaseStoreItemSignal;
    Inject<PurchaseStoreItemResultSignal> purchaseStoreItemResultSignal;
    GameBoard& board;
    ModalBlocker blocker;
    /// The button whose request is being worked out.
    const Node* waiting = nullptr;
    /// The special hint that waits for its purchase.
    std::optional<HintVO> found;
    bool isBuying = false;
    CoachView coachView{&board, "coachView"};
    StrengthAnim strengthPanel{&board, "strengthPanel"};
};

} // namespace Quorvex
