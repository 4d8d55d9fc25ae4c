/*
 * Shows a dialog with the app's version in its title and leaves it by the navigator's escape
 * event, whichever of the two buttons is tapped.
 */
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IAudioService.h"
#include "platform/device/AppVersion.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// Announces the version that the player has just installed.
struct NewUpdateAnnouncementView : DialogView {
    Label versionText{this, "titleLabel"};
    Button closeBtn{this, "closeButton"};
    Button okButton{this, "okButton"};
};

class NewUpdateAnnouncementMediator
    : public ScreenMediator<NewUpdateAnnouncementView, NavigatorViewId::NEW_UPDATE_ANNOUNCEMENT_DLG> {
    void OnRegister() override {
        // Set once, at registration, as the version cannot change while the app runs.
        view.versionText.SetText(Tr("StartingScreen", "newUpdateVersion", AppVersion()));
        OnTap(*this, view.closeBtn, &NewUpdateAnnouncementMediator::OnClose);
        OnTap(*this, view.okButton, &NewUpdateAnnouncementMediator::OnClose);
    }

    // Asks the navigator instead of hiding the view directly, so that the navigator's state and
    // the screen stay in step.
    void OnClose() { Navigate(NavigatorEvent::ESCAPE); }

    Inject<IAudioService> audioService;
};

} // namespace

void BindNewUpdateAnnouncement(Context& context) {
    context.AddViewOnDemand<NewUpdateAnnouncementView, NewUpdateAnnouncementMediator>(Layer::Dialogs);
}

} // namespace Quorvex
