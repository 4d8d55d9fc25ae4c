/*
 * Checks how bundles and lesson videos get from the server's content folder through the download
 * cache to their users. Tests publish files there, some before and some after signing in, then ask
 * through the downloadables model or a load signal and judge by recorded events, request counts
 * and the files left in the profile. Videos are built in memory, one picture for each second, so
 * their length follows from the number of pictures.
 */
#include "contracts/lessons/IDownloadablesModel.h"
#include "contracts/lessons/IVideoPlaybackService.h"
#include "contracts/lessons/LessonSignals.h"
#include "contracts/models/ILessonsModel.h"
#include "features/lessons/video-service/LessonPlayVO.h"
#include "journeys/backend/BackendJourney.h"
#include "platform/storage/Files.h"
#include "platform/video/IVideoPlayer.h"

namespace Quorvex {
namespace {

using enum BackendResult;

constexpr int VIDEO_SIDE = 64;

// Copies the values as they lie in memory. The file format wants the lowest byte first, so this
// fits little-endian machines.
std::string Words(std::initializer_list<std::uint32_t> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(std::uint32_t)};
}

// A chunk is its name, its size, its data and a zero byte if the data's length is odd. The size
// leaves that byte out: 5 bytes of data give the size 5 and a chunk of 4 + 4 + 5 + 1 = 14 bytes.
std::string Chunk(const std::string& name, const std::string& data) {
    return name + Words({static_cast<std::uint32_t>(data.size())}) + data + std::string(data.size() % 2, '\0');
}

/// An AVI file of JPEG frames, one a second.
std::string Video(const std::vector<Picture>& pictures) {
    const auto count = static_cast<std::uint32_t>(pictures.size());
    // Starts with the list's type, because the index counts offsets from that word. The first
    // frame is thus at 4.
    std::string frames = "movi";
    std::string index;
    for (const Picture& picture : pictures) {
        const std::string jpeg = picture.Square(VIDEO_SIDE).ToJpeg();
        // The entry is written before the frame is added, while the size of frames is still that
        // frame's offset. After a first JPEG of 101 bytes, whose chunk takes 110, the second entry
        // says 114.
        index +=
            "00dc" + Words({0x10, static_cast<std::uint32_t>(frames.size()), static_cast<std::uint32_t>(jpeg.size())});
        frames += Chunk("00dc", jpeg);
    }
    const std::string stream =
        Chunk("strh", "vidsMJPG" + Words({0, 0, 0, 1, 1, 0, count, 0, 0, 0, 0, 0})) +
        Chunk("strf", Words({40, VIDEO_SIDE, VIDEO_SIDE, 0x180001}) + "MJPG" + Words({0, 0, 0, 0, 0}));
    const std::string header =
        Chunk("avih", Words({1'000'000, 0, 0, 0x10, count, 0, 1, 0, VIDEO_SIDE, VIDEO_SIDE, 0, 0, 0, 0})) +
        Chunk("LIST", "strl" + stream);
    return Chunk("RIFF", "AVI " + Chunk("LIST", "hdrl" + header) + Chunk("LIST", frames) + Chunk("idx1", index));
}

class ContentTest : public BackendJourney {
protected:
    void Publish(const std::string& path, const std::string& bytes) {
        Files::Write(server->dataFolder / "content" / path, bytes);
    }

    // Needs the lessons that come with the sign-in, so tests call it only after SignIn.
    std::string Lesson(int index) { return Get<ILessonsModel>().lessonsMapping.Keys().at(index); }
    IDownloadablesModel& Downloadables() { return Get<IDownloadablesModel>(); }
};

TEST_F(ContentTest, ABundleIsDownloadedOnceForEachVersion) {
    Publish("bundles/Extra_android", R"({"files": {"a.svg": "first"}})");
    Publish("bundles/Other_ios", R"({"files": {"a.svg": "first"}})");
    SignIn();
    // The ending of the file name picks the platform: Extra_android is offered here as Extra,
    // while a bundle that exists only for iOS is not listed.
    EXPECT_FALSE(Downloadables().downloadableItems.contains("Other"));

    const auto& events = Record<DownloadableContentEventSignal>();
    const auto fetch = [&] { return std::get<1>(Await(Downloadables().Get("Extra")))->files.at("a.svg"); };
    EXPECT_EQ(fetch(), "first");
    EXPECT_EQ(fetch(), "first");
    // Both events belong to the first fetch; the second was served without a download and reported
    // nothing.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::get<1>(events[1]), ContentDownloadStatus::Completed);

    Restart();
    UntilReceived();
    EXPECT_TRUE(Downloadables().IsBundleCached("Extra"));
    EXPECT_EQ(fetch(), "first");
    // One download serves both launches, since the cache outlives the restart.
    EXPECT_EQ(server->Requests("skinDownload"), 1);

    Publish("bundles/Extra_android", R"({"files": {"a.svg": "second"}})");
    const auto file = server->dataFolder / "content/bundles/Extra_android";
    // Moves the file's time on by an hour, so that the new version has a different time even if
    // both writes fall within one tick of the file system's clock.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::hours(1));
    Restart();
    UntilReceived();
    EXPECT_EQ(fetch(), "second");
}

TEST_F(ContentTest, ABadBundleFailsAndAHostileNameStaysInTheCache) {
    Publish("bundles/Broken_android", "no bundle");
    SignIn();
    const auto& events = Record<DownloadableContentEventSignal>();
    EXPECT_EQ(std::get<0>(Await(Downloadables().Get("Unlisted"))), DOWNLOADABLE_CONTENT_GET_FAILED);
    EXPECT_EQ(std::get<0>(Await(Downloadables().Get("Broken"))), DOWNLOADABLE_CONTENT_GET_FAILED);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::get<1>(events[1]), ContentDownloadStatus::Failed);

    // Entered by hand with the download code of a real bundle, so that the download succeeds and
    // only the odd name is put to the test.
    Downloadables().downloadableItems["../outside"] = {.shortCode = "../outside",
                                                       .downloadShortCode = "SkinRoyal_android"};
    EXPECT_EQ(std::get<0>(Await(Downloadables().Get("../outside"))), SUCCESS);
    // From a folder directly inside the profile, the name would lead to this path.
    EXPECT_FALSE(std::filesystem::exists(Files::InProfile("outside")));
}

TEST_F(ContentTest, ALessonsVideoOpensSeeksAndPlaysToItsEnd) {
    SignIn();
    Publish("videos/" + Lesson(0) + ".mp4", Video({"Coin", "Gem", "Star", "Key"}));
    auto& video = Get<IVideoPlaybackService>();
    const auto& events = Record<VideoEventSignal>();
    const auto& lessons = Record<UpdateVideoLessonViewSignal>();
    // Each recorded payload is a tuple, so the event is wrapped in one to be compared.
    const auto heard = [&](VideoEvent event) { return std::ranges::count(events, std::tuple(event)) > 0; };
    Picture frame;
    listener.Listen(video.frameChanged, [&](const Picture& picture) { frame = picture; });

    Get<LoadVideoSignal>().Dispatch({.videoId = Lesson(0)});
    Until([&] { return heard(VideoEvent::FirstFrameReady); });
    EXPECT_TRUE(heard(VideoEvent::ReadyToPlay));
    EXPECT_EQ(std::get<0>(lessons.at(0)).nextLesson->videoId, Lesson(1));
    // Four pictures at one a second make 4000 ms, and the seek to 2000 below lands at 0.5.
    EXPECT_EQ(video.duration(), 4000);
    EXPECT_EQ(frame.Width(), VIDEO_SIDE);

    // Kept as PNG bytes, since the listener overwrites the frame when the seek delivers another.
    const std::string firstFrame = frame.ToPng();
    video.Seek(2000);
    Until([&] { return heard(VideoEvent::FinishedSeeking); });
    EXPECT_NEAR(video.GetProgress(), 0.5, 0.05);
    EXPECT_NE(frame.ToPng(), firstFrame);

    video.Play();
    // Two of the four seconds are left after the seek, so three are enough to reach the end.
    Until([&] { return heard(VideoEvent::FinishedPlaying); }, 3);
    EXPECT_EQ(video.GetProgress(), 1);
    video.Close();
    EXPECT_TRUE(heard(VideoEvent::Closed));
    EXPECT_FALSE(video.isPrepared());
}

TEST_F(ContentTest, OnRealTimeTheDecoderPacesTheVideo) {
    SignIn();
    Publish("videos/" + Lesson(0) + ".mp4", Video({"Coin", "Gem"}));
    auto& video = Get<IVideoPlaybackService>();
    // A set keeps each distinct picture once, however often it is delivered, so two pictures must
    // end as two entries.
    std::set<std::string> frames;
    listener.Listen(video.frameChanged, [&](const Picture& frame) { frames.insert(frame.ToPng()); });
    Get<LoadVideoSignal>().Dispatch({.videoId = Lesson(0)});
    Until([&] { return !frames.empty(); });

    const auto& events = Record<VideoEventSignal>();
    video.Pause(); // The player's screen has started it on virtual time.
    Clock::UseRealTime();
    video.Play();
    Until([&] { return !video.isPlaying(); }, 20);
    Wait(0.1);
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_EQ(std::get<0>(events.back()), VideoEvent::FinishedPlaying);
}

TEST_F(ContentTest, ALessonIsDownloadedOnceForEachVersionAndPlayedFromTheCache) {
    SignIn();
    const std::string name = Lesson(0) + ".mp4";
    Publish("videos/" + name, Video({"Coin", "Gem"}));
    auto& video = Get<IVideoPlaybackService>();
    const auto& events = Record<VideoEventSignal>();
    const auto ready = [&] { return std::ranges::count(events, std::tuple(VideoEvent::ReadyToPlay)); };
    const auto open = [&] {
        // The events pile up over all openings, so each one waits for a count higher than its own
        // start and not for any earlier event.
        const auto before = ready();
        Get<LoadVideoSignal>().Dispatch({.videoId = Lesson(0)});
        Until([&] { return ready() > before; });
        const float length = video.duration();
        video.Close();
        return length;
    };
    EXPECT_EQ(open(), 2000);
    EXPECT_EQ(open(), 2000);
    // The second opening came from the cache, without asking the server for the file again.
    EXPECT_EQ(server->Requests(name), 1);

    Publish("videos/" + name, Video({"Coin", "Gem", "Star"}));
    const auto file = server->dataFolder / "content/videos" / name;
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::hours(1));
    EXPECT_EQ(open(), 3000);
    EXPECT_EQ(server->Requests(name), 2);
    // Counts the regular files in all subfolders, so an older version kept under another name or
    // folder would be found too.
    const auto cached = std::filesystem::recursive_directory_iterator(Files::InProfile("videos"));
    EXPECT_EQ(std::ranges::count_if(cached, [](const auto& entry) { return entry.is_regular_file(); }), 1)
        << "the older version is dropped";
}

TEST_F(ContentTest, EveryWayOfNotGettingAVideoIsReported) {
    SignIn();
    // The file can be downloaded but holds no video, so the failure comes from opening it.
    Publish("videos/" + Lesson(0) + ".mp4", std::string(5000, '?'));
    const auto& failures = Record<VideoLoadFailedSignal>();
    const auto expectFailure = [&](const std::string& videoId) {
        const std::size_t before = failures.size();
        Get<LoadVideoSignal>().Dispatch({.videoId = videoId});
        // Waits for exactly one more report, so a failure reported twice in the same frame would
        // run into the time limit.
        Until([&] { return failures.size() == before + 1; }, 5, "the failure of " + videoId);
    };

    expectFailure("NoSuchLesson");
    expectFailure(Lesson(0));
    const auto cached = std::filesystem::recursive_directory_iterator(Files::InProfile("videos"));
    EXPECT_EQ(std::ranges::count_if(cached, [](const auto& entry) { return entry.is_regular_file(); }), 0)
        << "a damaged video stays in the cache";
    // Set last, because the two failures before it must have causes other than a refused address.
    server->Fail("GetSignedURL");
    expectFailure(Lesson(1));
}

TEST_F(ContentTest, AVideoFileThatCannotBeReadIsReportedOnALaterFrame) {
    SignIn();
    auto& player = Get<IVideoPlayer>();
    std::vector<PlayerEvent> events;
    listener.Listen(player.happened, [&](PlayerEvent event) { events.push_back(event); });

    player.Open(std::filesystem::absolute(server->dataFolder / "missing.mp4").string());
    // Nothing is reported from within Open itself, so a caller can finish its own setup before the
    // error reaches it.
    EXPECT_THAT(events, testing::IsEmpty());
    Until([&] { return !events.empty(); }, 1);
    EXPECT_THAT(events, testing::ElementsAre(PlayerEvent::Error));
    EXPECT_FALSE(player.canPlay);
}

} // namespace
} // namespace Quorvex
