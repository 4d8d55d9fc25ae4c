/*
 * Declares the profile requests, whose outcome is a BackendResult, together with the models they
 * read or correct.
 */
#pragma once

#include "backend-client/Veltria.h"
#include "contracts/backend/BackendResult.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "core/Injector.h"

namespace Quorvex {

/// Changes what the backend keeps of the player's name, looks and progress, and moves files through signed links.
class ProfileOperations : public Owner {
public:
    Promise<BackendResult> ChangeUserDetails(const std::string& name);
    Promise<BackendResult> UpdateActiveInventory(const std::string& activeSkinId);
    Promise<BackendResult> UpdateSelectedEmoji(int emojiId);
    Promise<BackendResult> UpdateVideoProgress(const std::string& videoId, float progress);
    Promise<BackendResult> PushNotificationRegistration(const std::string& token);

    // Gives the result and the link together; check the result first, since the link is empty on
    // failure. The caller chooses the error code, so different kinds of file can report their own.
    Promise<BackendResult, std::string> GetSignedLink(std::string op, std::string fileName, BackendResult errorCode);
    // Takes both strings by value, so a caller may move a large picture in and need not keep it
    // alive during the upload.
    Promise<BackendResult> UploadPicture(std::string link, std::string bytes);

private:
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IPlayerModel> playerModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<Multiplayer::IChessboardModel> chessboardModel;
};

} // namespace Quorvex
