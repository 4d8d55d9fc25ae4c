/*
 * Sends changes of the player's profile to the backend and turns each reply into a BackendResult.
 * The simple operations build a Request with their own failure code, hand its two callbacks to the
 * client and return its promise. Picture transfer takes two steps: GetSignedLink obtains a link,
 * and UploadPicture can then send the bytes to such a link.
 */
#include "features/backend/operations/ProfileOperations.h"

#include "features/backend/Request.h"

namespace Quorvex {

Promise<BackendResult> ProfileOperations::ChangeUserDetails(const std::string& name) {
    const Request request(*this, BackendResult::SET_PLAYER_SOCIAL_NAME_FAILED);
    // The model takes the name that the server stored, not the one asked for, and stays unchanged
    // until the reply comes.
    const auto apply = [this](const std::string& storedName) {
        playerModel->editedName = playerModel->name = storedName;
    };
    veltria->Player.SetPlayerDisplayName(request.OnSuccess(apply), request.OnFailure(), name);
    return request.promise;
}

Promise<BackendResult> ProfileOperations::UpdateActiveInventory(const std::string& activeSkinId) {
    const Request request(*this, BackendResult::UPDATE_ACTIVE_INVENTORY_FAILED);
    // A reply with a false status counts as a failure, so the caller gets the code given to the
    // request.
    veltria->Player.UpdateActiveInventory(request.OnSuccess([](const auto& reply) { return reply.status; }),
                                          request.OnFailure(), activeSkinId);
    return request.promise;
}

Promise<BackendResult> ProfileOperations::UpdateSelectedEmoji(int emojiId) {
    const MatchInfoPtr& match = matchInfoModel->activeMatch;
    // The mood goes out only in a valid challenge against a person. The null check must come
    // first, as there may be no active match. Nothing waits for this call, so the result rests on
    // the stored choice alone.
    if (match && chessboardModel->IsValidChallenge() && !match->isBotMatch()) veltria->Multiplayer.UpdateMood(emojiId);

    const Request request(*this, BackendResult::UPDATE_ACTIVE_INVENTORY_FAILED);
    veltria->Player.UpdateSelectedEmoji(request.OnSuccess([](const auto& reply) { return reply.status; }),
                                        request.OnFailure(), emojiId);
    return request.promise;
}

Promise<BackendResult> ProfileOperations::UpdateVideoProgress(const std::string& videoId, float progress) {
    const Request request(*this, BackendResult::UPDATE_VIDEO_PROGRESS_FAILED);
    veltria->Player.UpdateVideoProgress(request.OnSuccess([](bool isSaved) { return isSaved; }), request.OnFailure(),
                                        videoId, progress);
    return request.promise;
}

Promise<BackendResult> ProfileOperations::PushNotificationRegistration(const std::string& token) {
    // Without a token no request is made, and the caller can tell CANCELED from a failed
    // registration.
    if (token.empty()) return Promise<BackendResult>::Resolved(BackendResult::CANCELED);

    const Request request(*this, BackendResult::PUSH_NOTIFICATION_REGISTRATION_FAILED);
    veltria->Player.RegisterPushNotifications(request.OnSuccess(), request.OnFailure(), token);
    return request.promise;
}

// The strings are taken by value because this is a coroutine: references could dangle once it is
// suspended.
Promise<BackendResult, std::string> ProfileOperations::GetSignedLink(std::string op, std::string fileName,
                                                                     BackendResult errorCode) {
    std::string link;
    const Request request(*this, errorCode);
    // Capturing the local by reference works because it lives in the coroutine's frame while the
    // request is awaited. An empty link is turned into the caller's error code.
    const auto keep = [&link](const std::string& reply) {
        link = reply;
        return !link.empty();
    };
    veltria->Game.GetSasUrl(request.OnSuccess(keep), request.OnFailure(), op, fileName);
    const BackendResult result = co_await request.promise;
    co_return {result, link};
}

Promise<BackendResult> ProfileOperations::UploadPicture(std::string link, std::string bytes) {
    // Azure Blob Storage requires this header when a blob is put, and BlockBlob names the kind to
    // create.
    const HttpRequest upload{"PUT", std::move(link), {{"x-ms-blob-type", "BlockBlob"}}, std::move(bytes)};
    const HttpResponse response = co_await veltria->Web.Send(upload);
    co_return response.IsSuccess() ? BackendResult::SUCCESS : BackendResult::UPLOAD_PICTURE_FAILED;
}

} // namespace Quorvex
