#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IAudioService.h"
#include "platform/device/AppVersion.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"

namespace Quorvex {
namespace {

/// Announces the version that the player has just installed.
struct NewUpdateAnnouncementView : DialogView {
    Label versionText{this, "titleLabel"};
    Button closeBtn{this, "closeButton"};
    Button okButton{this, "okButton"};
};

class NewUpdateAnnouncementMediator : public ScreenMediator<NewUpdateAnnouncementView> {
public:
    NewUpdateAnnouncementMediator() : ScreenMediator(NavigatorViewId::NEW_UPDATE_ANNOUNCEMENT_DLG) {}

private:
    void OnRegister() override {
        view.versionText.SetText(Tr("StartingScreen", "newUpdateVersion", AppVersion()));
        Listen(view.closeBtn.clicked, &NewUpdateAnnouncementMediator::OnClose);
        Listen(view.okButton.clicked, &NewUpdateAnnouncementMediator::OnClose);
    }

    void OnClose() {
        audioService->PlayStandardClick();
        Navigate(NavigatorEvent::ESCAPE);
    }

    Inject<IAudioService> audioService;
};

} // namespace

void BindNewUpdateAnnouncement(Context& context) {
    context.AddView<NewUpdateAnnouncementView, NewUpdateAnnouncementMediator>(Layer::Dialogs);
}

} // namespace Quorvex
