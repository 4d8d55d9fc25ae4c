#pragma once

#include "core/FolderLock.h"
#include "server/ServerOptions.h"
#include "server/config/Config.h"
#include "server/realtime/Hub.h"
#include "server/realtime/OpenMatches.h"
#include "server/realtime/Rooms.h"
#include "server/storage/Players.h"
#include "server/storage/Tokens.h"
#include "server/support/Fields.h"
#include "server/support/SlowChecks.h"
#include "server/support/Throttle.h"
#include "server/support/Time.h"

#include <functional>

namespace Quorvex::Server {

/// The whole state of the server, which the rules in game/ and the handlers in calls/ work on.
class World {
public:
    explicit World(const ServerOptions& options);

    /// Runs one operation. Its changes are stored and its messages pushed together, or not at all if it throws.
    void Transact(const std::function<void()>& operation);

    /// Sends a hub message once the running operation is stored.
    void Push(const std::string& playerId, const char* dataType, const Json& data);
    /// Runs `then` once the running operation is stored, and never if it is rolled back.
    void AfterCommit(std::function<void()> then) { committed.push_back(std::move(then)); }

    /// Held while the server runs, so that a second one on the same folder ends instead of sharing its database.
    const FolderLock folderLock;
    const Config config;
    const std::function<std::unique_ptr<IChessRules>()> newChessRules;
    SlowChecks checks; ///< Of the computer's moves, by computer players of `ServerOptions::newComputerPlayer`.
    Database database;
    Players players{database};
    Tokens tokens{database};
    OpenMatches openMatches; ///< What the stored matches say, for the rooms.
    Rooms rooms{tokens, config.rules};
    Hub hub{tokens};
    /// Of players by id, of address blocks and of names; the counts are in `Rules::Limits`. Each throttle puts itself
    /// on the list that `Forget` goes through.
    struct Throttles {
        explicit Throttles(const Rules::Limits& limits) : limits(limits) {}
        Throttles(const Throttles&) = delete;
        void Forget(std::int64_t now);

        struct Listed : Throttle {
            Listed(Throttles& owner, int count, std::int64_t periodMs) : Throttle(count, periodMs) {
                owner.all.push_back(this);
            }
        };
        const Rules::Limits& limits;
        std::vector<Throttle*> all;

        Listed invites{*this, limits.invitesPerMinute, MinuteMs};
        Listed friendAdds{*this, limits.friendAddsPerMinute, MinuteMs};
        Listed signIns{*this, limits.signInsPerMinute, MinuteMs};
        Listed wrongPasswords{*this, limits.wrongPasswordsPerMinute, MinuteMs}; ///< By address and name.
        Listed nameSignIns{*this, limits.nameSignInsPerMinute, MinuteMs};       ///< By name, from every address.
        Listed nameWrongPasswords{*this, limits.nameWrongPasswordsPerHour, HourMs};
        Listed botGames{*this, limits.botGamesPerHour, HourMs};
        Listed unplayedComputerGames{*this, limits.unplayedComputerGamesPerHour, HourMs};
        Listed computerGames{*this, limits.computerGamesPerHour, HourMs}; ///< Paid ones.
        Listed refusedEnds{*this, limits.refusedEndsPerHour, HourMs};
    } throttles{config.rules.limits};
    /// The games and active players of the last day, as counted at most a minute ago.
    struct Today {
        std::int64_t countedAt = 0;
        std::int64_t games = 0;
        std::int64_t players = 0;
    } today;
    std::string linkKey; ///< Signs the links to files.
    std::vector<std::filesystem::path> contentFolders;

    std::int64_t now = 0; ///< When the running operation began.

private:
    struct PendingPush {
        std::string playerId;
        const char* dataType;
        std::string data;
    };

    std::vector<PendingPush> pushes;
    std::vector<std::function<void()>> committed;
};

/// A call of a signed-in player.
struct Call {
    World& world;
    Player& player;
    Fields args;
};

} // namespace Quorvex::Server
