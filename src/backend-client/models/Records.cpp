/*
 * Generates the JSON reading and writing code for the listed record types by explicitly
 * instantiating the codec's member templates. Nothing here runs by itself; the listed functions
 * become available for other source files to link against. RecordDefinitions.h comes first for the
 * codec, and the model headers supply the complete types that instantiation needs. Each type with
 * a writer also has a reader, but most types are only read. Types without a field list, such as
 * PlayerModel and PingResult, are not listed, because they are filled by other code.
 */
#include "backend-client/json/RecordDefinitions.h"

#include "backend-client/models/AccountRecords.h"
#include "backend-client/models/EconomySettings.h"
#include "backend-client/models/Friends.h"
#include "backend-client/models/GameSettings.h"
#include "backend-client/models/Match.h"
#include "backend-client/models/MiniProfile.h"
#include "backend-client/models/Player.h"
#include "backend-client/models/PlayerData.h"
#include "backend-client/models/PushMessages.h"
#include "backend-client/models/Results.h"
#include "backend-client/models/Rooms.h"
#include "backend-client/models/TitleContext.h"
#include "backend-client/models/Tournaments.h"

// Every record of the models is read here, and those that the client sends are written, once for the whole program.
// A record that is missing from these lists is reported by the linker.

namespace VeltriaSDK {

// Expands to an explicit instantiation definition: VELTRIA_READER(ErrorModel) becomes "template
// void RecordCodec::Read<ErrorModel>(const Json&, ErrorModel&);". The semicolon is part of the
// macro, so the uses below have none. A type may be listed only once for reading, since C++ allows
// one such definition per program.
#define VELTRIA_READER(Record) template void RecordCodec::Read<Record>(const Json&, Record&);
// The target comes first here, whereas Read takes its source first. The record is const, so
// writing cannot change it. Add a type to the writers only when the client sends it; a reader
// entry does not provide a writer.
#define VELTRIA_WRITER(Record) template void RecordCodec::Write<Record>(Json&, const Record&);

// A new record needs its header included above, a field list in its struct and one line here. The
// order of the lines carries no meaning, so a nested type such as CPUGameModel may stand before or
// after the record that holds it.
VELTRIA_READER(FacebookRecord)
VELTRIA_READER(AccountRecord)
VELTRIA_READER(ProfileRecord)
VELTRIA_READER(DataRecord)
VELTRIA_READER(ItemInstanceRecord)
VELTRIA_READER(CombinedPlayerInfo)
VELTRIA_READER(LoginRecord)
VELTRIA_READER(FriendEntry)
VELTRIA_READER(LeaderboardRecord)
VELTRIA_READER(BundleModel)
VELTRIA_READER(ConsumableModel)
VELTRIA_READER(CatalogItemRecord)
VELTRIA_READER(StoreItemRecord)
VELTRIA_READER(StoreMarketingRecord)
VELTRIA_READER(StoreRecord)
VELTRIA_READER(MinMaxSettingsModel)
VELTRIA_READER(FloatMinMaxSettingsModel)
VELTRIA_READER(RewardData)
VELTRIA_READER(EconomyPlayerDefaults)
VELTRIA_READER(EconomyOwnedItem)
VELTRIA_READER(EconomyRewards)
VELTRIA_READER(EconomyAds)
VELTRIA_READER(EconomyInventoryRewardedVideoCost)
VELTRIA_READER(EconomyFreeHintThresholds)
VELTRIA_READER(EconomyShopRVRewards)
VELTRIA_READER(EcomonyDailyEventReward)
VELTRIA_READER(EconomyBalloonReward)
VELTRIA_READER(SpinWheelReward)
VELTRIA_READER(SpinWheelRewards)
VELTRIA_READER(EconomySettingsModel)
VELTRIA_READER(PublicProfileEx)
VELTRIA_READER(PlayerPublicProfile)
VELTRIA_READER(PlayerSearchData)
VELTRIA_READER(PlayerSearchDataModelDocument)
VELTRIA_READER(FriendsOpRequstResult)
VELTRIA_READER(MetaSettingsModel)
VELTRIA_READER(PlatformSettingsModel)
VELTRIA_READER(PremiumSettingsModel)
VELTRIA_READER(CpuRVRewardsModel)
VELTRIA_READER(CpuRewardsModel)
VELTRIA_READER(LocalNotification)
VELTRIA_READER(CommonSettingsModel)
VELTRIA_READER(MatchSettingsModel)
VELTRIA_READER(CommunitySettingsModel)
VELTRIA_READER(FriendsSettingsModel)
VELTRIA_READER(GameSettingsModel)
VELTRIA_READER(LeagueQualificationRewardData)
VELTRIA_READER(LeagueQualificationData)
VELTRIA_READER(LeagueTrophiesData)
VELTRIA_READER(LeagueSettingsModel)
VELTRIA_READER(TurnModel)
VELTRIA_READER(ChallengePlayerModel)
VELTRIA_READER(ChallengeStartRequestModel)
VELTRIA_READER(ChallengeEndPlayerModel)
VELTRIA_READER(ChallengeEndDataModel)
VELTRIA_READER(MiniProfileData)
VELTRIA_READER(PlayerMiniProfileData)
VELTRIA_READER(ErrorModel)
VELTRIA_READER(ConsumeItemResultModel)
VELTRIA_READER(PlayerDataMeta)
VELTRIA_READER(PlayerInventoryItem)
VELTRIA_READER(PlayerDataInfo)
VELTRIA_READER(PlayerDataEconomy)
VELTRIA_READER(DailyEventRewards)
VELTRIA_READER(PlayerDataEvent)
VELTRIA_READER(PlayerDataTournament)
VELTRIA_READER(CPUPerformanceModel)
VELTRIA_READER(CPUGameModel)
VELTRIA_READER(CPUStatsModel)
VELTRIA_READER(ChessPuzzle)
VELTRIA_READER(PlayerDataChallenge)
VELTRIA_READER(FriendData)
VELTRIA_READER(PlayerDataFriends)
VELTRIA_READER(PlayerDataBlocked)
VELTRIA_READER(PlayerDataModel)
VELTRIA_READER(MatchInviteMessageData)
VELTRIA_READER(OnlineStatusNotifyMessageData)
VELTRIA_READER(MatchSettledMessageData)
VELTRIA_READER(TournamentsOpResult)
VELTRIA_READER(InboxOpResult)
VELTRIA_READER(ChallengeOpResult)
VELTRIA_READER(ClaimRewardResult)
VELTRIA_READER(UpdateActiveInventoryResult)
VELTRIA_READER(AddVirtualCurrencyResult)
VELTRIA_READER(GamePlayerModel)
VELTRIA_READER(RoomModel)
VELTRIA_READER(LobbyModel)
VELTRIA_READER(InboxDataMessage)
VELTRIA_READER(ContentResult)
VELTRIA_READER(GetMetaDataResult)
VELTRIA_READER(TournamentReward)
VELTRIA_READER(TournamentSlot)
VELTRIA_READER(TournamentLiveData)
VELTRIA_READER(TournamentData)
VELTRIA_READER(ActiveTournament)
VELTRIA_READER(TournamentLeaderboardEntry)

VELTRIA_WRITER(TurnModel)
VELTRIA_WRITER(ChallengeStartRequestModel)
VELTRIA_WRITER(ChallengeEndDataModel)
VELTRIA_WRITER(ErrorModel)
VELTRIA_WRITER(CPUStatsModel)

} // namespace VeltriaSDK
