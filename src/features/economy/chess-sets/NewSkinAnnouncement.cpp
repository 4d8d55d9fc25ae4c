/*
 * Shows a dialog about chess sets with two ways out: one button only dismisses it, the other
 * dismisses it and then asks the navigator for the inventory. Both go through navigator events
 * rather than hiding the view directly. Each call of the mediator's show hook also sends an
 * analytics event.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

constexpr double INVENTORY_DELAY_SECONDS = 0.2;

/// Tells of new chess sets, and leads to the inventory.
struct NewSkinAnnouncementView : DialogView {
    Button buyNowButton{this, "buyNowButton"};
    Button noThanksButton{this, "noThanksButton"};
};

struct NewSkinAnnouncementMediator
    : ScreenMediator<NewSkinAnnouncementView, NavigatorViewId::NEW_SKIN_ANNOUNCEMENT_DLG> {
    Inject<IAnalyticsService> analytics;

    void OnRegister() override {
        OnTap(*this, view.noThanksButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.buyNowButton, [this] {
            // Only the lobby leads to the inventory.
            Navigate(NavigatorEvent::ESCAPE);
            // The second event waits 0.2 s after ESCAPE, so that the two navigations do not run in
            // the same call.
            Delay(INVENTORY_DELAY_SECONDS, [this] { Navigate(NavigatorEvent::SHOW_INVENTORY); });
        });
    }

    void OnShow() override {
        view.Show();
        analytics->Event("new_skin_announcement", "migration");
    }
};

} // namespace

void BindNewSkinAnnouncement(Context& context) {
    context.AddViewOnDemand<NewSkinAnnouncementView, NewSkinAnnouncementMediator>(Layer::Dialogs);
}

} // namespace Quorvex
