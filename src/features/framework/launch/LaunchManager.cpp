/*
 * Settles the new-user flag for this launch, then brings up analytics, consent, ads and
 * notifications after the first frame. Consent has two separate outcomes: OnGDPRAccepted tells
 * that the player agreed, GDPRRequestCompleted that a request is over, and the latter is what
 * starts ads.
 */
#include "features/framework/launch/LaunchManager.h"

#include "contracts/launch/LaunchPrefs.h"
#include "core/Log.h"

#include <utility>

namespace Quorvex {
namespace {

constexpr char PREFERENCES_FILE[] = "prefs";
constexpr int LAST_LAUNCH_AS_NEW_USER = 2;

} // namespace

void LaunchManager::HandleLaunch() {
    LaunchPrefs::IncrementLaunchCounter();
    const int launch = LaunchPrefs::LaunchCounter();
    // An existing file on the first counted launch marks a player who was here before the counter,
    // so the flag starts false for them.
    if (launch == 1) LaunchPrefs::SetIsNewUser(!localDataService->FileExists(PREFERENCES_FILE));
    // Launches 1 and 2 keep the flag set at launch 1; from launch 3 on it is false.
    if (launch > LAST_LAUNCH_AS_NEW_USER) LaunchPrefs::SetIsNewUser(false);
}

Routine LaunchManager::Init() {
    co_await EndOfFrame();

    // Subscribed before Initialize, so that configs arriving during that call are not missed.
    Listen(gameAnalytics->remoteConfigsUpdated, &LaunchManager::OnRemoteConfigsUpdated);
    gameAnalytics->Initialize();
    analyticsInitialised = true;

    // Must precede the dispatch below, or a player who accepted earlier would get no ads. The
    // stored answer is read when the signal fires, not here.
    ListenOnce(GDPRRequestCompleted, [this] { adsManager->Init(LaunchPrefs::IsTermsAndConditionsAccepted()); });
    if (LaunchPrefs::IsTermsAndConditionsAccepted()) {
        GDPRRequestCompleted.Dispatch();
        OnGDPRAccepted.Dispatch();
    } else {
        ShowConsentScreen();
    }

    notificationsHelper->Init();
    localNotifications->AskForPermission(true);
    OnInitialised.Dispatch();
}

void LaunchManager::RequestGDPR(bool preConditions) {
    // Failed preconditions end the request without a screen, so completion alone does not prove
    // consent.
    if (LaunchPrefs::IsTermsAndConditionsAccepted() || !preConditions) return GDPRRequestCompleted.Dispatch();
    isRequestWaiting = true;
    ShowConsentScreen();
}

void LaunchManager::ShowConsentScreen() {
    // The flag keeps a second request from raising the screen twice while one is open.
    if (!isConsentDropped && !std::exchange(gdprRequested, true)) consentRequested.Dispatch();
}

void LaunchManager::DropConsent() {
    isConsentDropped = true;
    if (std::exchange(gdprRequested, false)) consentDropped.Dispatch();
}

void LaunchManager::AcceptConsent() {
    LaunchPrefs::SetTermsAndConditionsAccepted(true);
    gdprRequested = false;
    OnGDPRAccepted.Dispatch();
    // Without a waiting request nothing completes here; a later RequestGDPR finds the stored
    // consent and completes at once.
    if (std::exchange(isRequestWaiting, false)) GDPRRequestCompleted.Dispatch();
}

void LaunchManager::LogAnalytic(AnalyticsEventId id) {
    const std::string name = ToString(id);
    // Until Init has passed its first frame, events go to product analytics alone.
    if (analyticsInitialised) {
        gameAnalytics->CustomEvent(name);
        Log::Info("[QXANALYTICS] {}", name);
    }
    productAnalytics->LogEvent(name);
}

void LaunchManager::OnRemoteConfigsUpdated() {
    abTest->PIGGY_BANK_TEST_GROUP =
        gameAnalytics->RemoteConfigValue("piggy_bank", ABTest::PIGGY_BANK_TEST_GROUP_DEFAULT);
    abTest->NEW_USER_TEST_GROUP = gameAnalytics->RemoteConfigValue("new_user", ABTest::NEW_USER_TEST_GROUP_DEFAULT);
    abTest->LINKED_ACCOUNT_TEST_GROUP =
        gameAnalytics->RemoteConfigValue("linked_account", ABTest::LINKED_ACCOUNT_TEST_GROUP_DEFAULT);
    abTest->CHEER_UP_WIN = gameAnalytics->RemoteConfigValue("cheerup_win", ABTest::CHEER_UP_WIN_DEFAULT);
    Log::Warning("[OnRemoteConfigsUpdated]: CHEER_UP_WIN={}", abTest->CHEER_UP_WIN);
}

} // namespace Quorvex
