#pragma once

#include "support/server/TestServer.h"

#include "core/Json.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvex::Server {

/// The shortest game: black mates. A bot's level chooses white's moves only at a few ratings (1200's among them).
extern const Json FoolsMate;
/// Black mates a bot that plays only what its level, against a player rated 800, chooses among: 11 bot moves.
extern const Json HonestMate;

/// Ten moves each of a real game, white's first.
extern const std::vector<std::string> RealOpening;

/// The client's end of a socket, which keeps what the server sends.
struct RecordedPeer : Wire::ISocketPeer {
    void Send(std::string text) override;
    void Close() override { closed = true; }

    /// Takes everything received so far.
    std::vector<Json> Take() { return std::exchange(received, {}); }
    std::vector<std::string> TakeOps();

    std::vector<Json> received;
    bool closed = false;
};

/// A signed-in player who speaks the protocol by hand.
class User {
public:
    User(TestServer& server, const std::string& deviceId);

    Wire::HttpResponse Request(const std::string& method, const std::string& target, const std::string& body = "",
                               const std::string& requestId = "");
    /// The result of a call, or the whole reply if it is an error.
    Json Account(const std::string& call, const Json& args = Json::object());
    Json Function(const std::string& function, const Json& data = Json::object());
    Json Claim(const std::string& type, const Json& userData = nullptr);
    /// Starts a rewarded video, lets it play to its end and returns its view.
    std::string Watch();
    /// Claims what a video earns, after watching one.
    Json ClaimWatched(const std::string& type, Json userData = Json::object());
    Json MetaData(bool isResume = false);
    Json Inbox();

    /// Starts a rated match against the player's bot and returns its id.
    std::string StartBotMatch(const Json& terms);
    Json EndMatch(const std::string& id, const std::string& winnerId, const std::string& reason = "CHECKMATE",
                  const Json& moves = nullptr);
    /// Plays as black and wins, or loses, against the bot. Returns the player's own end data.
    Json PlayBot(bool wins, const Json& terms = {{"betValue", 100}});

    void OpenRooms();
    void OpenHub();
    void Say(const Json& message);
    /// Returns the answer to the search.
    Json FindRated(int elo, const std::string& moreFilter = "");
    Json FindFriend(const std::string& group, const std::string& actionCode = "Challenge");
    void Raise(int code, const Json& content = nullptr);
    void DropRooms() { server.SocketClosed(roomsSocket); }

    Player State() const { return server.Read(id); }
    void Edit(const std::function<void(Player&)>& change) const { server.Edit(id, change); }
    std::string Bot() const { return "bot" + id; }

    TestServer& server;
    Json signIn;
    std::string id;
    std::string ticket;
    std::shared_ptr<RecordedPeer> rooms;
    std::shared_ptr<RecordedPeer> hub;
    Wire::SocketId roomsSocket = 0;
    Wire::SocketId hubSocket = 0;
    int n = 0;

private:
    Json Find(const std::string& lobby, Json search);
};

class ServerTest : public testing::Test {
protected:
    /// Lets time pass in one step.
    void Skip(std::int64_t milliseconds);
    /// Lets time pass while those players keep their rooms sockets alive.
    void Wait(int seconds, std::initializer_list<User*> alive);
    /// Seats both in a rated room, with `ann` as its master, and lets each publish a bet.
    std::string Meet(int annsBet = 100, int bobsBet = 100, const std::string& moreFilter = "");
    /// Asks as `ann`, who claims that `bob` bets so much.
    Json StartTogether(int annsBet = 100, int bobsBet = 100);
    /// Tells the room that the match has begun with `ann` as white, and plays the twenty half-moves of
    /// `RealOpening` in it, waiting `seconds` before each while both keep their links.
    void PlayOpening(const std::string& matchId, int seconds = 0);

    TestServer server;
    User ann{server, "ann's phone"};
    User bob{server, "bob's phone"};
};

} // namespace Quorvex::Server
