/*
 * Shows a welcome dialog one second after its screen is entered and turns a tap on its button into
 * a search for a bot match at the smallest bet. The button is wired once in OnRegister; OnShow
 * starts the delayed showing and OnHide undoes it, whether or not the delay has run out.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/lobby/LobbyRecords.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// Welcomes a new player with one button, which starts an online game against a bot.
struct QuickStartView : DialogView {
    Button playButton{this, "playButton"};
};

class QuickStartMediator : public ScreenMediator<QuickStartView, NavigatorViewId::QUICKSTART_DLG> {
    static constexpr double SHOW_DELAY = 1;

    void OnRegister() override {
        OnTap(*this, view.playButton, [this] {
            analyticsService->Event(AnalyticsEventId::onboarding_play_tapped);
            findMatchAction->Random(SmallestBetMatch(ActionCode::RandomBot, *settingsModel, *tournamentsModel));
        });
    }

    void OnShow() override {
        ShowSoon();
        // Sent without waiting for the delay, so a screen left after half a second is still
        // counted.
        analyticsService->Event(AnalyticsEventId::onboarding_welcome_dialog);
    }

    void OnHide() override {
        // Comes before the hide: a ShowSoon still waiting would otherwise bring the dialog up
        // after the screen was left.
        StopAllRoutines();
        view.Hide();
    }

    Routine ShowSoon() {
        co_await Seconds(SHOW_DELAY);
        view.Show();
    }

    Inject<FindMatchAction> findMatchAction;
    Inject<IAnalyticsService> analyticsService;
    Inject<ISettingsModel> settingsModel;
    Inject<ITournamentsModel> tournamentsModel;
};

} // namespace

void BindQuickStart(Context& context) {
    context.AddViewOnDemand<QuickStartView, QuickStartMediator>(Layer::Dialogs);
}

} // namespace Quorvex
