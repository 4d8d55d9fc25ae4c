/*
 * Picks one first screen for the player by walking through conditions in a fixed order: login
 * prompt, onboarding, pending gift, connect dialog, announcement, and finally a promotion. The
 * first that holds wins, so reordering the branches changes what players see.
 */
#include "features/backend/reception/LaunchDecision.h"

#include "contracts/launch/LaunchPrefs.h"

namespace Quorvex {
namespace {

constexpr int MAX_LINKED_ACCOUNT_PROMPTS = 3;
constexpr int NEW_USER_PROMPT_LAUNCH = 2;

} // namespace

void LaunchDecision::ShowFirstScreen() {
    const Locale& locale = Strings::Locales()[Strings::SelectedIndex()];
    analyticsService->Event(AnalyticsEventId::session_detect_language,
                            "language_" + localizationService->GetLanguage(locale));

    // Must be asked just once per launch, because a true answer may also use up one of the counted
    // prompts.
    if (TakeLoginPrompt()) {
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_LOGIN_DLG);
        analyticsService->Event(AnalyticsEventId::sign_in_dlg_shown);
    } else if (!playerModel->isOnboardingCompleted) {
        startOnboardingSignal->Dispatch();
    } else if (preferencesModel->isChessSetGiftPending) {
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_ONBOARDING_REWARD_DLG);
    } else if (WantsConnectDialog()) {
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CONNECT_DLG);
        preferencesModel->secretId = playerModel->id;
    } else if (const InboxMessagePtr announcement = FindAnnouncement()) {
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_ANNOUNCEMENT_DLG);
        updateAnnouncementDlgViewSignal->Dispatch(announcement);
    } else {
        promotionsService->LoadPromotion();
    }
}

bool LaunchDecision::IsLinked() const {
    return facebookService->isLoggedIn() || signInWithAppleService->IsSignedIn();
}

/// A player whose account was linked once is asked a few times to sign in again; a new player once, at the second
/// launch.
bool LaunchDecision::TakeLoginPrompt() {
    if (IsLinked()) return false;

    const int prompts = LaunchPrefs::ShowFBLinkedCount();
    // The stored count is raised with each prompt, so counts 0, 1 and 2 prompt and 3 no longer
    // does. The rule for new users below is then still tried.
    if (abTest->LINKED_ACCOUNT_TEST_GROUP == "yes" && LaunchPrefs::IsFBLinked() &&
        prompts < MAX_LINKED_ACCOUNT_PROMPTS) {
        LaunchPrefs::SetShowFBLinkedCount(prompts + 1);
        return true;
    }
    return LaunchPrefs::IsNewUser() && LaunchPrefs::LaunchCounter() == NEW_USER_PROMPT_LAUNCH;
}

bool LaunchDecision::WantsConnectDialog() const {
    return !IsLinked() && appInfoModel->operatingSystemCode == OperatingSystemCode::SYSINFO_OS_CODE_IOS &&
           settingsModel->showGuestSignupDlg;
}

InboxMessagePtr LaunchDecision::FindAnnouncement() const {
    // Returns the first announcement in the container's order, which need not be the newest.
    for (const auto& [id, message] : inboxModel->items) {
        if (message->type == InboxMessageType::ANNOUNCEMENT) return message;
    }
    return nullptr;
}

} // namespace Quorvex
