/*
 * Checks which pictures reach the disk, which stay in memory alone, and what a failed write or an
 * unreadable file leaves behind. A player's picture is the key "pic" in a file named "fp" and the
 * player's id.
 */
#include "ModelsFixture.h"
#include "contracts/models/IPicsModel.h"

namespace Quorvex {
namespace {

struct PicsModelTest : ModelsFixture {
    // Twice as wide as high, so that swapped dimensions would show.
    static Picture Photo(const std::string& color) {
        return Picture::FromBytes("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'>"
                                  "<rect width='4' height='2' fill='" +
                                  color + "'/></svg>");
    }

    IPicsModel& Pics() { return Get<IPicsModel>(); }

    const Picture red = Photo("red");
    const Picture blue = Photo("blue");
};

TEST_F(PicsModelTest, OnlyPicturesSavedOnDiskSurviveARestart) {
    Pics().SetPlayerPic("ann", red, true);
    // An empty picture must not wipe out the saved one: red is still there after the restart.
    Pics().SetPlayerPic("ann", {}, true);
    Pics().SetPlayerPic("bob", blue, false);
    EXPECT_EQ(Pics().GetPlayerPic("bob"), blue);
    Start();

    const auto pictures = Pics().GetFriendPics({"ann", "bob"});
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures.at("ann").Width(), 4);
    // Compared as PNG, the form in which the file holds a picture.
    EXPECT_EQ(pictures.at("ann").ToPng(), red.ToPng());
}

TEST_F(PicsModelTest, DeletingRemovesTheFileButNotThePictureInMemory) {
    const auto ann = std::make_shared<Friend>();
    ann->publicProfile->profilePicture = red;
    Pics().SetFriendPics({{"ann", ann}}, true);
    EXPECT_TRUE(files.FileExists("fpann"));

    Pics().DeleteFriendPic("ann");
    EXPECT_FALSE(files.FileExists("fpann"));
    EXPECT_EQ(Pics().GetPlayerPic("ann"), red);
}

TEST_F(PicsModelTest, AFailedWriteDeletesTheFileAndKeepsTheEarlierPicture) {
    Pics().SetPlayerPic("ann", red, true);
    // Set only after red has been written, so the failure meets an existing file. That file goes,
    // and memory keeps red instead of taking blue.
    files.unwritable = "fpann";
    Pics().SetPlayerPic("ann", blue, true);

    EXPECT_FALSE(files.FileExists("fpann"));
    EXPECT_EQ(Pics().GetPlayerPic("ann"), red);
}

TEST_F(PicsModelTest, AMissingOrUnreadableFileIsTriedAgain) {
    // All three lookups ask the same model without a restart, so a miss must not be remembered.
    // The 5 is a value of the wrong type.
    EXPECT_FALSE(Pics().GetPlayerPic("ann"));
    WriteKey("fpann", "pic", 5);
    EXPECT_FALSE(Pics().GetPlayerPic("ann"));
    WriteKey("fpann", "pic", red.ToPng());
    EXPECT_TRUE(Pics().GetPlayerPic("ann"));
}

} // namespace
} // namespace Quorvex
