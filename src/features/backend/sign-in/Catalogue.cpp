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
    veltria->Shop.GetShop(Guard([this](const auto& shop) { OnShopSuccess(shop); }),
                          Guard([this](const auto& error) { OnShopFailure(error); }), STORE_ID);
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
