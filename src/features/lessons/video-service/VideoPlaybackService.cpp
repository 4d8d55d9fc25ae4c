#include "backend-client/Veltria.h"
#include "contracts/lessons/IVideoPlaybackService.h"
#include "contracts/lessons/LessonSignals.h"
#include "core/Injector.h"
#include "core/Log.h"
#include "features/lessons/ContentCache.h"
#include "platform/video/IVideoPlayer.h"
#include "wire/Calls.h"

#include <charconv>

namespace Quorvex {
namespace {

/// Where a video's link puts it in the cache: the server names the file and its version in the link.
/// Without a version nothing tells a cached copy from a changed file, so it is fetched anew.
std::pair<std::filesystem::path, bool> CachedVideo(const std::string& link) {
    const std::string address = link.substr(0, link.find('?'));
    const std::string name = address.substr(address.rfind('/') + 1);
    const std::string query = link.substr(address.size());
    const std::string key = std::string(Quorvex::Wire::Query::VideoModified) + "=";
    const auto at = query.find(key);
    std::int64_t version = 0;
    const bool isVersioned =
        at != std::string::npos && (query[at - 1] == '?' || query[at - 1] == '&') &&
        std::from_chars(query.data() + at + key.size(), query.data() + query.size(), version).ec == std::errc();
    return {std::filesystem::absolute(ContentCache::PathOf("videos", name, isVersioned ? version : 0)), isVersioned};
}

/// Drives the device's video player, and turns what it reports into the game's signals.
class VideoPlaybackService : public IVideoPlaybackService, public Owner {
public:
    void Init() override {
        Listen(player->happened, &VideoPlaybackService::OnVideoEvent);
        Listen(player->frameChanged, &VideoPlaybackService::OnFrame);
    }

    void Prepare(const std::string& url) override {
        StopAllRoutines();
        player->Close();
        DownloadAndOpen(url);
    }

    void Close() override {
        StopAllRoutines();
        player->Close();
        videoEventSignal->Dispatch(VideoEvent::Closed);
    }

    void Play() override { player->Play(); }
    void Pause() override { player->Pause(); }
    void Seek(float time) override { player->Seek(time); }

    bool isPrepared() const override { return player->canPlay; }
    bool isPlaying() const override { return player->isPlaying; }
    bool isSeeking() const override { return player->isSeeking; }
    float duration() const override { return static_cast<float>(player->duration); }

    float GetProgress() const override {
        return player->duration > 0 ? static_cast<float>(player->currentTime / player->duration) : 0;
    }

private:
    /// Downloaded once for each version and played from the cache: the embedded server has no port to stream from.
    Routine DownloadAndOpen(std::string link) {
        const auto [file, isVersioned] = CachedVideo(link);
        if (!isVersioned || !std::filesystem::exists(file)) {
            const HttpResponse download = co_await veltria->Web.Send({.url = link, .isDownload = true});
            if (!download.IsSuccess() || !ContentCache::Store(file, download.body))
                co_return videoLoadFailedSignal->Dispatch();
        }
        openFile = file;
        player->Open(file.string());
    }

    void OnVideoEvent(PlayerEvent event) {
        Log::Info("OnVideoEvent {}", ToString(event));
        if (event == PlayerEvent::Error) {
            // A damaged copy is fetched again next time.
            std::error_code ignored;
            std::filesystem::remove(openFile, ignored);
            return videoLoadFailedSignal->Dispatch();
        }
        videoEventSignal->Dispatch(ParseEnum<VideoEvent>(ToString(event)).value());
    }

    void OnFrame(const Picture& frame) { frameChanged.Dispatch(frame); }

    Inject<IVideoPlayer> player;
    Inject<VeltriaSDK::Veltria> veltria;
    std::filesystem::path openFile;
    Inject<VideoEventSignal> videoEventSignal;
    Inject<VideoLoadFailedSignal> videoLoadFailedSignal;
};

} // namespace

void BindVideoPlayback(Injector& injector) {
    injector.Bind<IVideoPlaybackService, VideoPlaybackService>();
}

} // namespace Quorvex
