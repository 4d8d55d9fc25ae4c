#include "contracts/backend/ConnectionSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/social/IShareService.h"
#include "contracts/social/ShareSignals.h"
#include "core/Command.h"
#include "platform/Strings.h"
#include "platform/device/ScreenShotPath.h"
#include "platform/scene/Context.h"
#include "platform/storage/DeploymentSettings.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// Shares the invitation to the game.
struct ShareAppCommand : Command {
    Inject<IPlayerModel> playerModel;
    Inject<IShareService> shareService;

    void Execute() {
        const std::string text = Tr("FriendsTable", "shareAppText", playerModel->name, playerModel->tag,
                                    DeploymentSettings::Get("inviteHost"));
        shareService->ShareApp(Tr("FriendsTable", "shareAppSubject"), text, Tr("FriendsTable", "shareAppTitle"));
    }
};

struct ShowShareDialogCommand : Command {
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateShareDialogSignal> updateShareDialogSignal;

    void Execute() {
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SHARE_SCREEN_DLG);
        const auto bytes = Files::Read(ScreenShotPath::GetScreenCapturePath());
        updateShareDialogSignal->Dispatch(bytes ? Picture::FromBytes(*bytes) : Picture());
    }
};

/// A preview of the captured screen.
struct ShareDialogView : DialogView {
    /// The more pixels a screen has, the smaller they are drawn.
    void ShowPreview(const Picture& picture) const {
        const auto height = static_cast<float>(picture.Height());
        const float scale = std::max(1 - 0.00031f * height, 0.2f);
        Set("previewWidth", static_cast<float>(picture.Width()) * scale);
        Set("previewHeight", height * scale);
        shareImage.SetPicture(picture);
    }

    Image shareImage{this, "shareImage"};
    Label titleText{this, "titleLabel"};
    Button shareButton{this, "shareButton"};
    Button closeButton{this, "closeButton"};
};

class ShareDialogMediator : public ScreenMediator<ShareDialogView, NavigatorViewId::SHARE_SCREEN_DIALOG> {
    void OnRegister() override {
        Listen(updateShareDialogSignal, [this](const Picture& picture) {
            if (picture) view.ShowPreview(picture);
            view.titleText.SetText(navigatorModel->previousState == NS::Stats
                                       ? Tr("ProfileTable", "shareProfileTitle")
                                       : Tr("MultiplayerTable", "shareGameTitle"));
        });
        OnTap(*this, view.closeButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.shareButton, [this] {
            shareService->ShareScreenShot("", "", ScreenShotPath::GetScreenCapturePath().string(), "");
            Navigate(NavigatorEvent::ESCAPE);
        });
    }

    void OnHide() override {
        view.Hide();
        if (chessboardModel->IsValidChallenge()) chessboardBlockerEnableSignal->Dispatch(false);
    }

    Inject<ChessboardBlockerEnableSignal> chessboardBlockerEnableSignal;
    Inject<UpdateShareDialogSignal> updateShareDialogSignal;
    Inject<INavigatorModel> navigatorModel;
    Inject<IShareService> shareService;
    Inject<Multiplayer::IChessboardModel> chessboardModel;
};

} // namespace

void BindShareDialog(Context& context) {
    context.BindCommand<ShareAppSignal, ShareAppCommand>();
    context.BindCommand<ShowShareScreenDialogSignal, ShowShareDialogCommand>();
    context.AddViewOnDemand<ShareDialogView, ShareDialogMediator>(Layer::Dialogs,
                                                                  {&Context::WakeOn<UpdateShareDialogSignal>});
}

} // namespace Quorvex
