/*
 * Fetches the start-up data and spreads it over the game's models. GetInitData sends the request,
 * and its reply is processed only once the shop catalogue is there too, because the player and the
 * store are filled from both. ProcessGetInitData then fills player, friends, store, inbox, chat,
 * tournaments and downloadable content in a fixed order and sends its closing signals at the end.
 * Along the way the steps of a first launch are reported to analytics.
 */
#include "features/backend/init-data/InitData.h"

#include "backend-client/json/Records.h"
#include "features/backend/Request.h"
#include "features/backend/records/PlayerRecords.h"
#include "features/backend/records/StoreRecords.h"
#include "utils/PlatformUtil.h"

#include <nlohmann/json.hpp>

namespace Quorvex {

Promise<BackendResult> InitData::GetInitData(const Json& appData) {
    firstSession.Event(AnalyticsEventId::onboarding_launch_getmetadata_requested);

    const Request request(*this, BackendResult::GET_INIT_DATA_REQUEST_FAILED);
    const auto onReceived = [this](const auto&) {
        firstSession.Event(AnalyticsEventId::onboarding_launch_getmetadata_received);
        // A wait left over from an earlier reply is stopped first. Otherwise two replies that both
        // came before the catalogue would be processed twice.
        waitForCatalogue.Stop();
        waitForCatalogue = catalogue->fetched.Then(*this, &InitData::ProcessGetInitData);
    };
    veltria->Game.GetTitleContext(request.OnSuccess(onReceived), request.OnFailure(), VeltriaSDK::DumpJson(appData));
    return request.promise;
}

void InitData::ProcessGetInitData() {
    firstSession.Event(AnalyticsEventId::onboarding_getmetadata_processing_started);

    const VeltriaSDK::TitleContextModel& context = veltria->TitleContext;
    appInfoModel->appBackendVersionValid = context.appVersionValid;
    appInfoModel->gamesPlayedCount = context.todayGamesCount;
    appInfoModel->onlineCount = context.todayActivePlayersCount;

    // The player comes first because later steps rely on it: ReplayChat needs the player's id, and
    // FillStore reads the shop and title data without the check that value() makes here.
    FillPlayerAndFriends(context);
    FillStore(context);
    inboxRecords->FillInbox(context.inbox);
    // Chat and downloadable content are optional in a reply; if one is missing, its step is
    // skipped and nothing is cleared.
    if (context.chat) ReplayChat(*context.chat);
    FillTournaments(context);
    if (context.contentResult) FillDownloadables(*context.contentResult);

    // Sent after all the models are filled, so that listeners read the new state.
    updatePlayerInventorySignal->Dispatch(playerModel->GetPlayerInventory());
    getInitDataCompleteSignal->Dispatch();
    firstSession.Event(AnalyticsEventId::onboarding_launch_getmetadata_processed);
}

void InitData::FillPlayerAndFriends(const VeltriaSDK::TitleContextModel& context) {
    FillPlayer(*playerModel, context.player.value(), veltria->ShopData.value());
    friendsOperations->FillFriends(context.friends);

    // Every player has the premium limits.
    settingsModel->maxLongMatchCount = settingsModel->maxLongMatchCountPremium;
    settingsModel->maxFriendsCount = settingsModel->maxFriendsCountPremium;

    if (playerModel->IsPiggyBankUnlocked() && !playerModel->IsPiggyBankAvailable())
        preferencesModel->timeAtPiggyBankBecameAvailable = DateTime::MinValue();

    // The onboarding reward is optional at two levels; if either is missing, the model keeps its
    // amounts.
    const auto& rewards = context.titleData.value().economySettings.Rewards;
    if (rewards && rewards->onboardingReward) {
        onboardingModel->coinsReward = rewards->onboardingReward->coins;
        onboardingModel->gemsReward = rewards->onboardingReward->gems;
    }

    const auto& economy = context.player->playerData->economy.value();
    // Without free spin rewards an empty list is sent, so listeners are still told.
    setupSpinWheelRewardsSignal->Dispatch(economy.freeSpinRewards.value_or(std::vector<SpinWheelReward>{}));
}

void InitData::FillStore(const VeltriaSDK::TitleContextModel& context) {
    FillStoreSettings(*storeSettingsModel, *veltria->ShopData, context.titleData->gameSettings.videoLessonsBaseURL);
    // Stores the address of the shared settings model, so later changes to it show through
    // metaDataModel as well.
    metaDataModel->store = &*storeSettingsModel;
    lessonsLoadedUpdateSignal->Dispatch();
    storeAvailableSignal->Dispatch(false);
}

void InitData::FillTournaments(const VeltriaSDK::TitleContextModel& context) {
    if (context.liveTournaments) tournamentRecords.FillLiveTournaments(context.liveTournaments->data);
    if (const auto& joined = context.player->playerData->tournament)
        tournamentRecords.FillJoinedTournaments(joined->activeTournaments);
    // The time is set even if the reply held no tournaments, so it marks the fetch and not a
    // change.
    tournamentsModel->lastFetchedTime = DateTime::UtcNow();
}

void InitData::ReplayChat(const VeltriaSDK::ChatModel& chat) {
    for (const auto& [guid, fields] : chat.data.AsJson().items()) {
        // Each entry is keyed by the message's guid; an entry that is not an object is no message
        // and is passed over.
        if (!fields.is_object()) continue;
        const VeltriaSDK::PropertyDictionary message(fields);
        receiveChatMessageSignal->Dispatch({.senderId = message.GetString("senderId"),
                                            .recipientId = playerModel->id,
                                            .text = message.GetString("text"),
                                            .timestamp = message.GetLong("timestamp"),
                                            .guid = guid},
                                           true);
    }
}

void InitData::FillDownloadables(const std::vector<VeltriaSDK::ContentResult>& contents) {
    // The list is rebuilt from nothing, so content that the server no longer offers disappears.
    downloadablesModel->downloadableItems.clear();
    for (const auto& content : contents) {
        if (!PlatformUtil::IsCurrentPlatformSuffixAppended(content.shortCode)) continue;
        const std::string shortCode = PlatformUtil::RemovePlatfrom(content.shortCode);
        // The key is the code without its platform suffix, so the rest of the game uses one name
        // on each platform. downloadShortCode keeps the full code as the server sent it.
        DownloadableItem& item = downloadablesModel->downloadableItems[shortCode];
        item.shortCode = shortCode;
        item.downloadShortCode = content.shortCode;
        item.size = content.size;
        item.lastModified = content.modifiedOn;
    }
}

} // namespace Quorvex
