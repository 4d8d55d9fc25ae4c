/*
 * Checks the photo chooser, the upload and download of profile pictures, and the choice of a mood,
 * in a client started against the test server. The chooser reads a real folder in the test
 * profile, which is filled before the launch. Results are observed by recording signals, and a
 * recording has to begin before the action that sends them. Restarts and reads from the server
 * show what was stored, apart from what the session remembers.
 */
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/IPhotoService.h"
#include "contracts/social/PictureSignals.h"
#include "journeys/backend/BackendJourney.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPrefs.h"

namespace Quorvex {
namespace {

using V = NavigatorViewId;

// Starts in the lobby with a folder of two photos, one of them in a subfolder, and a text file
// that the chooser must leave out.
class Photos : public BackendJourney {
protected:
    void SetUp() override {
        const std::filesystem::path folder = Files::InProfile("Pictures");
        // The folder name has a space and a '#', and the extension is in capitals; the chooser
        // must cope with all three.
        Files::Write(folder / "Holiday #1" / "king.PNG", Picture("kings/7").Resized(1024, 768).ToPng());
        Files::Write(folder / "chest.jpg", Picture("chests/epic").Resized(300, 300).ToJpeg());
        Files::Write(folder / "notes.txt", "Not a photo");
        Files::Write(Files::InProfile("settings.json"), Json{{"photoFolder", folder.string()}}.dump());
        LaunchToLobby();
    }

    void Upload(const std::string& jpeg) {
        // Recording starts before the upload, so a signal sent during the dispatch is not missed;
        // the first one ends the wait.
        const auto& overlay = Record<ShowGenericProcessingSignal>();
        Get<UploadFileSignal>().Dispatch({"profilePic", jpeg, "image/png"});
        Until([&] { return !overlay.empty(); }, 60, "the end of the upload");
    }
};

TEST_F(Photos, AChosenPhotoIsCutSquareUploadedAndFetchedAtTheNextLaunch) {
    const auto& photos = Record<PhotoPickerCompleteSignal>();
    Get<IPhotoService>().PickPhoto(512, 512);
    Wait(3);
    Look("photo-chooser");
    EXPECT_EQ(Get<IAppInfoModel>().appBackgroundState, AppBackgroundState::UPLOADING_PICTURE);
    EXPECT_FALSE(IsVisible("notes.txt"));
    EXPECT_EQ(TextOf("folderLabel"), "Pictures") << "a name, not a path";
    // In, up and in again, to show that the way back works before the photo is picked.
    Tap("Holiday #1");
    EXPECT_EQ(TextOf("folderLabel"), "Holiday #1");
    Tap("upButton");
    Tap("Holiday #1");
    Tap("king.PNG");
    Wait(0.5);
    Look("photo-chosen");

    // Exactly one result, checked before the first is read.
    ASSERT_EQ(photos.size(), 1u);
    const std::string jpeg = std::get<0>(photos[0]).stream;
    // The source is 1024 by 768, so equal sides mean that it was cut and not merely scaled.
    EXPECT_EQ(Picture::FromBytes(jpeg).Width(), 384);
    EXPECT_EQ(Picture::FromBytes(jpeg).Height(), 384);
    EXPECT_EQ(Get<IAppInfoModel>().appBackgroundState, AppBackgroundState::NONE);

    Upload(jpeg);
    Restart();
    UntilReceived();
    // Nothing is picked or uploaded in this session, so the picture must come from what the last
    // one sent.
    Until([&] { return Get<IPicsModel>().GetPlayerPic(Player().id).Width() == 384; }, 10, "the download");
}

TEST_F(Photos, BackingOutOfTheChooserLeavesEverythingAsItWas) {
    const auto& photos = Record<PhotoPickerCompleteSignal>();
    Get<IPhotoService>().TakePhoto(512, 512);
    UntilVisible("chest.jpg");
    Back();
    Wait(0.5);
    EXPECT_TRUE(photos.empty());
    EXPECT_EQ(Get<IAppInfoModel>().appBackgroundState, AppBackgroundState::NONE);
    // The lobby answers again, so no part of the chooser is left over it.
    EXPECT_TRUE(IsTappable("moodButton"));
}

TEST_F(Photos, ScrollingReachesTheEndOfALongFolder) {
    for (int album = 0; album < 80; ++album)
        std::filesystem::create_directory(Files::InProfile("Pictures") / ("Album " + std::to_string(album)));
    Get<IPhotoService>().PickPhoto(512, 512);
    const Vec2 centre = Automation::WindowSize() / 2;
    // Thirty swipes at most, so that a list that does not scroll fails the test and does not hang
    // it.
    for (int swipes = 0; swipes < 30 && !IsTappable("chest.jpg"); ++swipes) {
        // Half the height times 1.8 and 0.4: in a window 1000 high the finger goes from 900 to
        // 200.
        Drag(Vec2{centre.x, centre.y * 1.8f}, Vec2{centre.x, centre.y * 0.4f});
        Wait(0.3);
    }
    EXPECT_TRUE(IsTappable("chest.jpg"));
}

TEST_F(Photos, ARefusedPermissionIsGivenInTheSettings) {
    PlayerPrefs::SetInt("photo_access_denied", 1);
    EXPECT_FALSE(Get<IPhotoService>().HasGalleryPermission());
    Get<IPhotoService>().OpenCameraSettings();
    // Drops earlier clicks, so that only the switch's own is counted.
    TakeClicks();
    Tap("photoAccessToggle");
    EXPECT_EQ(TakeClicks(), 1) << "the switch clicks as the settings' switches do";
    Wait(1);
    Look("photo-access");
    Tap("PhotoAccessDialog/closeButton");
    EXPECT_TRUE(Get<IPhotoService>().HasGalleryPermission());
}

TEST_F(Photos, FriendsPicturesAreFetchedOnceAndOneFailureCostsNoOther) {
    Upload(Picture("kings/7").Resized(64, 64).ToJpeg());
    for (const auto& [id, pictureId] : {std::pair<std::string, std::string>{"lost", "nothing"},
                                        {"ada", OnServer().info.uploadedPicId},
                                        {"faceless", ""}}) {
        // The profile is written to on the next line, so a new Friend has to come with one.
        Player().friends.Add(id, std::make_shared<Friend>(Friend{.playerId = id}));
        Player().friends[id]->publicProfile->uploadedPicId = pictureId;
    }
    const auto& pictures = Record<UpdateFriendPicSignal>();
    Get<GetSocialPicsSignal>().Dispatch(Player().friends);
    Until([&] { return bool(Get<IPicsModel>().GetPlayerPic("ada")); }, 60, "the saving");
    // Three friends are asked about and one picture arrives: Ada's, whose id belongs to the upload
    // above.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(Player().friends["ada"]->publicProfile->profilePicture.Width(), 64);

    const auto& loaded = Record<ProfilePictureLoadedSignal>();
    Get<GetProfilePictureSignal>().Dispatch({.playerId = "ada"});
    // Read without any wait: a picture that has been saved is answered within the dispatch.
    EXPECT_EQ(loaded.size(), 1u);
}

class Mood : public BackendJourney {};

TEST_F(Mood, APremiumMoodNeedsAVideoAndTheChoiceIsKept) {
    LaunchToLobby();
    Tap("moodButton");
    Tap("mood4");
    Wait(0.5);
    Look("mood-locked");
    EXPECT_TRUE(IsVisible("lockedTooltip"));
    // The tap on a locked mood explains itself but must not select it.
    EXPECT_EQ(Player().selectedEmojiId, 0);

    Tap("unlockButton");
    Tap("closeAdButton");
    Until([&] { return !IsVisible("unlockButton"); });
    // The video unlocks the mood without choosing it, so it is tapped a second time.
    Tap("mood4");
    Until(V::LOBBY);
    Until([&] { return OnServer().info.selectedEmojiId == 4; });

    Tap("moodButton");
    Wait(1);
    Look("mood-unlocked");
    EXPECT_FALSE(IsVisible("unlockButton"));
    // Recorded once the dialog is open, so that only the signal of its closing is counted.
    const auto& lifted = Record<DisableModalBlockersSignal>();
    Back();
    EXPECT_EQ(lifted.size(), 1u);
}

} // namespace
} // namespace Quorvex
