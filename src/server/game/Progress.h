#pragma once

#include "server/World.h"

/// How a player's standing changes.
namespace Quorvex::Server {

enum class Outcome { Win, Draw, Loss };

/// Starts the daily event and the count of stars afresh when their day is over.
void BeginDay(const World& world, Player& player);

/// The points that an outcome moves a rating by.
int EloChange(const Rules& rules, const PlayerInfo& player, int opponentElo, Outcome outcome);

/// Gives or takes the league's trophies and promotes the player; nobody is demoted. Returns the trophies won.
int AwardTrophies(const World& world, Player& player, Outcome outcome, bool powerMode);

void AdvanceDailyEvent(Player& player, Outcome outcome);

/// Returns the gems added.
int FeedPiggyBank(const World& world, Player& player);
/// A full piggy bank goes into the next daily reward.
void EmptyPiggyBank(const World& world, Player& player);

void ReceiveStar(const World& world, Player& player);

} // namespace Quorvex::Server
