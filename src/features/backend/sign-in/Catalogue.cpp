#include "features/backend/sign-in/Catalogue.h"

#include "wire/Calls.h"

namespace Quorvex {
namespace {

constexpr char STORE_ID[] = "StoreStandard";

/// The client library does not retry this request, so nothing else would pace the attempts.
constexpr double FETCH_RETRY_SECONDS = 2;

} // namespace

void Catalogue::Fetch() {
    CancelDelay(&Catalogue::Fetch);
    const auto onSuccess = Guard([this](const auto& shop) { OnShopSuccess(shop); });
    const auto onFailure = Guard([this](const auto& error) { OnShopFailure(error); });
    // The title names the catalogue that its store sells, so that both are asked for at once.
    const auto& title = veltria->TitleContext.titleData;
    if (title && !title->economySettings.CatalogId.empty())
        return veltria->Shop.GetShopOfCatalogue(onSuccess, onFailure, STORE_ID, title->economySettings.CatalogId);
    veltria->Shop.GetShop(onSuccess, onFailure, STORE_ID);
}

void Catalogue::OnShopSuccess(const VeltriaSDK::ShopModel& shop) {
    veltria->ShopData = shop;
    fetched.Dispatch();
    firstSession.Event(AnalyticsEventId::onboarding_launch_shop_fetched);
}

void Catalogue::OnShopFailure(const VeltriaSDK::ErrorModel& error) {
    if (error.errorCode == Quorvex::Wire::ErrorCode::AccountBanned) return;
    Delay(FETCH_RETRY_SECONDS, &Catalogue::Fetch);
    backendErrorSignal->Dispatch(BackendResult::GET_INIT_DATA_REQUEST_FAILED);
}

} // namespace Quorvex
