/*
 * Turns a chosen lesson into a video that is ready to play. The command finds the video's address
 * in the store settings, has the service exchange it for a signed link, hands the link to the
 * player and then announces the lesson together with the one after it. If the item or the link is
 * missing, it sends the failure signal instead.
 */
#include "backend-client/Veltria.h"
#include "backend-client/json/RecordDefinitions.h"
#include "contracts/lessons/IAWSService.h"
#include "contracts/lessons/IVideoPlaybackService.h"
#include "contracts/lessons/LessonSignals.h"
#include "contracts/models/ILessonsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "core/Command.h"
#include "core/Injector.h"
#include "core/Log.h"
#include "features/lessons/LessonCatalogue.h"
#include "features/lessons/video-service/LessonPlayVO.h"
#include "platform/storage/DeploymentSettings.h"
#include "wire/Calls.h"

namespace Quorvex {
namespace {

/// Asks the signing endpoint for a link to a video.
class AWSService : public IAWSService, public Owner {
public:
    Promise<BackendResult, std::string> GetSignedUrl(const std::string& unsignedUrl) override {
        // Returned before the reply is there. The callback holds a copy and answers through it, so
        // the caller's wait ends with either a link or a failure.
        const Promise<BackendResult, std::string> answer;
        // The address is escaped because it travels as a parameter: a "?" or "&" of its own would
        // otherwise be read as part of this request.
        const std::string url = std::string(Quorvex::Wire::Path::SignedLink) + "?url=" + EscapeUrl(unsignedUrl);
        veltria->Web.Get(url, {{"x-api-key", DeploymentSettings::Get("signedLinkApiKey")}})
            .Then(*this, [answer](const HttpResponse& response) {
                const std::string link = LinkIn(response);
                answer.Dispatch(link.empty() ? BackendResult::ACCEPT_FAILED : BackendResult::SUCCESS, link);
            });
        return answer;
    }

private:
    struct Reply {
        std::string body;

        VELTRIA_FIELDS(body)
    };

    // A failed request, a reply that cannot be parsed and an empty body all end as an empty text,
    // which the caller turns into ACCEPT_FAILED.
    static std::string LinkIn(const HttpResponse& response) {
        try {
            return response.IsSuccess() ? VeltriaSDK::FromJsonText<Reply>(response.body).body : "";
        } catch (const VeltriaSDK::MalformedJson& error) {
            Log::Warning("The signed link's reply is unusable: {}", error.what());
            return "";
        }
    }

    Inject<VeltriaSDK::Veltria> veltria;
};

/// Opens a lesson's video, and tells the player's screen which lesson that is and which comes next.
class LoadVideoCommand : public Command {
public:
    // The lesson is taken by value, because it is needed again after the wait for the link.
    Routine Execute(VideoLessonVO lesson) {
        const StoreItemPtr item = storeSettingsModel->items.GetOr(lesson.videoId, nullptr);
        if (!item) co_return videoLoadFailedSignal->Dispatch();

        const auto [result, link] = co_await awsService->GetSignedUrl(item->videoUrl);
        if (result != BackendResult::SUCCESS) co_return videoLoadFailedSignal->Dispatch();

        // Reached only with a link in hand, so a load that fails does not put a new lesson on the
        // player's screen.
        videoPlaybackService->Prepare(link);
        updateVideoLessonViewSignal->Dispatch({lesson, LessonAfter(lesson)});
    }

private:
    std::optional<VideoLessonVO> LessonAfter(const VideoLessonVO& lesson) const {
        const std::string next = lessonsModel->GetNextLesson(lesson.videoId);
        // Getting the same id back means that there is no lesson after this one. The result is
        // also empty if the catalogue cannot describe the next id.
        return next == lesson.videoId ? std::nullopt : catalogue.Describe(next);
    }

    Inject<IStoreSettingsModel> storeSettingsModel;
    Inject<ILessonsModel> lessonsModel;
    Inject<IAWSService> awsService;
    Inject<IVideoPlaybackService> videoPlaybackService;
    Inject<VideoLoadFailedSignal> videoLoadFailedSignal;
    Inject<UpdateVideoLessonViewSignal> updateVideoLessonViewSignal;
    LessonCatalogue catalogue;
};

} // namespace

void BindLoadVideo(Injector& injector) {
    injector.Bind<IAWSService, AWSService>();
    injector.BindCommand<LoadVideoSignal, LoadVideoCommand>();
}

} // namespace Quorvex
