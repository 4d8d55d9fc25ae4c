/*
 * Turns the answer to one backend request into player, friend, store, tournament, chat and
 * downloadable state. GetInitData is the only way in; the private methods each take one part of
 * the answer by const reference and are reached from inside the class. The promise and
 * GetInitDataCompleteSignal mark two different moments, so code that reads the models has to wait
 * for the signal and not for the promise.
 */
#pragma once

#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/economy/SkinSignals.h"
#include "contracts/economy/SpinWheelSignals.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/lessons/IDownloadablesModel.h"
#include "contracts/lessons/LessonSignals.h"
#include "contracts/models/IMetaDataModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "contracts/social/ChatSignals.h"
#include "features/backend/operations/FriendsOperations.h"
#include "features/backend/records/InboxRecords.h"
#include "features/backend/records/TournamentRecords.h"
#include "features/backend/sign-in/Catalogue.h"

namespace Quorvex {

/// Asks for the init data and fills the models with it, once the store's catalogue is there too.
class InitData : public Owner {
public:
    /// SUCCESS says only that the data came; GetInitDataCompleteSignal follows the filling.
    Promise<BackendResult> GetInitData(const Json& appData);

private:
    // Takes no argument, so all that it works on has to be reachable through the members by the
    // time it runs.
    void ProcessGetInitData();
    void FillPlayerAndFriends(const VeltriaSDK::TitleContextModel& context);
    void FillStore(const VeltriaSDK::TitleContextModel& context);
    void FillTournaments(const VeltriaSDK::TitleContextModel& context);
    // Live messages reach the chat through the same ReceiveChatMessageSignal, which MatchChat
    // dispatches with a message and a flag.
    void ReplayChat(const VeltriaSDK::ChatModel& chat);
    void FillDownloadables(const std::vector<VeltriaSDK::ContentResult>& contents);

    TaskHandle waitForCatalogue;
    // Held by value, like the tournament records below, so their state lives and dies with this
    // object.
    FirstSessionAnalytics firstSession;
    TournamentRecords tournamentRecords;
    Inject<InboxRecords> inboxRecords;
    Inject<FriendsOperations> friendsOperations;
    Inject<Catalogue> catalogue;
    Inject<VeltriaSDK::Veltria> veltria;

    Inject<IAppInfoModel> appInfoModel;
    Inject<IPlayerModel> playerModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IStoreSettingsModel> storeSettingsModel;
    Inject<IMetaDataModel> metaDataModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<IDownloadablesModel> downloadablesModel;
    Inject<IOnboardingModel> onboardingModel;

    Inject<SetupSpinWheelRewardsSignal> setupSpinWheelRewardsSignal;
    Inject<LessonsLoadedUpdateSignal> lessonsLoadedUpdateSignal;
    Inject<StoreAvailableSignal> storeAvailableSignal;
    Inject<ReceiveChatMessageSignal> receiveChatMessageSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<GetInitDataCompleteSignal> getInitDataCompleteSignal;
};

} // namespace Quorvex
