#pragma once

#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IPreGameAdsService.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/INotificationsModel.h"
#include "core/Injector.h"
#include "core/Promise.h"
#include "features/lobby/pre-game/PowerModeOffer.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

#include <algorithm>

namespace Quorvex {

/// A dialog between a card and its game: one choice to step through, the offer of power mode, and Start.
struct PreGameDialogView : DialogView {
    Label options{this, "options"};
    Button decreaseButton{this, "decreaseButton"};
    Button increaseButton{this, "increaseButton"};
    View powerMode{this, "powerMode"};
    Button startButton{this, "startButton"};
    Button closeButton{this, "closeButton"};
};

/// Shows the banner ad for as long as the dialog is open, and wires what both such dialogs have.
template <class V, NavigatorViewId Id>
class PreGameDialogMediator : public ScreenMediator<V, Id> {
protected:
    virtual void Step(int direction) = 0;

    void OnRegister() override {
        powerModeOffer.OnRegister();
        OnTap(*this, this->view.decreaseButton, [this] { Step(-1); }, Sound::SFX_STEP_CLICK);
        OnTap(*this, this->view.increaseButton, [this] { Step(1); }, Sound::SFX_STEP_CLICK);
        OnTap(*this, this->view.closeButton, [this] { this->Navigate(NavigatorEvent::ESCAPE); });
    }

    void OnShow() override {
        toggleBannerSignal->Dispatch(true);
        this->view.Show();
    }

    void OnHide() override {
        // A game that follows keeps the banner; the back key must take it off the lobby as the close button does.
        const NS next = navigatorModel->currentState;
        if (this->view.IsOpen() && next != NS::CPU && next != NS::Multiplayer) toggleBannerSignal->Dispatch(false);
        this->view.Hide();
    }

    /// The first-day reminder follows the most telling thing that the player has done; lower numbers win.
    void PreferReminder(int reminder) const {
        int& retained = notificationsModel->RetainPriorityNotification;
        retained = std::min(retained, reminder);
    }

    Inject<IAnalyticsService> analyticsService;
    Inject<IPreGameAdsService> preGameAdsService;
    PowerModeOffer powerModeOffer{this->view.powerMode};

private:
    Inject<ToggleBannerSignal> toggleBannerSignal;
    Inject<INavigatorModel> navigatorModel;
    Inject<INotificationsModel> notificationsModel;
};

} // namespace Quorvex
