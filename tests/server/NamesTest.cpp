#include "server/ServerFixture.h"
#include "wire/Rooms.h"
#include "wire/Text.h"

namespace Quorvex::Server {
namespace {

using namespace testing;

using NamesTest = ServerTest;

std::string Times(int count, const std::string& text) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const unsigned char byte : text)
        escaped += fmt::format("%{:02X}", byte);
    return escaped;
}

const std::string Family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
const std::string EnglandFlag = "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";

TEST_F(NamesTest, ANameIsRefusedWhenItHidesOrTurnsWhatItShowsOrPilesUp) {
    const struct {
        std::string name;
        bool accepted;
    } names[] = {
        {"Ann Lee", true},
        {"Zoë Ñúñez", true},
        {"Nguyễn", true}, // a letter with two marks
        {"क्षत्रिय", true}, // marks and a virama
        {"محمد عبد الله", true},
        {"अर्जुन कुमार", true},
        {"สมชาย ใจดี", true},
        {"Дмитрий Иванов", true},
        {"Şükrü Öztürk", true},
        {"שָׁלוֹם", true},                                        // a letter with a dot and a vowel
        {"\u2665\uFE0F", true},                                // a selector that asks for the emoji's picture
        {Times(5, Family), true},                              // 35 code points, 5 letters
        {EnglandFlag, true},                                   // an emoji tag sequence
        {"a\U000E0067\U000E0062\U000E007F", false},            // tags on no emoji
        {"\U0001F3F4\U000E0067\U000E0062", false},             // tags left open
        {"\U0001F3F4\U000E007Fx\U000E0067", false},            // a tag outside the sequence
        {"a\u0301\u0302\u0303\u0304", true},                   // as many marks as a letter may carry
        {"a\u0301\u0302\u0303\u0304\u0305", false},            // one more
        {"\u0628" + Times(30, "\u064E"), false},               // an Arabic letter under 30 harakat
        {"\u0E01" + Times(30, "\u0E48"), false},               // a Thai letter under 30 tone marks
        {"Z" + Times(31, "\u0301"), false},                    // a letter under 31 accents
        {"a" + Times(30, "\uFE0F"), false},                    // or selectors
        {Times(20, "\U0001F468\u200D") + "\U0001F468", false}, // 20 joiners make one letter of 41 code points
        {std::string(32, 'a'), true},
        {std::string(33, 'a'), false},
        {Times(33, Family), false},
        {"two\nlines", false},
        {"next\u0085line", false}, // C1
        {"csi\u009B2J", false},
        {"\u202Eevil", false}, // shown reversed
        {"is\u2066olate", false},
        {"\u200B", false}, // nothing to see
        {"\uFEFFAnn", false},
        {"\u00A0\u3164", false},
        {"\u2800", false},
        {"\u17B4", false}, // marks and selectors that take no room
        {"\u180B\u180C", false},
        {"\U0001D173", false}, // format characters
        {"\U00013430", false},
        {"\U000F0000", false}, // private
    };
    for (const auto& [name, accepted] : names) {
        const Json reply = ann.Account("SetDisplayName", {{"displayName", name}});
        EXPECT_EQ(reply.contains("displayName"), accepted) << Escaped(name) << ": " << reply;
    }
    EXPECT_EQ(ann.Account("SetDisplayName", {{"displayName", "\u3000 Ann \u00A0"}})["displayName"], "Ann");
}

TEST_F(NamesTest, TheWordFilterSeesThroughDisguises) {
    const struct {
        std::string text;
        bool refused;
    } words[] = {
        {"shit", true},
        {"Sh\u200Bit", true},
        {"s\u00ADh\u2060i\uFEFFt", true},
        {"sh\u200Dit", true},
        {"sh\u034Fit", true}, // split by what takes no room
        {"sh\uFE0Fit", true},
        {"sh\u180Bit", true},
        {"sh\u17B4it", true},
        {"sh\U000E0100it", true},
        {"\uFF53\uFF48\uFF49\uFF54", true}, // fullwidth
        {"SHIT", true},
        {"b\u0430stard", true},                 // a Cyrillic "а"
        {"s\u0337h\u0337i\u0337t\u0337", true}, // struck through by marks
        {"\u015Dhit", true},                    // a letter that holds a mark
        {"shit\u0301", true},
        {"\u0299\u1D00s\u1D1B\u1D00\u0280\u1D05", true},      // small capitals
        {"\u0299\u1D00\uA731\u1D1B\u1D00\u0280\u1D05", true}, // an "s" of them too
        {"\u1D47\u1D43\u02E2\u1D57\u1D43\u02B3\u1D48", true}, // modifier letters
        {"b\u20E3a\u20E3stard", true},                        // letters under keycaps
        {"\u24B7\u24B6\u24C8\u24C9\u24B6\u24C7\u24B9", true}, // circled
        {"\u1D04\u1D00\u1D1B", false},
        {"Ca\u0301t", false},
        {"bustard", false},
        {"Sh it", false},
        {"Class act", false},
    };
    for (const auto& [text, refused] : words) {
        const Json reply = ann.Account("SetDisplayName", {{"displayName", text}});
        EXPECT_NE(reply.contains("displayName"), refused) << Escaped(text) << ": " << reply;
        const auto found = ann.Request("GET", "/services/rest/?text=" + Escaped(text + " ok"));
        EXPECT_THAT(found.body, HasSubstr(refused ? "<found>1</found>" : "<found>0</found>")) << Escaped(text);
    }
}

TEST_F(NamesTest, AChatMessageIsBoundedInLettersShownAsItIsAndFiltered) {
    Meet();
    const auto say = [&](const std::string& text) {
        ann.Raise(Wire::Rooms::SEND_CHAT_MESSAGE, {{"senderId", ann.id}, {"recipientId", bob.id}, {"text", text}});
        return bob.rooms->TakeOps() == std::vector<std::string>{"event"};
    };
    EXPECT_TRUE(say("Good luck! 🙂"));
    EXPECT_TRUE(say("A classic pass, well played"));
    const int most = static_cast<int>(Wire::Text::MaxChatLetters);
    EXPECT_TRUE(say(std::string(most, 'a')));
    EXPECT_TRUE(say(Times(most, Family)));
    for (const std::string& text :
         {std::string(most + 1, 'a'), Times(most + 1, Family), std::string(16'000, 'a'), std::string("\u202Eevil"),
          std::string("\u200B"), std::string("a\u001B[2J"), "\u0628" + Times(30, "\u064E"), std::string("you bastard"),
          std::string("you \u0299\u1D00s\u1D1B\u1D00\u0280\u1D05!")}) {
        EXPECT_FALSE(say(text)) << Escaped(text.substr(0, 20));
        EXPECT_THAT(ann.rooms->TakeOps(), Contains("error"));
    }
}

} // namespace
} // namespace Quorvex::Server
