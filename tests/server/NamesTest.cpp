#include "server/ServerFixture.h"
#include "wire/Rooms.h"

namespace Quorvex::Server {
namespace {

using namespace testing;

using NamesTest = ServerTest;

TEST_F(NamesTest, ANameIsRefusedWhenItHidesOrTurnsWhatItShows) {
    const std::pair<std::string, bool> names[] = {
        {"Ann Lee", true},
        {"Zoë Ñúñez", true},
        {"Nguyễn", true},             // a letter with two marks
        {"क्षत्रिय", true},             // marks and a virama
        {"👩‍👩‍👧", true}, // joined by zero-width joiners
        {"two\nlines", false},
        {"next\u0085line", false}, // C1
        {"csi\u009B2J", false},
        {"\u202Eevil", false}, // shown reversed
        {"is\u2066olate", false},
        {"\u200B", false}, // nothing to see
        {"\uFEFFAnn", false},
        {"\u00A0\u3164", false},
        {"a\u0301\u0302\u0303", true},
        {"a\u0301\u0302\u0303\u0304", false},
        {std::string(32, 'a'), true},
        {std::string(33, 'a'), false},
    };
    for (const auto& [name, accepted] : names) {
        const Json reply = ann.Account("SetDisplayName", {{"displayName", name}});
        EXPECT_EQ(reply.contains("displayName"), accepted) << name << ": " << reply;
    }
    std::string flood = "Z";
    for (int i = 0; i < 31; ++i)
        flood += "\u0301";
    EXPECT_FALSE(ann.Account("SetDisplayName", {{"displayName", flood}}).contains("displayName"));
}

TEST_F(NamesTest, TheWordFilterReadsAcrossWhatTakesNoRoom) {
    for (const char* word : {"shit", "Sh\u200Bit", "s\u00ADh\u2060i\uFEFFt", "sh\u200Dit"}) {
        EXPECT_FALSE(ann.Account("SetDisplayName", {{"displayName", word}}).contains("displayName")) << word;
        const auto found = ann.Request("GET", "/services/rest/?text=" + std::string(word) + "%20ok");
        EXPECT_THAT(found.body, HasSubstr("<found>1</found>")) << word;
    }
    EXPECT_EQ(ann.Account("SetDisplayName", {{"displayName", "Sh it"}})["displayName"], "Sh it");
}

TEST_F(NamesTest, AChatMessageIsBoundedAndShownAsItIs) {
    Meet();
    const auto say = [&](const std::string& text) {
        ann.Raise(Wire::Rooms::SEND_CHAT_MESSAGE, {{"senderId", ann.id}, {"recipientId", bob.id}, {"text", text}});
        return bob.rooms->TakeOps() == std::vector<std::string>{"event"};
    };
    EXPECT_TRUE(say("Good luck! 🙂"));
    EXPECT_TRUE(say(std::string(500, 'a')));
    for (const std::string& text : {std::string(501, 'a'), std::string(16'000, 'a'), std::string("\u202Eevil"),
                                    std::string("\u200B"), std::string("a\u001B[2J")}) {
        EXPECT_FALSE(say(text)) << text.substr(0, 20);
        EXPECT_THAT(ann.rooms->TakeOps(), Contains("error"));
    }
}

} // namespace
} // namespace Quorvex::Server
