/*
 * Turns taps on the bar of aids into signals for the game, and signals from the game into enabled
 * or disabled buttons. Hints are left to HintRequests, and the safe move works through its own
 * widget, which is given the navigator and the signals it needs. The two step buttons depend on
 * three flags that incoming signals overwrite; each change goes through one update, so both
 * buttons match the latest values.
 */
#include "contracts/navigation/NavigatorLink.h"
#include "contracts/settings/IAudioService.h"
#include "features/cpu/model/IChessboardModel.h"
#include "features/cpu/screen/HintRequests.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex::CPU {
namespace {

class AidsMediator : public Mediator<AidsBar> {
public:
    void OnRegister() override {
        Listen(view.shownChanged, [this](bool shown) {
            if (shown) Reset();
        });
        hintRequests.Register();
        RegisterSafeMove();
        RegisterSteps();
    }

    void OnRemove() override { hintRequests.CancelAll(); }

private:
    // Both steps stay disabled after this until their toggle signals come again. isPlayerTurn is
    // left as it was, so a turn announced before the bar was shown still counts.
    void Reset() {
        view.hints.Reset();
        view.safeMove.button.SetEnabled(true);
        canStepBackward = canStepForward = false;
        UpdateStepButtons();
    }

    void RegisterSafeMove() {
        auto& safeMove = view.safeMove;
        safeMove.Serve(navigator, NavigatorViewId::CPU_SAFE_MOVE_DLG, *updateSafeMoveCountSignal,
                       *updateSafeMoveStateSignal, *disableUndoBtnSignal);
        Listen(safeMove.safeMoveBtnClickedSignal, [this] { toggleSafeModeSignal->Dispatch(); });
        Listen(safeMove.answered, [this](bool keep) { safeMoveSignal->Dispatch(keep); });
    }

    void RegisterSteps() {
        OnTap(*this, view.stepBackwardButton, [this] { Step(false); });
        OnTap(*this, view.stepForwardButton, [this] { Step(true); });
        Follow(toggleStepBackwardSignal, canStepBackward);
        Follow(toggleStepForwardSignal, canStepForward);
        // Both signals feed one flag and the later one wins: after true from the first and false
        // from the second, neither step can be tapped.
        Follow(initInfiniteTimersSignal, isPlayerTurn);
        Follow(turnSwapSignal, isPlayerTurn);
    }

    // The flag is captured by reference and written whenever the signal comes, so pass a member of
    // this mediator; a local variable would be gone by then.
    void Follow(auto& signal, bool& flag) {
        Listen(signal, [this, &flag](bool value) {
            flag = value;
            UpdateStepButtons();
        });
    }

    void UpdateStepButtons() const {
        view.stepBackwardButton.SetEnabled(canStepBackward && isPlayerTurn);
        view.stepForwardButton.SetEnabled(canStepForward && isPlayerTurn);
    }

    // Without power mode the tap leads to the power play offer, and no step is sent. Otherwise the
    // hint is cancelled first, because it was asked for the position that the step is about to
    // change.
    void Step(bool forward) {
        if (!chessboardModel->powerMode) {
            return navigator.Navigate(NavigatorEvent::SHOW_CPU_POWER_PLAY);
        }
        cancelHintSingal->Dispatch();
        stepSignal->Dispatch(forward);
        audioService->Play(Sound::SFX_PLACE_PIECE);
    }

    HintRequests hintRequests{view};
    NavigatorLink navigator;
    bool canStepBackward = false;
    bool canStepForward = false;
    bool isPlayerTurn = false;

    Inject<IAudioService> audioService;
    Inject<IChessboardModel> chessboardModel;

    Inject<CancelHintSingal> cancelHintSingal;
    Inject<DisableUndoBtnSignal> disableUndoBtnSignal;
    Inject<InitInfiniteTimersSignal> initInfiniteTimersSignal;
    Inject<SafeMoveSignal> safeMoveSignal;
    Inject<StepSignal> stepSignal;
    Inject<ToggleSafeModeSignal> toggleSafeModeSignal;
    Inject<ToggleStepBackwardSignal> toggleStepBackwardSignal;
    Inject<ToggleStepForwardSignal> toggleStepForwardSignal;
    Inject<TurnSwapSignal> turnSwapSignal;
    Inject<UpdateSafeMoveCountSignal> updateSafeMoveCountSignal;
    Inject<UpdateSafeMoveStateSignal> updateSafeMoveStateSignal;
};

} // namespace

void BindAidsBar(Context& context) {
    context.BindMediator<AidsBar, AidsMediator>();
}

} // namespace Quorvex::CPU
