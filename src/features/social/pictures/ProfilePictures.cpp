/*
 * Fetches players' pictures, keeps them in the pictures model and uploads the player's own. The
 * two fetching commands ask the model first and go through `PictureCommand::Fetch` only for what
 * it lacks, which leads to `ProfilePicService` or to Facebook. Finished pictures are announced by
 * signal, and those of a list are also written into the player records. Uploading is separate: it
 * gets a link from the backend and then sends the file.
 */
#include "backend-client/Veltria.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/IFacebookService.h"
#include "contracts/social/IProfilePicService.h"
#include "contracts/social/PictureSignals.h"
#include "core/Command.h"

namespace Quorvex {
namespace {

/// Downloads an uploaded picture through the signed link that the backend hands out for it.
class ProfilePicService : public IProfilePicService, public Owner {
public:
    Promise<BackendResult, Picture, std::string> GetProfilePic(const std::string& playerId,
                                                               const std::string& uploadedPicId) override {
        // The work is in a second method because a coroutine must own its arguments: these
        // references may be gone by the time it resumes, so it takes the strings by value.
        return GetProfilePicRequest(playerId, uploadedPicId);
    }

private:
    Promise<BackendResult, Picture, std::string> GetProfilePicRequest(std::string playerId, std::string uploadedPicId) {
        const auto [result, url] = co_await backendService->GetDownloadUrl(uploadedPicId);
        Picture picture;
        // A refused link, an empty one, a failed download and bytes that give no picture all leave
        // `picture` empty, so the caller sees one kind of failure.
        if (result == BackendResult::SUCCESS && !url.empty()) {
            const HttpResponse response = co_await veltria->Web.Send({.url = url, .isDownload = true});
            if (response.IsSuccess()) picture = Picture::FromBytes(response.body);
        }
        co_return {picture ? BackendResult::SUCCESS : BackendResult::DOWNLOAD_PICTURE_FAILED, picture, playerId};
    }

    Inject<IVLBackendService> backendService;
    Inject<VeltriaSDK::Veltria> veltria;
};

/// The base of the commands that fetch pictures which the cache does not have.
class PictureCommand : public Command {
protected:
    /// The uploaded picture if there is one, else the social network's. Empty when that fails or there is neither.
    Promise<Picture> Fetch(std::string playerId, std::string uploadedPicId, std::string facebookUserId) {
        // An uploaded id settles the source: if its download fails, the result is empty and
        // Facebook is not asked. The status in the answer is dropped, since an empty picture
        // already tells of failure.
        if (!uploadedPicId.empty())
            co_return std::get<Picture>(co_await profilePicService->GetProfilePic(playerId, uploadedPicId));
        if (!facebookUserId.empty())
            co_return std::get<Picture>(co_await facebookService->GetSocialPic(facebookUserId, playerId));
        co_return {};
    }

    Inject<IPicsModel> picsModel;

private:
    Inject<IProfilePicService> profilePicService;
    Inject<IFacebookService> facebookService;
};

struct GetProfilePictureCommand : PictureCommand {
    Inject<ProfilePictureLoadedSignal> profilePictureLoadedSignal;

    Routine Execute(GetProfilePictureVO request) {
        Picture picture = picsModel->GetPlayerPic(request.playerId);
        if (!picture) {
            picture = co_await Fetch(request.playerId, request.uploadedPicId, request.facebookUserId);
            // On failure nothing is cached and no signal goes out, so a later request tries again.
            if (!picture) co_return;
            picsModel->SetPlayerPic(request.playerId, picture, request.saveOnDisk);
        }
        profilePictureLoadedSignal->Dispatch(request.playerId, picture);
    }
};

/// Gets the pictures of a list of players, all at once, and saves the friends' when the last has answered.
class GetSocialPicsCommand : public PictureCommand {
public:
    // The map is taken by value, as it must outlive the caller while the requests are under way.
    Routine Execute(FriendMap players) {
        std::vector<Promise<>> requests;
        for (const auto& [id, record] : players) {
            const PublicProfile& profile = *record->publicProfile;
            // Cached pictures are announced at once, without waiting for the downloads. Players
            // with neither kind of id are passed over.
            if (const Picture cached = picsModel->GetPlayerPic(id))
                updateFriendPicSignal->Dispatch(id, cached);
            else if (!profile.uploadedPicId.empty() || !profile.facebookUserId.empty())
                requests.push_back(FetchAndShow(id, record->publicProfile));
        }
        // Without a download there is nothing new to save.
        if (requests.empty()) co_return;

        // The requests are already running, so waiting for them in turn takes about as long as the
        // slowest: 1, 3 and 2 seconds make 3, not 6.
        for (const Promise<>& request : requests)
            co_await request;
        // The flag is true for the friends list alone, which is recognised by its address in the
        // player model.
        for (const FriendMap* list : Lists())
            picsModel->SetFriendPics(*list, list == &playerModel->friends);
    }

private:
    Promise<> FetchAndShow(std::string id, PublicProfilePtr profile) {
        const Picture picture = co_await Fetch(id, profile->uploadedPicId, profile->facebookUserId);
        if (!picture) co_return;
        updateFriendPicSignal->Dispatch(id, picture);
        // The lists are searched after the download because they may have changed during it. The
        // picture goes into the record of the first list that holds the player, in the order given
        // by `Lists`, and a player who is in none is skipped.
        for (const FriendMap* list : Lists()) {
            if (!list->ContainsKey(id)) continue;
            (*list)[id]->publicProfile->profilePicture = picture;
            break;
        }
    }

    std::array<const FriendMap*, 4> Lists() const {
        return {&playerModel->community, &playerModel->search, &playerModel->friends, &playerModel->blocked};
    }

    Inject<IPlayerModel> playerModel;
    Inject<UpdateFriendPicSignal> updateFriendPicSignal;
};

/// Uploads the player's picture, and takes down the processing overlay that the sender has put up.
struct UploadProfilePicCommand : Command {
    Inject<IVLBackendService> backendService;
    Inject<BackendErrorSignal> backendErrorSignal;
    Inject<ShowGenericProcessingSignal> showGenericProcessingSignal;

    Routine Execute(UploadFileVO file) {
        // The answer is only a status. The link itself is read from `uploadUrl`, where null and
        // empty both count as no link.
        const BackendResult link = co_await backendService->GetUploadUrl();
        if (link == BackendResult::SUCCESS && !backendService->uploadUrl.value_or("").empty()) {
            const BackendResult upload = co_await backendService->UploadProfilePic(file);
            if (upload != BackendResult::SUCCESS) backendErrorSignal->Dispatch(upload);
        } else if (link == BackendResult::UPLOAD_URL_GET_FAILED) {
            backendErrorSignal->Dispatch(link);
        }
        // Stands after the branches so that the overlay comes down whether the upload worked or
        // not.
        showGenericProcessingSignal->Dispatch(false);
    }
};

} // namespace

void BindProfilePictures(Injector& injector) {
    injector.Bind<IProfilePicService, ProfilePicService>();
    injector.BindCommand<GetProfilePictureSignal, GetProfilePictureCommand>();
    injector.BindCommand<GetSocialPicsSignal, GetSocialPicsCommand>();
    injector.BindCommand<UploadFileSignal, UploadProfilePicCommand>();
}

} // namespace Quorvex
