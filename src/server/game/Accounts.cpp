/*
 * Finds, creates and links accounts by their logins. The logins table leads from a provider and a
 * subject to a player id, which FindAccount follows. CreateAccount fills a new player with random
 * and configured values, grants the starting goods, and only then ties the login to it through
 * AttachLogin, which also copies Apple and Facebook identities into the player.
 */
#include "server/game/Accounts.h"

#include "core/Random.h"
#include "server/game/Friends.h"
#include "server/game/Tournaments.h"
#include "server/support/Crypto.h"

#include <fmt/format.h>

namespace Quorvex::Server {
namespace {

constexpr std::size_t IdDigits = 16;
constexpr std::size_t TagDigits = 8;

/// The client takes ids from search hits in upper case and without leading zeros, so they are made that way.
std::string NewPlayerId() {
    std::string id = Random::UniqueId().substr(0, IdDigits);
    if (id.front() == '0') id.front() = 'a';
    std::ranges::transform(id, id.begin(), [](unsigned char c) { return std::toupper(c); });
    return id;
}

std::string GuestName(const Rules& rules) {
    const std::string& first = Random::Pick(rules.guestNames);
    const std::string& second = Random::Pick(rules.guestSurnames);
    return fmt::format("{}{}{}", first, second, Random::Range(10, 100));
}

void GiveStartingGoods(const Config& config, Player& player) {
    player.Grant({{Coins, config.economy.PlayerDefaults.CURRENCY2}, {Gems, config.rules.startingGems}});
    for (const auto& owned : config.economy.PlayerDefaultOwnedItems)
        player.Grant({{owned.shopItemKey, owned.quantity}});
    for (const CatalogueItem& item : config.catalogue) {
        // A lesson priced at 0 gems is owned from the start.
        if (item.kind == ItemKind::VideoLesson && item.gems == 0) player.Grant({{item.id, 1}});
        // ReadCatalogue sees to it that exactly one item has index 0.
        if (item.skinIndex == 0) player.activeSkinId = item.id;
    }
}

} // namespace

Login Login::OfDevice(const std::string& deviceId) {
    // The name stays empty, which makes CreateAccount draw a guest name.
    return {Device, Crypto::Hash(deviceId)};
}

Player* FindAccount(World& world, const Login& login) {
    const auto id = world.database.Text("SELECT player_id FROM logins WHERE provider = ? AND subject = ?",
                                        login.provider, login.subject);
    return id ? world.players.Find(*id) : nullptr;
}

Player& CreateAccount(World& world, const Login& login) {
    const Config& config = world.config;
    Player& player = world.players.Add(NewPlayerId());
    player.name = login.name.empty() ? GuestName(config.rules) : login.name;
    player.country = config.rules.defaultCountry;
    player.avatarId = Random::Pick(config.rules.avatars);
    player.avatarBgColor = Random::Pick(config.game.AvatarBgColors);
    player.info.created = world.now;
    // An id of A1B2C3D4E5F60718 gives the tag A1B2C3D4, by which BanPlayer finds the player.
    player.info.tag = player.id.substr(0, TagDigits);
    player.info.eloScore = config.rules.startingElo;
    // The client offers no videos to a player whose time stamp is 0.
    player.economy.rvUnlockTimestamp = 1;

    GiveStartingGoods(config, player);
    AttachLogin(world, player, login);
    UpdateTournaments(world, player);
    return player;
}

void AttachLogin(World& world, Player& player, const Login& login) {
    // Device logins skip the deletion, so a player can sign in from several devices but has one
    // login each with Facebook and Apple.
    if (login.provider != Login::Device) {
        // This refers to the player's own field, so the old row must be deleted before the field
        // takes the new subject below.
        const std::string& earlier = login.provider == Login::Facebook ? player.info.fbId : player.appleId;
        world.database.Run("DELETE FROM logins WHERE provider = ? AND subject = ?", login.provider, earlier);
    }
    world.database.Run("INSERT INTO logins VALUES (?, ?, ?)", login.provider, login.subject, player.id);

    if (login.provider == Login::Apple) player.appleId = login.subject;
    if (login.provider == Login::Facebook) {
        player.info.fbId = login.subject;
        player.facebookName = login.name;
        JoinSocialCircle(world, player);
    }
}

} // namespace Quorvex::Server
