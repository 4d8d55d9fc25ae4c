/*
 * Shows the invitation link in a dialog with one button to share and one to close. Both leave
 * through the same ESCAPE event, and sharing dispatches its signal first.
 */
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/social/ShareSignals.h"
#include "platform/scene/Context.h"
#include "platform/storage/DeploymentSettings.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// Shows the invitation that the player is about to share.
struct InviteDlgView : DialogView {
    Label inviteLink{this, "inviteLink"};
    Button inviteFriendButton{this, "inviteFriendButton"};
    Button closeButton{this, "closeButton"};
};

class InviteDlgMediator : public ScreenMediator<InviteDlgView, NavigatorViewId::INVITE_DLG> {
    void OnRegister() override {
        // The link is the setting with a slash added, so "host" gives "host/". It is filled in at
        // registration, not at each showing.
        view.inviteLink.SetText(DeploymentSettings::Get("inviteHost") + "/");
        OnTap(*this, view.closeButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.inviteFriendButton, [this] {
            shareAppSignal->Dispatch();
            Navigate(NavigatorEvent::ESCAPE);
        });
    }

    Inject<ShareAppSignal> shareAppSignal;
};

} // namespace

void BindInviteDlg(Context& context) {
    context.AddViewOnDemand<InviteDlgView, InviteDlgMediator>(Layer::Dialogs);
}

} // namespace Quorvex
