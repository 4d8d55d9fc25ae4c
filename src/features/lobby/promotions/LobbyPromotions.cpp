/*
 * Decides which promotion banners are due, offers them to the lobby, and then shows the payday
 * offer or announces the end of the cycle. PromotionsService starts the step through a signal that
 * runs LoadPromotionCommand, which walks the banners of PromotionCycle and dispatches those whose
 * condition holds. Each banner carries its condition and tap action with it, so whoever receives
 * it can test it again or act on it without knowing the rules.
 */
#include "features/lobby/promotions/LobbyPromotions.h"

#include "contracts/ads/AdPlacements.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/ModelSignals.h"
#include "contracts/economy/IPaydayOffer.h"
#include "contracts/economy/SpotPurchaseSignals.h"
#include "contracts/lobby/IPromotionsService.h"
#include "contracts/lobby/PromotionSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Command.h"
#include "core/Promise.h"
#include "platform/device/IDeviceShell.h"
#include "platform/scene/Context.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Quorvex {
namespace {

constexpr char BANNER_COIN_PACK[] = "CoinPack1";

int TakeVersionPart(std::string_view& version) {
    // Cuts the first part off the version: "2.10.3" returns 2 and leaves "10.3". The part still
    // points into the original text, so it stays readable after the prefix is removed.
    const std::string_view part = version.substr(0, version.find('.'));
    // The extra 1 skips the dot. The last part has none, and min keeps the removal within the
    // text: "3" would otherwise lose two characters out of one.
    version.remove_prefix(std::min(version.size(), part.size() + 1));
    // Stays 0 when the part is empty or does not begin with a number, because from_chars then
    // leaves it untouched.
    int number = 0;
    std::from_chars(part.data(), part.data() + part.size(), number);
    return number;
}

/// The lobby's banners, each with the rule for when it is due and what a tap on it does.
class PromotionCycle {
public:
    // The array's order is the order in which banners are offered. The callbacks hold this, so the
    // cycle must stay at its address and outlive the copies that receivers keep. They read the
    // injected members when called, not while the array is being built.
    const std::array<PromotionVO, 2> banners{
        PromotionVO{LobbyPromotionKeys::GAME_UPDATE_BANNER, [this] { return IsUpdateDue(); }, [this] { OpenStore(); },
                    AnalyticsContext::lobby_update_banner},
        PromotionVO{LobbyPromotionKeys::COINS_BANNER, [this] { return IsOutOfCoins(); }, [this] { OfferCoins(); },
                    AnalyticsContext::lobby_out_of_coins}};

private:
    bool IsUpdateDue() const {
        return appInfoModel->showGameUpdateBanner &&
               IsOlderVersion(appInfoModel->clientVersion, settingsModel->minimumClientVersion);
    }

    bool IsOutOfCoins() const {
        const auto& bets = settingsModel->bettingIncrements;
        // The check for an empty list must come first, as front() on one is undefined. With a
        // first increment of 100, the banner is due at 99 coins and not at 100.
        return !bets.empty() && playerModel->coins < bets.front();
    }

    void OpenStore() {
        deviceShell->OpenUrl(appInfoModel->androidURL);
        analyticsService->Event(AnalyticsEventId::banner_clicked, AnalyticsContext::lobby_update_banner);
    }

    void OfferCoins() {
        // The banner strip reads this flag at the next inventory update to credit a purchase to
        // the banner.
        appInfoModel->outOfCoinsBannerClicked = true;
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SPOT_COIN_PURCHASE);
        updateWatchAdDlgSignal->Dispatch(0, storeSettingsModel->items[BANNER_COIN_PACK],
                                         AdPlacements::Rewarded_coins_banner);
        analyticsService->Event(AnalyticsEventId::banner_clicked, AnalyticsContext::lobby_out_of_coins);
        analyticsService->Event(AnalyticsEventId::ad_opportunity,
                                AnalyticsContext::rewarded_out_of_coins_lobby_banner_popup);
    }

    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateSpotCoinsWatchAdDlgSignal> updateWatchAdDlgSignal;
    Inject<IPlayerModel> playerModel;
    Inject<IAppInfoModel> appInfoModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IStoreSettingsModel> storeSettingsModel;
    Inject<IAnalyticsService> analyticsService;
    Inject<IDeviceShell> deviceShell;
};

/// Offers the banners that are due to the lobby, one a frame.
class LoadPromotionCommand : public Command {
public:
    Routine Execute() {
        for (const PromotionVO& banner : promotionCycle->banners) {
            // The condition is read when the banner's turn comes, after any wait for the one
            // before. A banner that is not due costs no frame.
            if (!banner.condition()) continue;
            co_await EndOfFrame();
            analyticsService->Event(AnalyticsEventId::banner_shown, banner.analyticsContext);
            showPromotionSignal->Dispatch(banner);
        }
    }

private:
    Inject<PromotionCycle> promotionCycle;
    Inject<ShowPromotionSignal> showPromotionSignal;
    Inject<IAnalyticsService> analyticsService;
};

/// The launch's promotion step: the banners, and then the payday offer or the end of the cycle.
class PromotionsService : public IPromotionsService, public Owner {
public:
    void PostConstruct() {
        // After a reset of the models, the payday offer may be shown again.
        Listen(modelsResetSignal, [this] { promotionShown = false; });
    }

    void LoadPromotion() override {
        // Set before the dispatch because the update banner's condition, which the command asks
        // for, needs it.
        appInfoModel->showGameUpdateBanner = true;
        loadPromotionSignal->Dispatch();

        // The payday offer is shown at most once between resets of the models. This branch does
        // not dispatch the end of the cycle; the other one does so at once, without waiting for
        // the banners.
        if (!promotionShown && paydayOffer->IsDue()) {
            promotionShown = true;
            paydayOffer->Show();
        } else {
            promotionCycleOverSignal->Dispatch();
        }
    }

private:
    Inject<ModelsResetSignal> modelsResetSignal;
    Inject<LoadPromotionSingal> loadPromotionSignal;
    Inject<PromotionCycleOverSignal> promotionCycleOverSignal;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IPaydayOffer> paydayOffer;
};

} // namespace

bool IsOlderVersion(std::string_view version, std::string_view than) {
    // Runs until both versions are used up, and a missing part counts as 0, so "1.2" and "1.2.0"
    // are equal. Parts are compared as numbers: for "1.9" and "1.10" the first parts match, then 9
    // is less than 10 and the result is true. Each round shortens whatever is left, so the loop
    // ends.
    while (!version.empty() || !than.empty()) {
        const int ours = TakeVersionPart(version);
        const int theirs = TakeVersionPart(than);
        if (ours != theirs) return ours < theirs;
    }
    // Equal versions are not older, so a client at exactly the minimum version gets no update
    // banner.
    return false;
}

void BindPromotions(Context& context) {
    context.Bind<PromotionCycle>();
    context.Bind<IPromotionsService, PromotionsService>();
    context.BindCommand<LoadPromotionSingal, LoadPromotionCommand>();
}

} // namespace Quorvex
