#pragma once

#include "server/World.h"

/// One handler for each call of docs/protocol.md. Each runs inside `World::Transact` and returns the call's result.
namespace Quorvex::Server::Handlers {

// SignIn.cpp
Json LoginWithDevice(World& world, const Fields& args);
Json LoginWithFacebook(World& world, const Fields& args);
Json LoginWithApple(World& world, const Fields& args);
Json LinkFacebook(Call& call);
Json LinkApple(Call& call);
Json GetRealtimeToken(Call& call);

// PlayerCalls.cpp
Json GetMetaData(Call& call);
Json GetPlayerInfo(Call& call);
Json SetDisplayName(Call& call);
Json RegisterPush(Call& call);
Json GetTime(Call& call);
Json UpdateActiveInventory(Call& call);
Json UpdateVideoProgress(Call& call);
Json UpdatePlayerData(Call& call);
Json UpdatePublicData(Call& call);

// ShopCalls.cpp
Json AddCurrency(Call& call);
Json SubtractCurrency(Call& call);
Json GetStore(Call& call);
Json GetCatalog(Call& call);
Json PurchaseItem(Call& call);
Json VirtualGoodsTransaction(Call& call);

// CompetitionCalls.cpp
Json GetLeaderboard(Call& call);
Json TournamentsOp(Call& call);
Json InboxOp(Call& call);
Json GetDailyEvent(Call& call);

// Each in the file of its name.
Json ChallengeOp(Call& call);
Json ClaimReward(Call& call);
Json FriendsOp(Call& call);

/// The operations of a function, by the "op" that asks for them.
using Operations = std::map<std::string_view, Json (*)(Call&)>;

/// Runs the operation that the call asks for, and adds "op" and a true "status" to what it returns.
Json RunOperation(const Operations& operations, Call& call);

} // namespace Quorvex::Server::Handlers
