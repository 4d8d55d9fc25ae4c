/*
 * Connects the aids bar to hints and the safe move. Hint requests go out as signals, and rendered
 * hints come back to the shared HintControls if the match is still valid. A special hint is paid
 * for when it is reported used, which changes the preferences and the active match and then the
 * button. The end of a game resets the hints and disables the safe move until updateFindViewSignal
 * enables it again.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/match/FindMatchSignals.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "contracts/navigation/NavigatorLink.h"
#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/screen/AidsBar.h"
#include "platform/scene/Context.h"

namespace Quorvex::Multiplayer {
namespace {

// The two flags are tested together for a free hint that is still there to spend; AVAILABLE by
// itself decides what the button shows.
constexpr auto UNUSED_FREE_HINT = FreePowerUpStatus::NOT_CONSUMED | FreePowerUpStatus::AVAILABLE;

/// Asks for hints, counts the special ones, and works the safe move.
class AidsMediator : public Mediator<AidsBar> {
public:
    void OnRegister() override {
        RegisterHints();
        RegisterSpecialHint();
        RegisterSafeMove();
        // Undoes what OnGameEnded did to the safe move button, and drops any hint state left from
        // the game before.
        Listen(updateFindViewSignal, [this] {
            hints.Reset();
            view.safeMove.button.SetEnabled(true);
        });
        Listen(updateResultDialogSignal, &AidsMediator::OnGameEnded);
    }

private:
    void RegisterHints() {
        hints.Serve(
            {*getHintSignal, *cancelHintSingal, *hintFailedSignal, *hintAvailableSignal, *hindsightAvailableSignal});
        Listen(renderHintSignal, [this](const HintVO& hint) {
            // A hint may arrive after the bar is hidden or the challenge has ended; it is dropped
            // then.
            if (view.IsShown() && chessboardModel->IsValidChallenge()) hints.Render(hint);
        });
    }

    void RegisterSpecialHint() {
        Listen(hints.specialHintClickedSignal, &AidsMediator::OnGetSpecialHint);
        Listen(hints.specialHintUsed, &AidsMediator::ConsumeHint);
        Listen(setupSpecialHintSignal, [this](const SpecialHintVO& vo) {
            specialHint.Setup(vo);
            // Setup doesn't receive the free hint flag, which lives in the preferences, so it is
            // read again here.
            RefreshFreeHint();
        });
        Listen(freeHintAvailableSignal, &AidsMediator::RefreshFreeHint);
        Listen(specialHintAvailableSignal, &AidsMediator::ToggleSpecialHintButton);
        Listen(turnSwapSignal, &AidsMediator::ToggleSpecialHintButton);
        Listen(view.board.opponentMoveRenderComplete, [this](const MoveVO& move) {
            if (chessboardModel->IsValidChallenge()) specialHint.ShowBubble(move.opponentScore);
        });
    }

    void RegisterSafeMove() {
        view.safeMove.Serve(navigator, NavigatorViewId::MULTIPLAYER_SAFE_MOVE_DLG, *updateSafeMoveCountSignal,
                            *updateSafeMoveStateSignal, *disableUndoBtnSignal);
        Listen(view.safeMove.safeMoveBtnClickedSignal, [this] {
            if (chessboardModel->IsValidChallenge()) toggleSafeModeSignal->Dispatch();
        });
        Listen(view.safeMove.answered, [this](bool keep) {
            if (chessboardModel->IsValidChallenge()) safeMoveSignal->Dispatch(keep);
        });
    }

    // Asking costs nothing yet: the count changes in ConsumeHint, which waits for specialHintUsed.
    void OnGetSpecialHint() {
        if (IsOnboarding()) analyticsService->Event(AnalyticsEventId::onboarding_hint_used);
        getHintSignal->Dispatch(true);
    }

    // Pays for one special hint, the free one first. With the free hint unused and 2 in freeHints,
    // the first use marks the free hint consumed and leaves the 2; a use after it is consumed
    // takes freeHints to 1. At 0 nothing is taken off, but the use is still counted.
    void ConsumeHint() {
        const auto match = matchInfoModel->activeMatch;
        if (!match) return;
        // A reference, so the assignments below write straight to the preferences model.
        auto& freeHint = preferencesModel->freeHint;
        if (HasFlags(freeHint, UNUSED_FREE_HINT))
            freeHint = FreePowerUpStatus::CONSUMED;
        else if (match->freeHints > 0)
            --match->freeHints;
        // During onboarding the hint keeps its AVAILABLE flag even after use, so RefreshFreeHint
        // goes on showing it as free.
        if (IsOnboarding()) freeHint = freeHint | FreePowerUpStatus::AVAILABLE;
        ++match->playerPowerupUsedCount;
        // Comes after both counters have changed, so that the button gets the new values.
        specialHint.Update(match->playerPowerupUsedCount, match->freeHints);
        RefreshFreeHint();
    }

    void OnGameEnded() {
        // An unused free hint doesn't outlast the game: it is marked consumed here just as if it
        // had been spent.
        if (HasFlags(preferencesModel->freeHint, UNUSED_FREE_HINT))
            preferencesModel->freeHint = FreePowerUpStatus::CONSUMED;
        RefreshFreeHint();
        hints.Reset();
        view.safeMove.button.SetEnabled(false);
    }

    void RefreshFreeHint() {
        // The flag is set before Refresh, which takes no argument and so has to find it on the
        // button.
        specialHint.hasFreeHint = HasFlags(preferencesModel->freeHint, FreePowerUpStatus::AVAILABLE);
        specialHint.Refresh();
    }

    void ToggleSpecialHintButton(bool on) {
        specialHint.Toggle(on);
        // The pulse draws attention to the button when it turns on, and is kept for onboarding.
        if (on && IsOnboarding()) specialHint.Pulse();
    }

    // A match request for a bot is what counts as onboarding here; the analytics event, the kept
    // free hint and the pulse all depend on it.
    bool IsOnboarding() const { return findMatchAction->IsBotRequest(); }

    HintControls& hints = view.hints;
    // Members are initialised in the order of declaration, so this must stay below hints, which it
    // reads.
    SpecialHintButton& specialHint = hints.specialHint;
    NavigatorLink navigator;

    Inject<FindMatchAction> findMatchAction;
    Inject<IAnalyticsService> analyticsService;
    Inject<IChessboardModel> chessboardModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPreferencesModel> preferencesModel;

    Inject<CancelHintSingal> cancelHintSingal;
    Inject<DisableUndoBtnSignal> disableUndoBtnSignal;
    Inject<FreeHintAvailableSignal> freeHintAvailableSignal;
    Inject<GetHintSignal> getHintSignal;
    Inject<HindsightAvailableSignal> hindsightAvailableSignal;
    Inject<HintAvailableSignal> hintAvailableSignal;
    Inject<HintFailedSignal> hintFailedSignal;
    Inject<RenderHintSignal> renderHintSignal;
    Inject<SafeMoveSignal> safeMoveSignal;
    Inject<SetupSpecialHintSignal> setupSpecialHintSignal;
    Inject<SpecialHintAvailableSignal> specialHintAvailableSignal;
    Inject<ToggleSafeModeSignal> toggleSafeModeSignal;
    Inject<TurnSwapSignal> turnSwapSignal;
    Inject<UpdateFindViewSignal> updateFindViewSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;
    Inject<UpdateSafeMoveCountSignal> updateSafeMoveCountSignal;
    Inject<UpdateSafeMoveStateSignal> updateSafeMoveStateSignal;
};

} // namespace

void BindAids(Context& context) {
    context.BindMediator<AidsBar, AidsMediator>();
}

} // namespace Quorvex::Multiplayer
