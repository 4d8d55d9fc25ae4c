/*
 * Applies the results of games, the turn of the day and received stars to a player, with the
 * amounts taken from the configuration. The functions change the `Player` in place, except
 * `EloChange`, which only works out a number for the caller to apply. `AdvanceDailyEvent` works on
 * the event as it stands, so `BeginDay` has to run first for a result to count towards the new
 * day. Gems for promotions and star levels are attached to posted messages, not added to the
 * balance here.
 */
#include "server/game/Progress.h"

#include "server/game/Inbox.h"
#include "server/support/Time.h"

#include <cmath>

namespace Quorvex::Server {
namespace {

/// With a lead of so many points, a player is expected to win ten games for each one lost.
constexpr double EloScale = 400;

void Promote(const World& world, Player& player) {
    const auto& leagues = world.config.leagues;
    PlayerInfo& info = player.info;
    // One win may pass several leagues, and each posts its own message. With thresholds of 0, 100,
    // 200 and 300, a player in league 0 with 250 trophies rises to league 2. The first test stops
    // at the top league.
    while (info.league + 1 < std::ssize(leagues) && info.trophies >= leagues[info.league + 1].qualification.trophies) {
        const League& league = leagues[++info.league];
        Post(world, player,
             {.type = MessageType::LeaguePromotion,
              .heading = "Promoted!",
              .body = "Welcome to the " + league.name + " League.",
              .reward = {{Gems, league.qualification.reward.gems}},
              .league = league.name});
    }
}

} // namespace

void BeginDay(const World& world, Player& player) {
    // Stars and the daily event have separate expiries, both set to the next midnight in the
    // player's time zone.
    const std::int64_t midnight = NextMidnight(world.now, player.timeZone);
    if (world.now >= player.starsResetAt) {
        player.starsResetAt = midnight;
        player.info.dailyStarsReceived = 0;
    }
    if (world.now >= player.events.dailyEventExpiryTimestamp) {
        // The whole event is replaced, so fields not named here return to their defaults before
        // the new rewards are appended.
        player.events = {
            .eventTimeStamp = world.now, .dailyEventExpiryTimestamp = midnight, .dailyEventState = DailyEvent::Running};
        const int dailyCoins = world.config.LeagueAt(player.info.league).dailyReward.coins;
        for (const auto& rung : world.config.economy.DailyEventRewards) {
            // The cast drops fractions: 25 coins at a ratio of 0.5 give 12. The amounts stay as
            // set here even if the player is promoted later that day.
            player.events.dailyEventRewards.push_back({rung.gems, static_cast<int>(dailyCoins * rung.coinsRatio)});
        }
    }
}

int EloChange(const Rules& rules, const PlayerInfo& player, int opponentElo, Outcome outcome) {
    const bool placed = player.eloCompletedPlacementGames >= rules.placementGames;
    // Equal ratings give 0.5, so with a factor of 32 a win brings 16. A player 400 points ahead is
    // expected to score about 0.91 and gains only 3.
    const double expected = 1 / (1 + std::pow(10, (opponentElo - player.eloScore) / EloScale));
    const double score = outcome == Outcome::Draw ? 0.5 : outcome == Outcome::Win;
    int change =
        static_cast<int>(std::lround((placed ? rules.eloFactor : rules.placementEloFactor) * (score - expected)));
    // A win over a far weaker opponent could round to 0, so it is raised to 1.
    if (outcome == Outcome::Win) change = std::max(change, 1);
    // Keeps the rating from falling below the minimum: at 105 with a minimum of 100, a change of
    // -16 becomes -5.
    return std::max(change, rules.minimumElo - player.eloScore);
}

int AwardTrophies(const World& world, Player& player, Outcome outcome, bool powerMode) {
    const League& league = world.config.LeagueAt(player.info.league);
    int& trophies = player.info.trophies;
    if (outcome == Outcome::Loss) {
        // A loss stops at the league's own threshold. With a threshold of 100 and a loss of 20,
        // 110 becomes 100; the inner `min` leaves a player already below it, say at 80, where he
        // is instead of lifting him.
        trophies = std::max(trophies - league.trophies.loss, std::min(trophies, league.qualification.trophies));
    }
    if (outcome != Outcome::Win) return 0;

    const int won = league.trophies.win * (powerMode ? 2 : 1);
    // Added before `Promote`, which reads the new total. The amount is that of the league held
    // before the promotion.
    trophies += won;
    Promote(world, player);
    return won;
}

void AdvanceDailyEvent(Player& player, Outcome outcome) {
    DailyEvent& event = player.events;
    // Once every reward is reached, a later loss no longer marks the event as lost. A draw changes
    // nothing.
    if (event.dailyEventState != DailyEvent::Running ||
        event.dailyEventProgress >= std::ssize(event.dailyEventRewards)) {
        return;
    }
    if (outcome == Outcome::Win) event.dailyEventProgress += 1;
    if (outcome == Outcome::Loss) event.dailyEventState = DailyEvent::Lost;
}

int FeedPiggyBank(const World& world, Player& player) {
    const CommonSettings& settings = world.config.game.Common;
    if (player.info.league < settings.piggyBankUnlocksAtLeague) return 0;

    // With a cap of 100, 97 gems held and 5 a game, only 3 are added. `max` keeps the room from
    // going negative when the bank holds more than the cap.
    const int room = std::max(0, settings.piggyBankMaxCap - player.economy.piggyBankGems);
    const int gems = std::min(room, settings.piggyBankRewardPerGame);
    player.economy.piggyBankGems += gems;
    return gems;
}

void EmptyPiggyBank(const World& world, Player& player) {
    if (player.economy.piggyBankGems >= world.config.game.Common.piggyBankMaxCap) {
        // `exchange` empties the bank as it reads it, so the gems are moved once; they add to any
        // bonus already waiting.
        player.entitlements.dailyBonusGems += std::exchange(player.economy.piggyBankGems, 0);
    }
}

void ReceiveStar(const World& world, Player& player) {
    // Must come before the count, or a new day's first star would be wiped by the next reset.
    BeginDay(world, player);
    PlayerInfo& info = player.info;
    info.dailyStarsReceived += 1;
    info.lifeTimeStarsReceived += 1;

    const auto& levels = world.config.rules.starLevels;
    int& level = info.lifeTimeStarsReceivedLevel;
    // `level` is also the index of the next level's entry. With a first threshold of 5, the fifth
    // star takes level 0 to 1. At most one level is gained for each star.
    if (level < std::ssize(levels) && info.lifeTimeStarsReceived >= levels[level].stars) {
        const int gems = levels[level++].gems;
        Post(world, player,
             {.type = MessageType::StarLevel,
              .heading = "A good sport",
              .body = "Your opponents' stars took you to level " + std::to_string(level) + ".",
              .reward = {{Gems, gems}}});
    }
}

} // namespace Quorvex::Server
