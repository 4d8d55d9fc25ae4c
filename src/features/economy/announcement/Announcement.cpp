/*
 * Shows a server message in a launch dialog and collects it when the player taps OK. The update
 * signal wakes the view and fills in its texts, and the message's id is kept from then until the
 * tap.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/InboxSignals.h"
#include "features/economy/rewards/LaunchDialogMediator.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// News from the server, shown at launch.
struct AnnouncementView : DialogView {
    Label titleText{this, "titleText"};
    Label infoText{this, "infoText"};
    Button okButton{this, "okButton"};
};

class AnnouncementMediator : public LaunchDialogMediator<AnnouncementView, NavigatorViewId::ANNOUNCEMENT_DLG> {
public:
    void OnRegister() override {
        LaunchDialogMediator::OnRegister();
        // A later message replaces the texts and the id together, so the tap collects the message
        // on display.
        Listen(updateViewSignal, [this](const InboxMessagePtr& message) {
            msgID = message->id;
            view.titleText.SetText(message->heading);
            view.infoText.SetText(message->subHeading);
        });
        OnTap(*this, view.okButton, [this] {
            // Collected only on this button, before the dialog closes.
            backendService->InBoxOpCollect(msgID);
            CloseAndGoOn();
        });
    }

private:
    void OnShow() override {
        // A repeated request to show an open dialog stops here, so it is not reported twice.
        if (view.IsOpen()) return;
        view.Show();
        analytics->Event(AnalyticsEventId::announcement, AnalyticsContext::migration);
    }

    Inject<UpdateAnnouncementDlgViewSignal> updateViewSignal;
    Inject<IVLBackendService> backendService;
    Inject<IAnalyticsService> analytics;
    std::string msgID;
};

} // namespace

void BindAnnouncement(Context& context) {
    context.AddViewOnDemand<AnnouncementView, AnnouncementMediator>(
        Layer::Dialogs, {&Context::WakeOn<UpdateAnnouncementDlgViewSignal>});
}

} // namespace Quorvex
