#pragma once

#include "backend-client/models/Shop.h"
#include "backend-client/models/TitleContext.h"

/// Turns the backend's records into the library's models. A builder that meets bad JSON throws MalformedJson.
namespace VeltriaSDK::ModelsFactory {

PlayerModel CreatePlayer(const CombinedPlayerInfo& info, bool newlyCreated = false);
TitleModel CreateTitleData(const Map<std::string>& documents);
LoginModel CreateLogin(const CombinedPlayerInfo& info, bool newlyCreated);

/// The context that follows from `current` and the init data; `current` is untouched when the data is bad.
TitleContextModel CreateTitleContextModel(const TitleContextModel& current, const GetMetaDataResult& initData);

LeaderboardModel CreateLeaderboardModel(const std::vector<LeaderboardRecord>& records);

/// The store's items in the order of their ids, or the whole catalogue when there is no store or it is empty.
ShopModel CreateShop(const std::vector<CatalogItemRecord>& catalog, const std::optional<StoreRecord>& store);
PurchaseResultModel CreatePurchaseResult(const std::vector<ItemInstanceRecord>& granted);

} // namespace VeltriaSDK::ModelsFactory
