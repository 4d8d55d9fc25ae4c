/*
 * Drives a `VideoDecoder` from the frame loop: `Update` collects its news once a frame, turns them
 * into state, pictures and events, and then moves the playing time on. Frames are asked for
 * through `AwaitFrameAt`, whose request number tells a late answer from the one still awaited.
 * `Close` puts all state back, and both `Open` and `Fail` go through it.
 */
#include "platform/video/VideoPlayer.h"

#include "core/Log.h"
#include "platform/video/VideoDecoder.h"

#include <algorithm>

namespace Quorvex {
namespace {

/// The decoder answers every request, so this long a silence means that it is stuck.
constexpr auto PATIENCE = std::chrono::seconds(20);

} // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Open(const std::string& location) {
    Close();
    if (!decoder) decoder = std::make_unique<VideoDecoder>();
    decoder->Open(location);
    isOpen = true;
    hold.emplace();
    patience = std::chrono::steady_clock::now() + PATIENCE;
    EveryFrame(&VideoPlayer::Update);
}

void VideoPlayer::Close() {
    CancelAll();
    if (isOpen) decoder->Close();
    isOpen = canPlay = isPlaying = isSeeking = hasShownFrame = false;
    currentTime = duration = shownFrom = 0;
    // An end before the start makes the range empty, so no time counts as shown until a frame has
    // come.
    shownUntil = -1;
    awaited = seekRequest = 0;
    hold.reset();
}

void VideoPlayer::Play() {
    if (!canPlay || isPlaying) return;
    if (currentTime >= duration) AwaitFrameAt(0);
    isPlaying = true;
    Report(PlayerEvent::Started);
}

void VideoPlayer::Pause() {
    isPlaying = false;
}

void VideoPlayer::Seek(double time) {
    if (!canPlay) return;
    isSeeking = true;
    seekRequest = AwaitFrameAt(std::clamp(time, 0.0, duration));
    Report(PlayerEvent::StartedSeeking);
}

void VideoPlayer::Update() {
    VideoDecoder::News news = decoder->Take();
    if (news.error) return Fail(*news.error);
    // Measured on the real clock, and only while the opening or a frame is outstanding, so a
    // paused video never runs out of patience.
    if ((!canPlay || awaited) && std::chrono::steady_clock::now() > patience)
        return Fail("the decoder does not answer");
    if (!canPlay) {
        if (!news.duration) return;
        canPlay = true;
        duration = *news.duration;
        AwaitFrameAt(0);
        return Report(PlayerEvent::ReadyToPlay);
    }

    if (news.frame) {
        shownFrom = news.frame->from;
        shownUntil = news.frame->until;
        const Picture frame = Picture::FromImage(news.frame->picture);
        if (!std::exchange(hasShownFrame, true)) Report(PlayerEvent::FirstFrameReady);
        frameChanged.Dispatch(frame);
        // An older frame is still shown but does not end the wait: with request 6 awaited, frame 5
        // leaves `awaited` and the hold as they are.
        if (news.frame->request >= awaited) {
            awaited = 0;
            hold.reset();
        }
        // A later request can replace the seek's own before it is begun, so a higher number ends
        // the seek too.
        if (isSeeking && news.frame->request >= seekRequest) {
            isSeeking = false;
            Report(PlayerEvent::FinishedSeeking);
        }
    }
    // On virtual time the video waits for its frames; on real time it goes on, and the frames catch up.
    if (isPlaying && (!awaited || !Clock::IsVirtual())) UpdatePlayback();
}

void VideoPlayer::UpdatePlayback() {
    currentTime = std::min(duration, currentTime + 1000.0 * Clock::UnscaledDeltaTime());
    if (currentTime >= duration) {
        isPlaying = false;
        return Report(PlayerEvent::FinishedPlaying);
    }
    const bool isShown = shownFrom <= currentTime && currentTime < shownUntil;
    // On real time a frame is asked for once the shown one has run out. With a frame from 0 to 40
    // ms and steps of 16 ms, the times 16 and 32 keep it and 48 asks for the next.
    if (Clock::IsVirtual() ? Clock::IsNewSecond() : !awaited && !isShown) {
        const double time = currentTime;
        AwaitFrameAt(time);
    }
}

std::uint64_t VideoPlayer::AwaitFrameAt(double time) {
    currentTime = time;
    awaited = decoder->Request(time);
    hold.emplace();
    patience = std::chrono::steady_clock::now() + PATIENCE;
    return awaited;
}

void VideoPlayer::Fail(const std::string& reason) {
    Log::Error("The video cannot be played: {}", reason);
    // Comes before the report, since `Close` cancels whatever is pending and would take the error
    // event with it.
    Close();
    Report(PlayerEvent::Error);
}

void VideoPlayer::Report(PlayerEvent event) {
    Delay(0, [this, event] { happened.Dispatch(event); });
}

} // namespace Quorvex
