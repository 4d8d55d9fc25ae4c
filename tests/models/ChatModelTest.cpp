/*
 * Checks how the chat model orders, refuses, saves and restores messages. Nearly all tests work on
 * one conversation, with "ann": they fill it through Add(), pass through the fixture's save, reset
 * or restart, and read back the guids in list order.
 */
#include "ModelsFixture.h"
#include "contracts/models/IChatModel.h"
#include "contracts/models/IPlayerModel.h"

namespace Quorvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ChatModelTest : ModelsFixture {
    // Messages from "me" are the player's own, which the test of the newest received message
    // depends on.
    ChatModelTest() { Get<IPlayerModel>().id = "me"; }

    IChatModel& Chat() { return Get<IChatModel>(); }

    // The sender may vary, but the message goes into ann's conversation either way.
    bool Add(const std::string& guid, std::int64_t timestamp, bool isBackup = false,
             const std::string& sender = "ann") {
        return Chat().AddChat("ann", {sender, "me", "hi", timestamp, guid}, isBackup);
    }

    std::vector<std::string> Guids() {
        std::vector<std::string> guids;
        for (const ChatMessage& message : Chat().GetChat("ann").messageList)
            guids.push_back(message.guid);
        return guids;
    }
};

TEST_F(ChatModelTest, BackupMessagesAreMergedByTimeAndOnlyOnce) {
    // Only backup messages are placed by time: "a" (10) goes to the front, and "c" (20) goes
    // behind "b", which has the same time. The second "b" is refused for its guid although its
    // time differs. "live" is no backup, so it goes to the end in spite of its time of 5.
    Add("b", 20);
    Add("d", 30);
    EXPECT_TRUE(Add("a", 10, true));
    EXPECT_TRUE(Add("c", 20, true));
    EXPECT_TRUE(Add("e", 40, true));
    EXPECT_FALSE(Add("b", 50, true));
    Add("live", 5);

    EXPECT_THAT(Guids(), ElementsAre("a", "b", "c", "d", "e", "live"));
}

TEST_F(ChatModelTest, NothingIsAddedWhileMuted) {
    Chat().isMute = true;
    EXPECT_FALSE(Add("a", 1));
    EXPECT_THAT(Guids(), ElementsAre());
}

TEST_F(ChatModelTest, ARestartRemembersTheNewestReceivedMessageAndTheUnreadCounts) {
    // The newest is found by timestamp and not by arrival: 20 beats the later added 10, and 30
    // does not count because the player sent it.
    Add("newest", 20);
    Add("older", 10);
    Add("mine", 30, false, "me");
    Chat().hasUnreadMessages["ann"] = 2;
    Save();
    Start();

    EXPECT_EQ(Chat().lastSavedChatIdOnLaunch, "newest");
    EXPECT_EQ(Chat().hasUnreadMessages.at("ann"), 2);
    EXPECT_THAT(Guids(), ElementsAre("newest", "older", "mine"));
}

TEST_F(ChatModelTest, AConversationIsSavedAsJsonOfItsNewestFiftyMessages) {
    // Adds 51 messages, "0" to "50". The oldest has to go, so the saved text begins with guid "1",
    // and the list in memory is down to fifty as well.
    for (int i = 0; i <= 50; ++i)
        Add(std::to_string(i), i);
    Save();

    EXPECT_EQ(Guids().size(), 50u);
    EXPECT_THAT(files.OpenReader("chatHistoryFileann")->Read<std::string>("chatHistorySaveKey"),
                testing::StartsWith(
                    R"({"messageList":[{"senderId":"ann","recipientId":"me","text":"hi","timestamp":1,"guid":"1"},)"));
}

TEST_F(ChatModelTest, AHardDisconnectionLosesNoMessagesOrCounts) {
    Add("a", 1);
    Chat().hasUnreadMessages["ann"] = 1;
    Reset();
    // The save falls between the reset and the load, and must not replace the conversation with an
    // empty one.
    Save();
    Load();

    EXPECT_THAT(Guids(), ElementsAre("a"));
    EXPECT_EQ(Chat().hasUnreadMessages.at("ann"), 1);
}

TEST_F(ChatModelTest, DamagedFilesAreDeleted) {
    WriteKey("chatMetaFile", "chatMetaLastSaveKey", std::string("a"));
    // An object that is never closed: the file opens, but its content cannot be parsed.
    WriteKey("chatHistoryFileann", "chatHistorySaveKey", std::string("{"));
    Start();

    EXPECT_EQ(Chat().lastSavedChatIdOnLaunch, "");
    EXPECT_THAT(Guids(), ElementsAre());
    EXPECT_THAT(log, HasSubstr("Corrupt chat history! "));
    EXPECT_FALSE(files.FileExists("chatMetaFile"));
    EXPECT_FALSE(files.FileExists("chatHistoryFileann"));
}

TEST_F(ChatModelTest, OneUnwritableConversationDoesNotStopTheOthers) {
    Add("a", 1);
    // A default message is enough to give bob a conversation, and with it a file of his own.
    Chat().AddChat("bob", {}, false);
    files.unwritable = "chatHistoryFileann";
    Save();

    EXPECT_THAT(log, HasSubstr("Critical error when saving chat history. File deleted. "));
    EXPECT_TRUE(files.FileExists("chatHistoryFilebob"));
}

TEST_F(ChatModelTest, ClearingForgetsTheConversationAndItsFile) {
    Add("a", 1);
    Save();
    Chat().ClearChat("ann");

    // No Save() follows the clearing, so the file has to go at once.
    EXPECT_THAT(Guids(), ElementsAre());
    EXPECT_FALSE(files.FileExists("chatHistoryFileann"));
}

} // namespace
} // namespace Quorvex
