#pragma once

#include "contracts/models/Friend.h"

namespace Quorvex {

/// Profile pictures by player id, in memory and, on request, in one save file a player. File failures are only logged.
class IPicsModel {
public:
    virtual ~IPicsModel() = default;

    /// Empty when the player has no picture.
    virtual Picture GetPlayerPic(const std::string& playerId) = 0;
    /// An empty picture is ignored.
    virtual void SetPlayerPic(const std::string& playerId, const Picture& picture, bool saveOnDisk) = 0;
    /// Holds only the players who have a picture.
    virtual std::map<std::string, Picture> GetFriendPics(const std::vector<std::string>& playerIds) = 0;
    virtual void SetFriendPics(const FriendMap& friends, bool saveOnDisk) = 0;
    /// Deletes the file; the picture in memory stays.
    virtual void DeleteFriendPic(const std::string& playerId) = 0;
};

} // namespace Quorvex
