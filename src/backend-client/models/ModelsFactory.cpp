/*
 * Turns the records of backend replies into the models that the rest of the client works with. A
 * login yields a player and the title data, which is parsed from one JSON text per document; a
 * later metadata reply is merged into a copy of the current context, with the title data carried
 * over. Leaderboards, shops and purchases are converted independently of that. The functions keep
 * no state and return new values, and an absent or unreadable title document ends in a
 * MalformedJson exception.
 */
#include "backend-client/models/ModelsFactory.h"

#include <algorithm>

namespace VeltriaSDK::ModelsFactory {
namespace {

template <class T>
void ReadDocument(const Map<std::string>& documents, const std::string& key, T& document) {
    // Tested first so that an absent document is reported by name instead of through the lookup
    // below.
    if (!documents.ContainsKey(key)) throw MalformedJson("the title data lacks " + key);
    try {
        document = FromJsonText<T>(documents[key]);
    } catch (const MalformedJson& error) {
        // Thrown anew with the key in front, because the parser knows only the text and not which
        // document it came from.
        throw MalformedJson(key + ": " + error.what());
    }
}

FriendModel CreateFriend(const FriendEntry& entry, const FriendData& data, const PublicProfileEx& extended) {
    FriendModel model(entry, data, extended);
    // The constructor leaves this level and the three game counts untouched, so they are filled in
    // here.
    model.publicProfile.lifeTimeStarsReceivedLevel = extended.lifeTimeStarsReceivedLevel;
    model.gamesWon = data.gamesWon;
    model.gamesLost = data.gamesLost;
    model.gamesDrawn = data.gamesDrawn;
    return model;
}

// Pairs entries with extended profiles by index, so neither list may be filtered or sorted
// beforehand. With three entries and two extended profiles, the third entry gets the plain model.
Map<FriendModel> CreateFriends(const std::vector<FriendEntry>& entries, const Map<FriendData>& stats,
                               const OptionalList<PublicProfileEx>& extended) {
    Map<FriendModel> friends;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FriendEntry& entry = entries[i];
        // A friend without stored data counts as a community friend. The result is held by value,
        // so it does not depend on the temporary fallback, which dies at the end of the statement.
        const FriendData data = stats.GetOr(entry.playerId, {.friendType = FriendTypes::COMMUNITY});
        const bool isExtended = extended && i < extended->size();
        friends.Set(entry.playerId, isExtended ? CreateFriend(entry, data, (*extended)[i]) : FriendModel(entry, data));
    }
    return friends;
}

// Optional parts of the reply are converted only when present, so the model keeps an absent part
// apart from an empty one. The friends need the player's own data about them, which the reply's
// friend list does not hold; hence the second parameter.
InitDataModel CreateInitData(const GetMetaDataResult& reply, const Map<FriendData>& friendsStats) {
    InitDataModel model;
    model.appVersionValid = reply.appVersionValid;
    model.contentResult = reply.contentData;
    model.todayGamesCount = reply.todayGamesCount;
    model.todayActivePlayersCount = reply.todayActivePlayersCount;
    if (reply.liveTournaments) model.liveTournaments = {*reply.liveTournaments};
    if (reply.chat) model.chat = {PropertyDictionary::DeserializeJson(*reply.chat)};
    if (reply.inbox) model.inbox = {*reply.inbox, reply.inboxCount};
    if (reply.friends) model.friends = CreateFriends(*reply.friends, friendsStats, reply.friendsProfilesEx);
    return model;
}

ShopItemModel CreateShopItem(const CatalogItemRecord& item) {
    // Designated initializers have to follow the declaration order of ShopItemModel. The display
    // position is empty because only a store offer supplies one.
    return {.customData = item.customData,
            .displayPosition = std::nullopt,
            .itemId = item.itemId,
            .virtualCurrencyPrices = item.prices,
            .bundle = item.bundle,
            .consumable = item.consumable,
            .description = item.description,
            .displayName = item.displayName,
            .isLimitedEdition = item.isLimitedEdition,
            .initialLimitedEditionCount = item.initialLimitedEditionCount,
            .isStackable = item.isStackable,
            .isTradable = item.isTradable,
            .itemClass = item.itemClass,
            .itemImageUrl = item.itemImageUrl,
            .tags = item.tags};
}

ShopItemModel CreateShopItem(const CatalogItemRecord& item, const StoreItemRecord& offer) {
    ShopItemModel model = CreateShopItem(item);
    // The offer's custom data replaces the catalog's only if there is some. The prices below are
    // replaced in any case, so a catalog price never shows through an offer.
    if (offer.customData) model.customData = offer.customData;
    model.displayPosition = offer.displayPosition;
    model.virtualCurrencyPrices = offer.prices;
    return model;
}

} // namespace

PlayerModel CreatePlayer(const CombinedPlayerInfo& info, bool newlyCreated) {
    PlayerModel player;
    player.PlayerModelProcessData(info, newlyCreated);
    return player;
}

// Five documents are required and read in this order, so the first one that fails decides the
// error. "TestDevices" alone may be absent, but if present it has to parse.
TitleModel CreateTitleData(const Map<std::string>& documents) {
    TitleModel title;
    ReadDocument(documents, "Economy", title.economySettings);
    ReadDocument(documents, "GameSettings", title.gameSettings);
    ReadDocument(documents, "Leagues", title.leagues);
    ReadDocument(documents, "Lessons", title.lessons);
    ReadDocument(documents, "Promotions", title.promotions);
    if (documents.ContainsKey("TestDevices")) ReadDocument(documents, "TestDevices", title.testDevices);
    return title;
}

LoginModel CreateLogin(const CombinedPlayerInfo& info, bool newlyCreated) {
    // Without title data an empty map is passed on, so the login fails with "the title data lacks
    // Economy".
    return {CreatePlayer(info, newlyCreated), CreateTitleData(info.titleData.value_or(Map<std::string>()))};
}

TitleContextModel CreateTitleContextModel(const TitleContextModel& current, const GetMetaDataResult& initData) {
    // Works on a copy, or on a fresh player if there is none yet, so the current context stays
    // unchanged.
    PlayerModel player = current.player.value_or(PlayerModel());
    if (initData.playerDataModel) player.playerData = initData.playerDataModel;
    if (initData.playerCombinedInfoResultPayload) {
        // The false marks the player as not newly created, since this is an update to a context
        // that exists already.
        player.PlayerModelProcessData(*initData.playerCombinedInfoResultPayload, false);
    }
    // The friends' stats are taken after both updates above, so the friends are built with the
    // data of this reply and not with the earlier one.
    return {CreateInitData(initData, player.FriendsStats()), player, current.titleData};
}

LeaderboardModel CreateLeaderboardModel(const std::vector<LeaderboardRecord>& records) {
    LeaderboardModel leaderboard;
    for (const LeaderboardRecord& record : records) {
        LeaderboardEntryModel& entry = leaderboard.entries.emplace_back();
        entry.playerId = record.playerId;
        // Taken from the record and not from the loop index, so a page that starts at a later rank
        // keeps its positions.
        entry.position = record.position;
        entry.statisticValue = record.value;
        entry.publicProfile.Apply(record.profile);
        if (record.profile.statistics) entry.statistics = StatisticsModel::From(record.profile.statistics);
    }
    return leaderboard;
}

// Lists what the store offers, or the whole catalog when there is no store or it has no items.
// With catalog items b, a, c and offers for c and b, the result is b, c.
ShopModel CreateShop(const std::vector<CatalogItemRecord>& catalog, const std::optional<StoreRecord>& store) {
    ShopModel shop;
    if (!catalog.empty()) shop.catalogVersion = catalog.front().catalogVersion;
    if (store) {
        shop.shopId = store->storeId;
        shop.description = store->marketing.description;
        shop.displayName = store->marketing.displayName;
        shop.metadata = store->marketing.metadata;
    }
    // A store without items still lends its id and texts to the shop, set above. The list then
    // keeps the catalog's order and is not sorted.
    if (!store || store->items.empty()) {
        for (const CatalogItemRecord& item : catalog)
            shop.shopItems.push_back(CreateShopItem(item));
        return shop;
    }
    for (const CatalogItemRecord& item : catalog) {
        // The first offer with a matching id wins. Offers for ids outside the catalog are dropped,
        // as the loop runs over the catalog.
        const auto offer = std::ranges::find(store->items, item.itemId, &StoreItemRecord::itemId);
        if (offer != store->items.end()) shop.shopItems.push_back(CreateShopItem(item, *offer));
    }
    // Sorted by item id and not by display position, so code that shows the shop in the store's
    // order has to sort by that itself.
    std::ranges::sort(shop.shopItems, {}, &ShopItemModel::itemId);
    return shop;
}

PurchaseResultModel CreatePurchaseResult(const std::vector<ItemInstanceRecord>& granted) {
    PurchaseResultModel result;
    // Keyed by item id and not by instance, so the result is looked up with the id used in the
    // catalog.
    for (const ItemInstanceRecord& item : granted)
        result.purchasedItems.Set(item.itemId, ItemInstanceModel::From(item));
    return result;
}

} // namespace VeltriaSDK::ModelsFactory
