#include "server/calls/Handlers.h"
#include "server/game/Profiles.h"
#include "server/support/CallError.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server::Handlers {
namespace {

constexpr char CoinsCode[] = "CN";
constexpr char GemsCode[] = "GM";

std::string CurrencyOf(const Fields& args) {
    const std::string code = args.Text("currency");
    if (code != CoinsCode && code != GemsCode) throw BadRequest("There is no such currency");
    return code == CoinsCode ? Coins : Gems;
}

void Charge(Player& player, const std::string& currency, std::int64_t amount) {
    if (!player.Spend(currency, amount)) throw Refusal("Not enough " + currency);
}

Json BalanceChange(const Call& call, std::int64_t before) {
    const std::int64_t balance = call.player.Amount(CurrencyOf(call.args));
    return {{"currency", call.args.Text("currency")}, {"balanceChange", balance - before}, {"balance", balance}};
}

Json Prices(const CatalogueItem& item) {
    return {{GemsCode, item.gems}};
}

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
    if (item.coins > 0) json["bundle"]["bundledVirtualCurrencies"][CoinsCode] = item.coins;
    return json;
}

/// The transaction that one more video is worth: a point towards the item, or the item for all of its points.
void CreditVideo(Call& call, const std::string& bought, const std::string& consumed, std::int64_t consumedCount) {
    const Config& config = call.world.config;
    const auto item = std::ranges::find_if(config.catalogue, [&](const CatalogueItem& each) {
        return !each.pointsItem.empty() && (each.id == bought || each.pointsItem == bought);
    });
    const auto& costs = config.economy.InventoryRewardedVideoCost;
    if (item == config.catalogue.end() || !costs.contains(item->id)) throw Refusal("No video earns that");

    const std::int64_t points = call.player.Amount(item->pointsItem);
    const bool completes = points + 1 >= costs.at(item->id);
    const std::int64_t price = completes ? points : 0;
    if (call.args.Integer("buyQuantity") != 1 || bought != (completes ? item->id : item->pointsItem) ||
        consumedCount != price || (price > 0 && consumed != item->pointsItem) ||
        !call.player.Spend(item->pointsItem, price)) {
        throw Refusal("That is not what the video earns");
    }
    call.player.Grant({{bought, 1}});
}

} // namespace

/// The client pays itself for computer games, lessons and some videos, so a grant can only be kept small.
Json AddCurrency(Call& call) {
    const Rules& rules = call.world.config.rules;
    const std::string currency = CurrencyOf(call.args);
    const std::int64_t before = call.player.Amount(currency);
    const int most = currency == Coins ? rules.maxCoinsPerGrant : rules.maxGemsPerGrant;
    call.player.Grant({{currency, call.args.Integer("amount", 0, most)}});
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
        items.push_back({{"itemId", item.id}, {"prices", Prices(item)}, {"displayPosition", items.size()}});
    }
    return {{"storeId", config.economy.StoreId}, {"catalogVersion", config.economy.CatalogId}, {"items", items}};
}

Json GetCatalog(Call& call) {
    Json items = Json::array();
    for (const CatalogueItem& item : call.world.config.catalogue)
        items.push_back(Describe(call.world.config, item));
    return {{"items", items}};
}

Json PurchaseItem(Call& call) {
    const CatalogueItem* item = call.world.config.FindItem(call.args.Text("itemId"));
    if (!item) throw NotFound("There is no such item");
    if (call.args.Text("currency") != GemsCode || call.args.Number("price") != item->gems) {
        throw BadRequest("That is not the item's price", Wire::ErrorCode::WrongPrice);
    }
    const bool lasts = item->kind == ItemKind::Skin || item->kind == ItemKind::VideoLesson;
    if (lasts && call.player.Amount(item->id) > 0) throw Refusal("You own that already");

    Charge(call.player, Gems, item->gems);
    call.player.Grant(item->coins > 0 ? Goods{{Coins, item->coins}} : Goods{{item->id, 1}});
    return {{"items", Json::array({ItemInstance(call.player, item->id)})}};
}

Json VirtualGoodsTransaction(Call& call) {
    const std::string bought = call.args.Text("buyItemShortCode");
    const std::string consumed = call.args.Text("consumeItemShortCode");
    const std::int64_t consumedCount = call.args.Integer("consumeQuantity");
    if (!bought.empty()) {
        CreditVideo(call, bought, consumed, consumedCount);
    } else if (consumedCount == 0 || !call.player.Spend(consumed, consumedCount)) {
        throw Refusal("You do not have that");
    }
    return {{"status", true}};
}

} // namespace Quorvex::Server::Handlers
