#pragma once

#include "backend-client/Veltria.h"
#include "contracts/models/Friend.h"
#include "contracts/models/ITournamentsModel.h"
#include "core/Injector.h"

namespace Quorvex {

/// Copies the avatar, its colour, the uploaded picture, the event ring and the league.
void ApplyMiniProfile(PublicProfile& profile, const VeltriaSDK::MiniProfileData& miniProfile);

/// Turns the backend's records of other players into the game's.
class FriendRecords {
public:
    FriendPtr LoadFriend(const std::string& playerId, const VeltriaSDK::FriendModel& model) const;
    FriendMap LoadFriends(const VeltriaSDK::Map<VeltriaSDK::FriendModel>& models) const;
    PublicProfilePtr LoadPublicProfile(const std::string& playerId, const VeltriaSDK::PublicProfileModel& model) const;

private:
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<ITournamentsModel> tournamentsModel;
};

} // namespace Quorvex
