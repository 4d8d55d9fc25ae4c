/*
 * Plays whole client sessions, from guest sign-in to match result, against a GameServer in the
 * same process, once through InProcessTransport and once through loopback sockets. A test starts
 * an operation with callbacks, then RunUntil advances the virtual clock frame by frame until the
 * awaited state shows. Each Device wraps the shared transport in its own LossyTransport, so one
 * player can lose replies or sockets while the others go on. Devices sign in first, then meet in a
 * room, and the tests judge by what the event hubs left in the Device fields.
 */
#include "LossyTransport.h"
#include "Outcome.h"
#include "backend-client/Veltria.h"
#include "backend-client/models/PushMessages.h"
#include "backend-client/transport/InProcessTransport.h"
#include "backend-client/transport/SocketTransport.h"
#include "core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/WebSocketClient.h"
#include "server/GameServer.h"
#include "server/net/SocketFront.h"
#include "wire/Calls.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <list>
#include <source_location>
#include <sstream>
#include <thread>

namespace VeltriaSDK {
namespace {

using namespace Quorvex;
using namespace testing;

/// A device, and what its event hub has told.
struct Device : Owner {
    // The listeners capture this, so a Device must keep its address for as long as it lives.
    explicit Device(ITransport& transport) : network(transport) {
        // A mover hears its own turn as well, so this holds both players' moves in the order in
        // which this device learned of them.
        Listen(sdk.Events.OnTurnTaken, [this](const TurnModel& turn) { turns.push_back(turn.to); });
        Listen(sdk.Events.OnTryRejoinEvent, [this] { lostAt = Clock::Time(); });
        Listen(sdk.Events.OnRejoinSuccessEvent, [this] { ++rejoins; });
        Listen(sdk.Events.OnPlayerLeftEvent, [this] { ++departures; });
        Listen(sdk.Events.OnPlayerReturnedEvent, [this] { ++returns; });
        // A later message of the same kind replaces the earlier one. A message without data is
        // stored as an empty text, so its arrival can still be seen by the key.
        Listen(sdk.Events.OnUserMessageReceivedEvent,
               [this](const OptionalText& data, const std::string& kind) { pushed[kind] = data.value_or(""); });
    }

    // Throws while the title context has no player, so it needs a device that has signed in.
    std::string Id() const { return sdk.TitleContext.player.value().PlayerId(); }
    // Outside a room this is a default model, whose PlayerCount of 0 lets a test wait for a room
    // to be left.
    RoomModel Room() const { return sdk.Multiplayer.CurrentChallenge().value_or(ChallengeModel()).RoomModel; }
    void Move(const std::string& to) { sdk.Multiplayer.TakeTurn({.to = to, .senderId = Id()}); }

    /// As the game looks for a rated match.
    void Search(const std::string& action, int rating) {
        // The listener is set before the lobby is joined, so the event cannot slip past. It fires
        // once, or a second Search would also repeat the first one's request. Action and rating
        // are copied, because the event may come after Search has returned.
        ListenOnce(sdk.Events.OnLobbyJoinEvent, [=, this] {
            sdk.Multiplayer.JoinRandomRoom(
                {.MaxPlayers = 2,
                 .PlayerTTL = 30'000,
                 .RangeFiltersInt = Map<int>{{"ELO", rating}},
                 .RangeFiltersString = Map<std::string>{{"MATCH_GROUP", action}}},
                fmt::format("ELO BETWEEN {} AND {} AND MATCH_GROUP = '{}'", rating - 200, rating + 200, action));
        });
        sdk.Multiplayer.JoinLobby(action, true);
    }

    void SearchFriend(const Device& other) {
        // Both friends must arrive at the same group whoever calls, so the greater id goes first:
        // P1 and P2 both get "P2P1".
        const std::string group = std::max(Id(), other.Id()) + std::min(Id(), other.Id());
        ListenOnce(sdk.Events.OnLobbyJoinEvent, [=, this] {
            sdk.Multiplayer.JoinRandomRoom(
                {.MaxPlayers = 2,
                 .PlayerTTL = 30'000,
                 .Filters = Map<std::string>{{"MATCH_GROUP", group}, {"ACTION_CODE", "Challenge"}}});
        });
        sdk.Multiplayer.JoinDefaultLobby();
    }

    // Declared before sdk, which is built on a reference to it and is therefore destroyed first.
    LossyTransport network;
    Veltria sdk{network};
    std::vector<std::string> turns;
    std::map<std::string, std::string> pushed;
    // Virtual time of the latest rejoin attempt, and empty as long as the device has not noticed a
    // loss.
    std::optional<double> lostAt;
    int rejoins = 0;
    int departures = 0;
    int returns = 0;
};

enum class Front { InProcess, Sockets };

/// The real client against the real server, which shares its thread and its virtual clock.
struct BothFronts : TestWithParam<Front>, Owner {
    BothFronts() {
        // In process no port is opened and front stays empty, which is how a test can tell the two
        // variants apart.
        if (GetParam() == Front::InProcess) {
            transport = std::make_unique<InProcessTransport>(server);
            return;
        }
        // Port 0 lets the system pick a free port, so the address can be put together only after
        // the front exists.
        front.emplace(server, "127.0.0.1", 0);
        transport =
            std::make_unique<SocketTransport>(fmt::format("http://127.0.0.1:{}/", front->Port()), http, sockets);
        // Client and server share one thread, so the server gets to read and answer only between
        // frames. A blocking wait in a test would never end.
        EveryFrame([this] {
            front->Poll();
            server.Tick();
            // Virtual time leaps by a frame while loopback bytes need real time. Without this
            // pause a virtual timeout could run out before the data had arrived.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        });
    }

    // The limit counts virtual seconds. The default argument is evaluated at the call, so the
    // error names the waiting line of the test and not this helper.
    static void RunUntil(const std::function<bool()>& condition, double seconds = 5,
                         std::source_location caller = std::source_location::current()) {
        // The condition is tested before the clock moves, so one that already holds costs no
        // frame.
        for (const double end = Clock::Time() + seconds; !condition(); Clock::Advance(Clock::FRAME_SECONDS)) {
            if (Clock::Time() > end) throw std::runtime_error(fmt::format("Waited in vain at line {}", caller.line()));
        }
    }

    /// Runs one operation of a module to its success value.
    template <class Module, class T, class... Parameters, class... Arguments>
    static T Ask(Module& module, void (Module::*operation)(Success<T>, Failure, Parameters...),
                 Arguments... arguments) {
        // The result type is deduced from the operation's success callback, so a caller names only
        // the method and its arguments.
        Outcome<T> outcome;
        (module.*operation)(outcome.OnSuccess(), outcome.OnFailure(), arguments...);
        // Longer than the usual 5 seconds, which leaves room for a call to be repeated after a
        // lost reply.
        RunUntil([&] { return outcome.Answers() > 0; }, 25);
        // A failure becomes an exception with the error's text, so no test goes on with a value it
        // never got.
        if (outcome.values.empty()) throw std::runtime_error(outcome.errors.front().error);
        return outcome.values.front();
    }

    // Returns the response whatever its status, so the caller has to check for success.
    HttpResponse Fetch(Device& device, HttpRequest request) {
        std::optional<HttpResponse> response;
        device.sdk.Web.Send(std::move(request)).Then(*this, [&](const HttpResponse& answer) { response = answer; });
        RunUntil([&] { return response.has_value(); });
        return *response;
    }

    // Device ids are numbered by the size of the list after the new device is added, so the first
    // is 1 padded to sixteen digits. Using the same number again signs in the same player.
    Device& SignIn() {
        // A list keeps its elements in place, so references handed out earlier stay valid as more
        // devices join.
        Device& device = devices.emplace_back(*transport);
        Ask(device.sdk.Auth, &AuthModule::AuthenticateGuest, fmt::format("secret-device-{:016}", devices.size()));
        Ask(device.sdk.Game, &GameModule::GetTitleContext, R"({"clientVersion":"1.0.0"})");
        // Matches and pushed messages travel over these two links, so a test may rely on events
        // only once both are up.
        RunUntil([&] { return device.sdk.Multiplayer.IsConnected() && device.sdk.MessageService.IsConnected(); });
        return device;
    }

    // Loads the title context anew, so the figure is what the server holds now and not what the
    // client remembers.
    static int Balance(Device& device, const char* currency) {
        const auto context = Ask(device.sdk.Game, &GameModule::GetTitleContext, "{}");
        return context.player.value().inventory.value().virtualCurrency.value()[currency];
    }

    /// Seats both in one room with `master` as its master, and starts the match.
    static void Meet(Device& master, Device& guest, bool rated = true) {
        // The master searches first and must be seated alone before the guest starts, or each
        // could open a room of its own. Equal ratings of 1000 are sure to lie in each other's
        // range.
        rated ? master.Search("Random3", 1000) : master.SearchFriend(guest);
        RunUntil([&] { return master.Room().PlayerCount == 1; });
        rated ? guest.Search("Random3", 1000) : guest.SearchFriend(master);
        RunUntil([&] { return master.Room().PlayerCount == 2 && guest.Room().PlayerCount == 2; });
        for (Device* device : {&master, &guest})
            device->sdk.Multiplayer.StartChallenge("");
        // Watches one sign on each side, since the two clients learn of the start separately.
        RunUntil([&] { return !master.Room().IsOpen && guest.sdk.Multiplayer.CurrentChallenge()->Started; });
    }

    // Members are destroyed from the last to the first: devices go before the transport they refer
    // to, and the transport before the clients and the server beneath it. Keep this order when
    // adding members.
    Server::GameServer server;
    std::optional<Server::SocketFront> front;
    HttpClient http;
    WebSocketClient sockets;
    std::unique_ptr<ITransport> transport;
    std::list<Device> devices;
};

// Besides the expectations, the many value() calls throw where a part is absent, so a reply that
// lacks one fails the test as well.
TEST_P(BothFronts, EveryReplyOfANewPlayerIsReadable) {
    Device& ann = SignIn();
    Device& bob = SignIn();
    Veltria& sdk = ann.sdk;
    const TitleModel title = sdk.TitleContext.titleData.value();
    const PlayerDataModel data = sdk.TitleContext.player.value().playerData.value();
    EXPECT_THAT(title.economySettings.BettingIncrements, Optional(Not(IsEmpty())));
    EXPECT_GT(title.gameSettings.Common.value().matchCoinsMultiplyer, 1);
    EXPECT_TRUE(data.challenge.value().puzzle && data.events && data.economy);
    EXPECT_TRUE(sdk.TitleContext.player->publicProfile.avatarId);

    EXPECT_THAT(Ask(sdk.Shop, &ShopModule::GetShop, "StoreStandard").shopItems,
                Contains(Field(&ShopItemModel::itemId, "SkinWood")));
    // The name has to be set before the search below, which looks for it in lower case and must
    // still find it.
    EXPECT_EQ(Ask(bob.sdk.Player, &PlayerModule::SetPlayerDisplayName, "Bobby"), "Bobby");
    EXPECT_EQ(Ask(sdk.Player, &PlayerModule::GetPlayer, bob.Id()).publicProfile.displayName, "Bobby");
    // The hit is a raw document, and FriendModel turns its id into the form that Id() has.
    EXPECT_EQ(FriendModel(Ask(sdk.Player, &PlayerModule::SearchFriends, "bobby", 0).searchList.value().at(0)).playerId,
              bob.Id());
    EXPECT_TRUE(Ask(sdk.Player, &PlayerModule::AddFavouriteFriend, bob.Id()).status);
    EXPECT_THAT(Ask(sdk.Player, &PlayerModule::SyncFriends).friendsProfilesEx, Optional(SizeIs(1)));
    EXPECT_EQ(Ask(sdk.Game, &GameModule::GetTitleContext, "{}").friends.value()[bob.Id()].friendType, "FAVOURITE");
    EXPECT_THAT(Ask(sdk.Player, &PlayerModule::FetchSpinWheelRewards).freeSpinRewards, Optional(Not(IsEmpty())));
    EXPECT_TRUE(Ask(sdk.Player, &PlayerModule::RegisterPushNotifications, "push"));
    EXPECT_TRUE(Ask(sdk.Game, &GameModule::GetDailyEvent));
    EXPECT_TRUE(Ask(sdk.Game, &GameModule::EndOnboarding).status);
    EXPECT_FALSE(Ask(sdk.Game, &GameModule::ClaimReward, "", Json()).value().error);
    EXPECT_NO_THROW(Ask(sdk.Game, &GameModule::GetLeaderboard));
    // The request may take some frames of virtual time, hence a tolerance of half a second.
    EXPECT_NEAR(Ask(sdk.Game, &GameModule::Ping, Clock::UtcMilliseconds()).serverReceiptTimestamp,
                Clock::UtcMilliseconds(), 500);

    // The inbox comes as JSON text inside the reply, so it is parsed a second time here.
    const auto inbox = FromJsonText<Map<InboxDataMessage>>(Ask(sdk.Game, &GameModule::GetInbox).inbox.value());
    EXPECT_TRUE(inbox.ContainsKey("RewardDailyLeague"));
    const std::string tournament = data.tournament.value().activeTournaments.Keys().at(0);
    EXPECT_THAT(Ask(sdk.Game, &GameModule::GetTournamentLeaderboard, tournament).leaderboardEntries,
                Optional(Not(IsEmpty())));
    EXPECT_TRUE(Ask(sdk.Game, &GameModule::UpdateTournaments, "").activeTournaments);
}

TEST_P(BothFronts, ARetryAfterALostReplyIsNotPaidTwice) {
    Device& ann = SignIn();
    const int gems = Balance(ann, "GM");
    // Set only after Balance has finished, because the flag is spent on the device's next request
    // of whatever kind. The server still carries out the call, so the retry reaches it as a
    // repeat: 10 gems must become 9, not 8.
    ann.network.loseNextReply = true;
    EXPECT_EQ(Ask(ann.sdk.Player, &PlayerModule::AddVirtualCurrency, "GM", -1, Json::object()).amount, -1);
    EXPECT_EQ(Balance(ann, "GM"), gems - 1);

    const auto items = Ask(ann.sdk.Shop, &ShopModule::GetShop, "StoreStandard").shopItems;
    // The price is taken from the shop's own answer, so the test holds whatever the catalog asks.
    const int price =
        std::ranges::find(items, "SpecialItemHint", &ShopItemModel::itemId)->virtualCurrencyPrices.value()["GM"];
    ann.network.loseNextReply = true;
    Ask(ann.sdk.Shop, &ShopModule::PurchaseVirtualGood, "SpecialItemHint", price, "GM", "StoreStandard");
    EXPECT_EQ(Balance(ann, "GM"), gems - 1 - price);
}

TEST_P(BothFronts, APictureTravelsBySignedLinksThatTheLogDoesNotShow) {
    std::string log;
    Owner logger;
    // Listens before the sign-in, so that the lines written about the device id are searched too.
    logger.Listen(Log::Written(), [&](LogType, const std::string& line) { log += line; });
    Device& ann = SignIn();
    // The zero byte is added as a character, since a literal would end at it. It and 0xff would
    // not survive a path that treats the body as C text or UTF-8.
    const std::string picture = std::string("\x89PNG\r\n\x1a\n") + '\0' + "\xff";
    const std::string upload = Ask(ann.sdk.Game, &GameModule::GetSasUrl, "picUpload", "");
    EXPECT_TRUE(Fetch(ann, {.method = "PUT", .url = upload, .body = picture}).IsSuccess());

    const auto id = Ask(ann.sdk.Player, &PlayerModule::GetPlayer, "").publicProfile.uploadPicId.value();
    EXPECT_EQ(Fetch(ann, {.url = Ask(ann.sdk.Game, &GameModule::GetSasUrl, "download", id)}).body, picture);
    // A signed link opens the file for whoever holds it, and the device id is all a guest signs in
    // with, so neither may reach the log.
    EXPECT_THAT(log, Not(AnyOf(HasSubstr("signature="), HasSubstr("secret-device"))));
}

/// The connections that the server holds on its port, as the system lists them.
int ServerConnections(std::uint16_t port) {
    int count = 0;
    // An IPv4 connection may be listed in the IPv6 table when the listening socket takes both.
    // Where a table cannot be opened, it adds nothing.
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream lines(table);
        std::string line;
        // The first line holds the column titles.
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            const bool isEstablished = state == "01";
            // The port follows the colon in hexadecimal: 1F90 is 8080. Only the local side is
            // compared, so the client's end of the same loopback connection, which has this port
            // as its remote one, is not counted too.
            count += isEstablished && std::stoul(local.substr(local.find(':') + 1), nullptr, 16) == port;
        }
    }
    return count;
}

TEST_P(BothFronts, ADeviceHoldsOneConnectionForItsCallsAndADownloadAndOneForItsSockets) {
    Device& ann = SignIn();
    const std::string picture = std::string("\x89PNG\r\n\x1a\n") + std::string(300'000, '\xff');
    EXPECT_TRUE(
        Fetch(ann,
              {.method = "PUT", .url = Ask(ann.sdk.Game, &GameModule::GetSasUrl, "picUpload", ""), .body = picture})
            .IsSuccess());
    const auto id = Ask(ann.sdk.Player, &PlayerModule::GetPlayer, "").publicProfile.uploadPicId.value();
    const std::string link = Ask(ann.sdk.Game, &GameModule::GetSasUrl, "download", id);
    EXPECT_EQ(Fetch(ann, {.url = link, .isDownload = true}).body, picture) << "in parts on the sockets' front";

    // Without both links up, the count below would say nothing about whether they share a
    // connection.
    ASSERT_TRUE(ann.sdk.Multiplayer.IsConnected() && ann.sdk.MessageService.IsConnected());
    // One connection for the calls and the download plus one for both sockets makes 2. In process
    // there is no port to look at, so 0 is compared with 0.
    EXPECT_EQ(front ? ServerConnections(front->Port()) : 0, front ? 2 : 0);
}

TEST_P(BothFronts, RatingsWithinTwoHundredMeetAndASecondSearchWorks) {
    Device& ann = SignIn();
    Device& near = SignIn();
    Device& far = SignIn();
    // A search at 1750 takes 1550 to 1950 and one at 1500 takes 1300 to 1700, so neither accepts
    // the other and two rooms arise.
    far.Search("Random3", 1750);
    RunUntil([&] { return far.Room().PlayerCount == 1; });
    ann.Search("Random3", 1500);
    RunUntil([&] { return ann.Room().PlayerCount == 1; });
    EXPECT_NE(ann.Room().Name, far.Room().Name);
    // 1650 lies within 200 of both 1500 and 1750, so this room must be gone before the third
    // search, or that search could end up here.
    far.sdk.Multiplayer.ExitChallenge();
    RunUntil([&] { return far.Room().PlayerCount == 0; });
    // Room() tells only what the client knows. The extra time lets the exit take effect on the
    // server.
    Clock::Advance(0.5);
    near.Search("Random3", 1650);
    RunUntil([&] { return ann.Room().PlayerCount == 2; });
    EXPECT_THAT(ann.sdk.Multiplayer.CurrentChallenge()->Players.Keys(), ElementsAre(ann.Id(), near.Id()));

    for (Device* device : {&ann, &near}) {
        // Search waits for a new lobby event, so room and lobby are both left first.
        device->sdk.Multiplayer.ExitChallenge();
        device->sdk.Multiplayer.LeaveLobby();
        device->Search("Random10", 1500);
    }
    RunUntil([&] { return ann.Room().PlayerCount == 2 && near.Room().PlayerCount == 2; });
    // The old room had two players as well, so the lobby's name proves that this is the new one.
    EXPECT_EQ(ann.sdk.Multiplayer.CurrentChallenge()->LobbyName, "Random10");
}

TEST_P(BothFronts, AMatchIsPlayedFromRecordsToResult) {
    Device& ann = SignIn();
    Device& bob = SignIn();
    Meet(ann, bob);
    std::vector<std::string> records;
    std::vector<std::int64_t> startTimes;
    std::vector<ChallengeEndDataModel> results;
    for (Device* device : {&ann, &bob}) {
        Veltria& sdk = device->sdk;
        Listen(sdk.Events.OnPlayerPropertiesUpdated,
               [&](const PropertyDictionary& record) { records.push_back(record.GetString("playerId")); });
        // The start is a chain: the started info makes each device ask for the start time, and the
        // answer comes by the next event.
        Listen(sdk.Events.OnChallegeStartedInfoReceived, [&] { sdk.Multiplayer.GetGameStartTime(); });
        Listen(sdk.Events.OnGetGameStartTime, [&](std::int64_t time) { startTimes.push_back(time); });
        Listen(sdk.Events.OnChallengeEndedInfoReceived,
               [&](const ChallengeEndDataModel& end) { results.push_back(end); });
        sdk.Multiplayer.SetupChallenge();
        sdk.Multiplayer.UpdatePlayerProperties({{"playerId", device->Id()}, {"betValue", 0}});
    }
    // Two records over both devices together, one for each player.
    RunUntil([&] { return records.size() == 2; });

    const ChallengeStartRequestModel start{
        180'000, true, {{ann.Id(), {.playerColor = "white"}}, {bob.Id(), {.playerColor = "black"}}}};
    const std::string challengeId = Ask(ann.sdk.Game, &GameModule::StartChallenge, start).challengeId.value();
    // Only one player sends this, yet both devices must come to ask for the time.
    ann.sdk.Multiplayer.SendChallengeStartedInfo(challengeId, 1);
    RunUntil([&] { return startTimes.size() == 2; });
    // Both get the very same time, and it lies more than 1.5 seconds ahead, so neither board
    // starts late.
    EXPECT_THAT(startTimes, Each(AllOf(startTimes[0], Gt(Clock::UtcMilliseconds() + 1500))));

    // A turn in the other player's name and a self-declared win are sent ahead of the genuine
    // ones. If either were passed on, it would show in the turns or winners checked below.
    bob.sdk.Multiplayer.TakeTurn({.to = "forged", .senderId = ann.Id()});
    bob.sdk.Multiplayer.SendChallengeEndedInfo({.winnerId = bob.Id()});
    ann.Move("e4");
    const auto end =
        Ask(ann.sdk.Game, &GameModule::EndChallenge, ChallengeEndRequestModel{challengeId, "CHECKMATE", ann.Id()});
    ann.sdk.Multiplayer.SendChallengeEndedInfo(end.challengeEndedInfo.value());
    RunUntil([&] { return results.size() >= 2 && bob.sdk.Multiplayer.CurrentChallenge()->Finished; });
    EXPECT_THAT(bob.turns, ElementsAre("e4"));
    EXPECT_THAT(results, Each(Field(&ChallengeEndDataModel::winnerId, ann.Id())));
    EXPECT_LT(results[1].playersData.value()[bob.Id()].eloChange, 0);
    EXPECT_THAT(records, UnorderedElementsAre(ann.Id(), bob.Id()));
}

TEST_P(BothFronts, ATenSecondSilenceIsNoticedAndEachTurnArrivesOnce) {
    Device& ann = SignIn();
    Device& bob = SignIn();
    Meet(ann, bob);
    ann.Move("seen");
    RunUntil([&] { return ann.turns.size() == 1; });

    ann.Move("sent but not confirmed");
    const double start = Clock::Time();
    // No frame runs between the previous move and this line, so that move is already sent but its
    // echo can no longer arrive. The next one meets a socket that is silent.
    ann.network.BeginOutage(10);
    ann.Move("lost on the way");
    RunUntil([&] { return bob.turns.size() == 2; });
    // Reaches the server while the other device hears nothing, so it must be delivered after the
    // rejoin.
    bob.Move("missed");
    RunUntil([&] { return ann.lostAt.has_value(); }, 10);
    EXPECT_LE(*ann.lostAt - start, 10);
    ann.Move("queued");

    RunUntil([&] { return ann.rejoins == 1; }, 10);
    // Two more seconds give a repeated turn time to show up before the lists are compared.
    Clock::Advance(2);
    // "missed" stands before "lost on the way", because the server received it before the lost
    // move was sent again.
    EXPECT_THAT(ann.turns, ElementsAre("seen", "sent but not confirmed", "missed", "lost on the way", "queued"));
    EXPECT_EQ(bob.turns, ann.turns);
    EXPECT_EQ(bob.departures, 0);
    // The room was opened by the other player, so the role has passed on during the silence and
    // does not go back.
    EXPECT_TRUE(bob.sdk.Multiplayer.Player().IsMasterClient);
    EXPECT_FALSE(ann.sdk.Multiplayer.Player().IsMasterClient);
}

TEST_P(BothFronts, AFriendIsInvitedByTheHubAndSeenToLeaveAndReturn) {
    Device& ann = SignIn();
    Device& bob = SignIn();
    Ask(ann.sdk.Player, &PlayerModule::SendFriendlyGameInvite, bob.Id(), "Challenge", "Ann");
    RunUntil([&] { return bob.pushed.contains("MatchInviteMessageData"); });
    const auto invite = FromJsonText<MatchInviteMessageData>(bob.pushed["MatchInviteMessageData"]);
    EXPECT_EQ(invite.senderPlayerId, ann.Id());
    EXPECT_EQ(invite.actionCode, "Challenge");

    Meet(ann, bob, false);
    ann.sdk.Multiplayer.SwitchMasterClientAsap();
    RunUntil([&] { return bob.sdk.Multiplayer.Player().IsMasterClient; });
    // New sockets fail for 12 seconds, which is long enough for the room to be told of a departure
    // before the player can come back.
    bob.network.BeginOutage(12);
    RunUntil([&] { return ann.departures == 1; }, 10);
    RunUntil([&] { return ann.returns == 1; }, 10);
    // Leaving on purpose is reported by the same event as a lost player, hence a second departure.
    bob.sdk.Multiplayer.ExitChallenge();
    RunUntil([&] { return ann.departures == 2; });
}

TEST_P(BothFronts, TwoDevicesOfOnePlayerDoNotFightOverTheLinks) {
    Device& first = SignIn();
    Device& second = devices.emplace_back(*transport);
    // SignIn would number this device 2, so the first device's id is written out to get the same
    // player.
    Ask(second.sdk.Auth, &AuthModule::AuthenticateGuest, fmt::format("secret-device-{:016}", 1));
    Ask(second.sdk.Game, &GameModule::GetTitleContext, "{}");
    // Were the first device to connect again, it would push the second one out, and these seconds
    // let that show in lostAt.
    Clock::Advance(5);
    EXPECT_FALSE(second.lostAt);
    EXPECT_FALSE(first.sdk.Multiplayer.IsConnected() || first.sdk.MessageService.IsConnected());
}

// The generated suffix makes each test's name end in the front it ran on.
INSTANTIATE_TEST_SUITE_P(, BothFronts, Values(Front::InProcess, Front::Sockets),
                         [](const auto& info) { return info.param == Front::Sockets ? "Sockets" : "InProcess"; });

} // namespace
} // namespace VeltriaSDK
