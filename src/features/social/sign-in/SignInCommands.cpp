#include "backend-client/Veltria.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/ModelSignals.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/InboxSignals.h"
#include "contracts/economy/SkinSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/lobby/PromotionSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/IFacebookService.h"
#include "contracts/social/ISignInWithAppleService.h"
#include "contracts/social/PictureSignals.h"
#include "contracts/social/ProfileSignals.h"
#include "contracts/social/SignInSignals.h"
#include "core/Command.h"
#include "utils/IServerClock.h"

namespace Quorvex {
namespace {

/// Links a social login to the player's account, or switches to the account that owns the login already.
class SignInCommand : public Command {
public:
    Routine Execute() {
        appInfoModel->appBackgroundState = AppBackgroundState::SOCIAL_LOGIN;
        toggleFacebookButton->Dispatch(false);
        showGenericProcessingSignal->Dispatch(true);

        const bool isLinked = co_await Link();
        const bool isSwitch = isLinked && veltria->TitleContext.player.value().PlayerId() != playerModel->id;
        const bool isLoaded = isLinked && (!isSwitch || co_await LoadAccount());
        const bool isSuccessful = isLoaded && co_await Complete(isSwitch);

        appInfoModel->appBackgroundState = AppBackgroundState::NONE;
        if (isSuccessful || (isSwitch && isLoaded)) RefreshScreens();
        if (isSwitch && isLoaded) ShowNewAccount();
        Announce(AuthSignInWIthAppleResultVO::Of(*playerModel, isSuccessful));
        toggleFacebookButton->Dispatch(true);
        showGenericProcessingSignal->Dispatch(false);

        // The game cannot go on with empty models.
        if (isSwitch && !isLoaded) backendService->StartOver("Account Switch Failed");
    }

protected:
    /// Logs in with the provider and hands that login to the backend.
    virtual Promise<bool> Link() = 0;
    /// The provider's steps once the models hold the signed-in account. One that was switched to keeps its name.
    virtual Promise<bool> Complete(bool isSwitch) = 0;
    virtual void Announce(const AuthSignInWIthAppleResultVO& result) = 0;

    /// A name that the player typed wins over the provider's.
    Promise<BackendResult> StoreName(const std::string& socialName) {
        return backendService->ChangeUserDetails(playerModel->editedName.empty() ? socialName
                                                                                 : playerModel->editedName);
    }

    Inject<IVLBackendService> backendService;
    Inject<IAnalyticsService> analyticsService;
    Inject<IPlayerModel> playerModel;

private:
    Promise<bool> LoadAccount() {
        modelsResetSignal->Dispatch();
        appInfoModel->appBackgroundState = AppBackgroundState::SOCIAL_LOGIN;
        backendService->ParseTitleContextSettings();
        modelsLoadFromDiskSignal->Dispatch();

        const Promise<bool> filled;
        Owner listener;
        listener.Listen(getInitDataCompleteSignal, [filled] { filled.Dispatch(true); });
        listener.Listen(getInitDataFailedSignal, [filled] { filled.Dispatch(false); });
        getInitDataSignal->Dispatch(true);
        co_return co_await filled;
    }

    void RefreshScreens() {
        setSkinSignal->Dispatch(playerModel->activeSkinId);
        refreshFriendsSignal->Dispatch();
        updatePlayerInventorySignal->Dispatch(playerModel->GetPlayerInventory());
        updateInboxMessageCountViewSignal->Dispatch(inboxModel->DueCount(serverClock->currentTimestamp()));
        resetLobbyPromotionsSignal->Dispatch();
        loadPromotionSignal->Dispatch();
    }

    /// Otherwise the lobby would keep the guest's face, league and bets until it is next loaded.
    void ShowNewAccount() {
        loadOwnProfileSignal->Dispatch();
        loadCareerCardSignal->Dispatch();
        getProfilePictureSignal->Dispatch(
            {.playerId = playerModel->id, .uploadedPicId = playerModel->uploadedPicId, .saveOnDisk = true});
    }

    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IInboxModel> inboxModel;
    Inject<IServerClock> serverClock;
    Inject<ToggleFacebookButton> toggleFacebookButton;
    Inject<ShowGenericProcessingSignal> showGenericProcessingSignal;
    Inject<ModelsResetSignal> modelsResetSignal;
    Inject<ModelsLoadFromDiskSignal> modelsLoadFromDiskSignal;
    Inject<GetInitDataSignal> getInitDataSignal;
    Inject<GetInitDataCompleteSignal> getInitDataCompleteSignal;
    Inject<GetInitDataFailedSignal> getInitDataFailedSignal;
    Inject<SetSkinSignal> setSkinSignal;
    Inject<RefreshFriendsSignal> refreshFriendsSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<UpdateInboxMessageCountViewSignal> updateInboxMessageCountViewSignal;
    Inject<ResetLobbyPromotionsSignal> resetLobbyPromotionsSignal;
    Inject<LoadPromotionSingal> loadPromotionSignal;
    Inject<LoadOwnProfileSignal> loadOwnProfileSignal;
    Inject<LoadCareerCardSignal> loadCareerCardSignal;
    Inject<GetProfilePictureSignal> getProfilePictureSignal;
};

class AuthFacebookCommand : public SignInCommand {
    Promise<bool> Link() override {
        const auto [login, accessToken] = co_await facebookService->Auth();
        if (login != FacebookResult::SUCCESS) co_return false;
        co_return co_await backendService->AuthFacebook(accessToken, true) == BackendResult::SUCCESS;
    }

    Promise<bool> Complete(bool isSwitch) override {
        if (!isSwitch) {
            const auto [result, socialName] = co_await facebookService->GetSocialName();
            if (result != FacebookResult::SUCCESS) co_return false;
            co_await StoreName(socialName);
        }
        analyticsService->Event(AnalyticsEventId::session_facebook, AnalyticsParameter::num_facebook_friends,
                                playerModel->GetSocialFriendsCount());
        if (co_await backendService->FriendsOpInitialize() != BackendResult::SUCCESS) co_return false;

        const auto [result, picture, playerId] =
            co_await facebookService->GetSocialPic(facebookService->GetFacebookId().value_or(""), playerModel->id);
        if (result == FacebookResult::SUCCESS) picsModel->SetPlayerPic(playerId, picture, true);
        co_return true;
    }

    void Announce(const AuthSignInWIthAppleResultVO& result) override {
        if (!result.isSuccessful) facebookService->LogOut();
        authFacebookResultSignal->Dispatch({result, picsModel->GetPlayerPic(result.playerId)});
    }

    Inject<IFacebookService> facebookService;
    Inject<IPicsModel> picsModel;
    Inject<AuthFacebookResultSignal> authFacebookResultSignal;
};

class AuthSignInWithAppleCommand : public SignInCommand {
    Promise<bool> Link() override {
        const auto [isLoggedIn, authorizationCode] = co_await signInWithAppleService->Login();
        if (!isLoggedIn) co_return false;
        co_return co_await backendService->AuthSignInWithApple(authorizationCode, true) == BackendResult::SUCCESS;
    }

    Promise<bool> Complete(bool isSwitch) override {
        analyticsService->Event(AnalyticsEventId::session_apple_id);
        const std::string displayName = signInWithAppleService->GetDisplayName();
        if (!isSwitch && !displayName.empty()) co_await StoreName(displayName);
        co_return true;
    }

    void Announce(const AuthSignInWIthAppleResultVO& result) override { authAppleResultSignal->Dispatch(result); }

    Inject<ISignInWithAppleService> signInWithAppleService;
    Inject<AuthSignInWithAppleResultSignal> authAppleResultSignal;
};

/// Starts the social network's service, and reports the kind of a session that does not use it.
struct InitFacebookCommand : Command {
    Inject<IFacebookService> facebookService;
    Inject<ISignInWithAppleService> signInWithAppleService;
    Inject<IAnalyticsService> analyticsService;

    Routine Execute() {
        const bool isReady =
            facebookService->IsInitialized() || co_await facebookService->Init() == FacebookResult::SUCCESS;
        if (isReady && facebookService->isLoggedIn()) co_return;
        analyticsService->Event(signInWithAppleService->IsSignedIn() ? AnalyticsEventId::session_apple_id
                                                                     : AnalyticsEventId::session_guest);
    }
};

} // namespace

void BindSignInCommands(Injector& injector) {
    injector.BindCommand<AuthFaceBookSignal, AuthFacebookCommand>();
    injector.BindCommand<AuthSignInWithAppleSignal, AuthSignInWithAppleCommand>();
    injector.BindCommand<InitFacebookSignal, InitFacebookCommand>();
}

} // namespace Quorvex
