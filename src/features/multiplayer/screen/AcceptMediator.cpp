/*
 * Shows the challenge dialog and turns its two buttons into board events. Showing the view runs
 * OnShow, which calls Open; a tap then dispatches GAME_ACCEPTED or GAME_DECLINED on the chessboard
 * signal. The dialog doesn't close itself on either answer.
 */
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IAudioService.h"
#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/MultiplayerBindings.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex::Multiplayer {
namespace {

constexpr float ACCEPT_DIALOG_DELAY = 1;
constexpr float ACCEPT_DIALOG_DURATION = 0.5f;

/// Asks whether to take up a challenge. It drops in from above, once the player has seen the board.
class AcceptDialog : public DialogView {
public:
    void Open() {
        // A repeated show while the dialog is open must not lift the stage out of sight again or
        // enable a decline button that was already used.
        if (IsOpen()) return;
        declineButton.SetEnabled(true);
        Show();
        DropIn();
    }

    Button acceptButton{this, "acceptButton"};
    Button declineButton{this, "declineButton"};

private:
    Routine DropIn() {
        // The stage is put one full height up before the wait, so the dialog counts as open for
        // that second while its content is still out of view.
        stage.SetPosition({0, Size().y});
        co_await Seconds(ACCEPT_DIALOG_DELAY);
        stage.Tween().Move({}, ACCEPT_DIALOG_DURATION).Ease(Ease::OutBack);
        audioService->Play(Sound::SFX_DEFEAT);
    }

    Inject<IAudioService> audioService;
};

struct AcceptMediator : ScreenMediator<AcceptDialog, NavigatorViewId::MULTIPLAYER_ACCEPT_DLG> {
    Inject<ChessboardEventSignal> chessboardEventSignal;

    void OnRegister() override {
        OnTap(*this, view.acceptButton, [this] { chessboardEventSignal->Dispatch(ChessboardEvent::GAME_ACCEPTED); });
        OnTap(*this, view.declineButton, [this] {
            // One decline per opening: the button is disabled before the event goes out, and Open
            // enables it for the next challenge.
            view.declineButton.SetEnabled(false);
            chessboardEventSignal->Dispatch(ChessboardEvent::GAME_DECLINED);
        });
    }

    void OnShow() override { view.Open(); }
};

} // namespace

void BindAcceptDialog(Context& context) {
    context.AddViewOnDemand<AcceptDialog, AcceptMediator>(Layer::Dialogs);
    ReleaseInLobby<AcceptDialog, &IMatchInfoModel::activeMatch>(context);
}

} // namespace Quorvex::Multiplayer
