/*
 * Moves currency and goods in and out of a player's account and lists what is for sale. The client
 * states what it expects to get or pay, and the handlers compare that with the configuration and
 * the player's record before they change a balance. `AddCurrency` leaves that judgement to
 * `Grant`, which has one method for each reason. Some checks leave marks or spend items as they go
 * and a later one can still throw, so the handlers rely on the transaction around the call.
 */
#include "server/calls/Handlers.h"
#include "server/game/ComputerGames.h"
#include "server/game/Matches.h"
#include "server/game/Profiles.h"
#include "server/game/Views.h"
#include "server/support/CallError.h"

#include "server/support/Time.h"
#include "wire/Calls.h"
#include "wire/Rewards.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server::Handlers {
namespace {

namespace Reason = Wire::Rewards::Grant;

// The codes are what the client sends and receives; `Coins` and `Gems` are the names that the
// player's goods go by. `CurrencyOf` translates, and the two must not be mixed.
constexpr auto& CoinsCode = Wire::Currency::Coins;
constexpr auto& GemsCode = Wire::Currency::Gems;

std::string CurrencyOf(const Fields& args) {
    const std::string code = args.Text("currency");
    if (code != CoinsCode && code != GemsCode) throw BadRequest("There is no such currency");
    return code == CoinsCode ? Coins : Gems;
}

void Charge(Player& player, const std::string& currency, std::int64_t amount) {
    if (!player.Spend(currency, amount)) throw Refusal("Not enough " + currency);
}

// Must be called after the change, with the balance read before it. From 100 to 150 it reports a
// change of 50, and from 100 to 70 a change of -30.
Json BalanceChange(const Call& call, std::int64_t before) {
    const std::int64_t balance = call.player.Amount(CurrencyOf(call.args));
    return {{"currency", call.args.Text("currency")}, {"balanceChange", balance - before}, {"balance", balance}};
}

// Prices are in gems alone, which is why `PurchaseItem` accepts no other currency.
Json Prices(const CatalogueItem& item) {
    return {{GemsCode, item.gems}};
}

// "customData" is JSON written out as text, not a nested object. A negative `skinIndex` or
// `lessonType` means that the item has none, and the field is left out.
Json Describe(const Config& config, const CatalogueItem& item) {
    Json customData = {{"shortCode", item.id}};
    if (item.skinIndex >= 0) customData["skinIndex"] = item.skinIndex;
    // The client looks for this very text.
    if (item.lessonType >= 0) customData["lesson"] = "type:" + std::to_string(item.lessonType);

    Json json = {{"itemId", item.id},
                 {"catalogVersion", config.economy.CatalogId},
                 {"displayName", item.name},
                 {"description", item.description},
                 {"tags", Json::array({item.kind})},
                 {"customData", ToText(customData)},
                 {"prices", Prices(item)}};
    // Present just for items that pay out coins; indexing creates the nested objects on the way.
    if (item.coins > 0) json["bundle"]["bundledVirtualCurrencies"][CoinsCode] = item.coins;
    return json;
}

/// The transaction that one more video is worth: a point towards the item, or the item for all of its points.
void CreditVideo(Call& call, const std::string& bought, const std::string& consumed, std::int64_t consumedCount) {
    const Config& config = call.world.config;
    if (!TakeView(call.world, call.player, call.args.Text(ViewIdKey))) throw Refusal("No video has been watched");
    // The client names either the item or its points, so both lead to the same entry. Items
    // without points are skipped.
    const auto item = std::ranges::find_if(config.catalogue, [&](const CatalogueItem& each) {
        return !each.pointsItem.empty() && (each.id == bought || each.pointsItem == bought);
    });
    const auto& costs = config.economy.InventoryRewardedVideoCost;
    if (item == config.catalogue.end() || !costs.contains(item->id)) throw Refusal("No video earns that");

    // The video being credited counts as the last point. At a cost of 5, a player with 3 points (3
    // + 1 < 5) must buy a point for nothing, while one with 4 points must buy the item itself and
    // give up those 4.
    const std::int64_t points = call.player.Amount(item->pointsItem);
    const bool completes = points + 1 >= costs.at(item->id);
    const std::int64_t price = completes ? points : 0;
    // `Spend` stands last because it changes the player: it is reached when all that the client
    // stated matches. With a price of 0 the name of the consumed item does not matter.
    if (call.args.Integer("buyQuantity") != 1 || bought != (completes ? item->id : item->pointsItem) ||
        consumedCount != price || (price > 0 && consumed != item->pointsItem) ||
        !call.player.Spend(item->pointsItem, price)) {
        throw Refusal("That is not what the video earns");
    }
    call.player.Grant({{bought, 1}});
}

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

/// Gives each grant of `AddCurrency` its amount, from the title data, for the reason that the grant names.
/// Throws `Refusal` for a grant that is not due, or that is not what its reason pays.
class Grant {
public:
    // Holds references into the call, so it must not outlive it. In the initialisers `call` is the
    // parameter, so the order of the members does no harm.
    explicit Grant(Call& call)
        : currency(CurrencyOf(call.args)), amount(call.args.Integer("amount")), call(call), config(call.world.config),
          player(call.player) {}

    // Finds the method for the reason and runs it. The methods record payments, take videos and
    // spend items, so this is to be called once for each grant, before the balance is raised.
    void Check(const std::string& reason) {
        static const std::map<std::string_view, void (Grant::*)()> reasons = {
            {Reason::ComputerGame, &Grant::ComputerGame},
            {Reason::ComputerVideo, &Grant::ComputerVideo},
            {Reason::Lesson, &Grant::Lesson},
            {Reason::SpeedChessTopUp, &Grant::SpeedChessTopUp},
            {Reason::PowerModeRefund, &Grant::PowerModeRefund},
            {Reason::CheerUp, &Grant::CheerUp},
        };
        if (!reasons.contains(reason)) throw Refusal("A grant must name a reason that the server knows");
        (this->*reasons.at(reason))();
    }

    const std::string currency;
    // The client's own figure, which means nothing until `Check` has returned.
    const std::int64_t amount;

private:
    static void Require(bool holds) {
        if (!holds) throw Refusal("That is not what the reason pays");
    }

    // The methods call this after their tests of amount and state, so a grant that fails those
    // does not get as far as taking the view.
    void RequireVideo() {
        if (!TakeView(call.world, player, call.args.Text(ViewIdKey))) throw Refusal("No video has been watched");
    }

    /// The level of the player's latest computer game, whose end the grant names.
    const ComputerLevelReward& Level() const { return OpenLevel(call.world, player, call.args.Integer("level")); }

    /// A computer game's rewards are paid once, once the server has accepted its end.
    void ComputerGame() {
        // Coins and gems arrive as two grants, each of which must match the level's amount
        // exactly. The mark is "game" plus the currency, so each is paid once per game.
        const ComputerLevelReward& level = Level();
        Require(amount == (currency == Coins ? level.coins : level.gems));
        EndComputerGame(call.world, player, call.args);
        std::vector<std::string>& paid = player.entitlements.computerGamePaid;
        Require(!Holds(paid, "game" + currency));
        paid.push_back("game" + currency);
    }

    /// Pays at most what the level's video can offer, once after a game that has paid its rewards.
    void ComputerVideo() {
        const ComputerLevelReward& level = Level();
        double most = 0;
        if (currency == Coins) {
            // `max` is a factor on the level's coins: with a factor of 2 and 50 coins the video
            // can pay up to 100.
            most = level.rv.coins.max * level.coins;
        } else {
            // Takes the largest gem entry and adds the bonus to it. "chance" is left out of the
            // search, and "chanceGems" is added afterwards. Entries of 1 and 2 with "chanceGems"
            // of 5 give at most 7.
            for (const auto& [key, gems] : level.rv.gems) {
                if (key != "chance" && key != "chanceGems") most = std::max(most, gems);
            }
            most += level.rv.gems.contains("chanceGems") ? level.rv.gems.at("chanceGems") : 0;
        }
        std::vector<std::string>& paid = player.entitlements.computerGamePaid;
        const auto& game = player.entitlements.computerGame;
        // The game must be marked as paid, at the level now named, and at least one grant for it
        // must have been recorded.
        Require(game.isPaid && game.level == call.args.Integer("level"));
        Require(amount > 0 && static_cast<double>(amount) <= most && !paid.empty() && !Holds(paid, "video" + currency));
        // One video serves both currencies. The first grant takes the view and leaves the mark
        // "video"; the second, in the other currency, finds the mark and needs no new view.
        if (!Holds(paid, std::string("video"))) {
            RequireVideo();
            paid.emplace_back("video");
        }
        paid.push_back("video" + currency);
    }

    // Pays once per lesson and player, when the stored progress has reached `LessonWatched`.
    void Lesson() {
        const CatalogueItem* lesson = config.FindItem(call.args.Text("lessonId"));
        Require(currency == Gems && lesson && lesson->kind == ItemKind::VideoLesson);
        const auto& progress = player.info.videosProgress;
        const auto watched = progress.find(lesson->id);
        std::vector<std::string>& rewarded = player.entitlements.lessonsRewarded;
        if (watched == progress.end() || watched->second < Wire::Rewards::LessonWatched || Holds(rewarded, lesson->id))
            throw Refusal("The lesson has not been watched, or has paid already");

        const CommonSettings& settings = config.game.Common;
        // The order matters, because `lessonType` is the index: 0, 1 and 2 pick these rewards in
        // turn. A type of -1 or 3 falls outside and pays `UntypedLessonGems`.
        const std::array<int, 3> byType = {settings.beginnerLessonReward, settings.advanceLessonReward,
                                           settings.strategicLessonReward};
        const bool typed = lesson->lessonType >= 0 && lesson->lessonType < std::ssize(byType);
        Require(amount == (typed ? byType.at(lesson->lessonType) : Wire::Rewards::UntypedLessonGems));
        rewarded.push_back(lesson->id);
    }

    /// Brings the balance up to one of the speed-chess bets.
    void SpeedChessTopUp() {
        const auto& bets = config.economy.BlitzBettingIncrements;
        // With 30 coins and a bet of 100, an amount of 70 is accepted; one that lands between two
        // bets is not.
        Require(currency == Coins && amount > 0 && Holds(bets, player.coins + amount));
        RequireVideo();
    }

    /// Gives back a power mode that was bought and not used.
    void PowerModeRefund() {
        const CatalogueItem* item = config.FindItem(Wire::Item::PowerMode);
        // `Spend` comes last, so the item is taken just when currency and price are right, and a
        // player who no longer holds one gets no refund.
        Require(currency == Gems && item && amount == item->gems && player.Spend(Wire::Item::PowerMode, 1));
    }

    /// A share of the bet of a match that the player has lost, for a video, if the house pays around the match.
    void CheerUp() {
        // `side` stays null if the match is not found, has not ended, has no follow-ups or was not
        // played by this player. A match without a winner pays nothing either.
        auto match = FindMatch(call.world, call.args.Text("challengeId"));
        Contestant* side = match && match->ended && match->followUps ? match->Side(player.id) : nullptr;
        Require(currency == Coins && side && !match->winnerId.empty() && match->winnerId != player.id);
        Require(amount == Wire::Rewards::CheerUpCoins(side->betValue));
        // `UseOnce` marks the player's side, and the `SaveMatch` below stores that mark; without
        // it the same loss could be paid again.
        Require(Match::UseOnce(*side, Reason::CheerUp));
        RequireVideo();
        SaveMatch(call.world, *match);
    }

    Call& call;
    const Config& config;
    Player& player;
};

} // namespace

Json AddCurrency(Call& call) {
    Grant grant(call);
    // Read before `Check`, so the reported change covers whatever the whole call does to this
    // balance.
    const std::int64_t before = call.player.Amount(grant.currency);
    grant.Check(call.args.Text("reason"));
    call.player.Grant({{grant.currency, grant.amount}});
    return BalanceChange(call, before);
}

Json SubtractCurrency(Call& call) {
    const std::string currency = CurrencyOf(call.args);
    const std::int64_t before = call.player.Amount(currency);
    Charge(call.player, currency, call.args.Integer("amount"));
    return BalanceChange(call, before);
}

Json GetStore(Call& call) {
    const Config& config = call.world.config;
    if (call.args.Text("storeId") != config.economy.StoreId) throw NotFound("There is no such store");

    Json items = Json::array();
    for (const CatalogueItem& item : config.catalogue) {
        // `items.size()` is read before the entry is added, so positions count from 0 in catalogue
        // order.
        items.push_back({{"itemId", item.id}, {"prices", Prices(item)}, {"displayPosition", items.size()}});
    }
    return {
        {"storeId", config.economy.StoreId}, {"catalogVersion", config.economy.CatalogId}, {"items", std::move(items)}};
}

Json GetCatalog(Call& call) {
    Json items = Json::array();
    for (const CatalogueItem& item : call.world.config.catalogue)
        items.push_back(Describe(call.world.config, item));
    return {{"items", std::move(items)}};
}

Json PurchaseItem(Call& call) {
    const CatalogueItem* item = call.world.config.FindItem(call.args.Text("itemId"));
    if (!item) throw NotFound("There is no such item");
    // The client must state the price it showed. If the catalogue has changed since, the purchase
    // fails with `WrongPrice` and the player is not charged an unexpected amount.
    if (call.args.Text("currency") != GemsCode || call.args.Number("price") != item->gems) {
        throw BadRequest("That is not the item's price", Wire::ErrorCode::WrongPrice);
    }
    // Skins and lessons can be owned once; other kinds may be bought again and add up.
    const bool lasts = item->kind == ItemKind::Skin || item->kind == ItemKind::VideoLesson;
    if (lasts && call.player.Amount(item->id) > 0) throw Refusal("You own that already");

    Charge(call.player, Gems, item->gems);
    // An item with coins is a pack: one holding 500 coins adds 500 coins and no item, though the
    // reply still names the pack.
    call.player.Grant(item->coins > 0 ? Goods{{Coins, item->coins}} : Goods{{item->id, 1}});
    return {{"items", Json::array({ItemInstance(call.player, item->id)})}};
}

Json VirtualGoodsTransaction(Call& call) {
    const std::string bought = call.args.Text("buyItemShortCode");
    const std::string consumed = call.args.Text("consumeItemShortCode");
    const std::int64_t consumedCount = call.args.Integer("consumeQuantity");
    // With an item to buy, this credits a watched video. Without one it simply uses up goods, and
    // a count of 0 is refused as there would be nothing to use.
    if (!bought.empty()) {
        CreditVideo(call, bought, consumed, consumedCount);
    } else if (consumedCount == 0 || !call.player.Spend(consumed, consumedCount)) {
        throw Refusal("You do not have that");
    }
    return {{"status", true}};
}

} // namespace Quorvex::Server::Handlers
