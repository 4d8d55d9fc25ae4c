/*
 * Declares the choice of the first screen after the player has been received. One public call
 * reads the models, preferences and sign-in services and reports its choice through signals, so it
 * returns nothing.
 */
#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/ABTest.h"
#include "contracts/cpu/CPUSignals.h"
#include "contracts/economy/InboxSignals.h"
#include "contracts/lobby/IPromotionsService.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/settings/ILocalizationService.h"
#include "contracts/social/IFacebookService.h"
#include "contracts/social/ISignInWithAppleService.h"
#include "core/Injector.h"

namespace Quorvex {

/// Decides what a player who has been received sees first.
class LaunchDecision {
public:
    void ShowFirstScreen();

private:
    // True if either of the two sign-in services has a session; both prompts are skipped then.
    bool IsLinked() const;
    // Not const, unlike the other checks: it may raise the saved prompt count.
    bool TakeLoginPrompt();
    bool WantsConnectDialog() const;
    // Null when the inbox holds no announcement, which lets the decision fall through to the
    // promotion.
    InboxMessagePtr FindAnnouncement() const;

    Inject<IAnalyticsService> analyticsService;
    Inject<ILocalizationService> localizationService;
    Inject<IFacebookService> facebookService;
    Inject<ISignInWithAppleService> signInWithAppleService;
    Inject<IPromotionsService> promotionsService;
    Inject<ABTest> abTest;
    Inject<IAppInfoModel> appInfoModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IInboxModel> inboxModel;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<CPU::StartOnboardingSignal> startOnboardingSignal;
    Inject<UpdateAnnouncementDlgViewSignal> updateAnnouncementDlgViewSignal;
};

} // namespace Quorvex
