/*
 * Keeps the lobby's promotion banners as pages of a carousel, at most one for each key. A
 * promotion brings its own condition and tap action: OnShowPromotion builds the page and connects
 * the tap, and OnResetPromotions later asks the condition again to decide what stays. An inventory
 * update first credits the coins banner if it was clicked, and then runs the same clean-up.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/lobby/PromotionSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "core/Promise.h"
#include "features/lobby/promotions/BannerView.h"
#include "features/lobby/promotions/LobbyPromotions.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "platform/scene/View.h"
#include "widgets/Carousel.h"
#include "widgets/OnTap.h"

#include <map>

namespace Quorvex {
namespace {

/// The strip of promotion banners above the cards. It takes no room while it is empty.
struct BannerStripView : View {
    Carousel promotionContainer{this, "promotionContainer"};
};

class BannerStripMediator : public Mediator<BannerStripView> {
    struct Banner {
        PromotionVO promotion;
        ViewPtr<BannerView> page;
    };

    void OnRegister() override {
        Listen(showPromotionSignal, &BannerStripMediator::OnShowPromotion);
        // Both only weigh the banners that it holds, and it is made at the first of them.
        ListenFromNow(resetLobbyPromotionsSignal, &BannerStripMediator::OnResetPromotions);
        ListenFromNow(updatePlayerInventorySignal, &BannerStripMediator::OnCoinsPurchase);
    }

    void OnShowPromotion(const PromotionVO& promotion) {
        // Unknown keys are ignored, and a promotion offered again leaves its existing page in
        // place.
        if (!LobbyPromotionKeys::Contains(promotion.key) || banners.contains(promotion.key)) return;
        auto page = MakeView<BannerView>(view.promotionContainer.pages, promotion.key);
        OnTap(*page, page->button, promotion.onClick);
        // The map takes over the page here, so the tap has to be connected before the move leaves
        // the local pointer empty.
        banners.emplace(promotion.key, Banner{promotion, std::move(page)});
        // A newly added coins banner starts unclicked, so that a click on an earlier one is not
        // credited to it.
        if (promotion.key == LobbyPromotionKeys::COINS_BANNER) appInfoModel->outOfCoinsBannerClicked = false;
        view.Show();
    }

    void OnResetPromotions() {
        // Erasing an entry also gives up its page. The strip is hidden when the last one goes, and
        // OnShowPromotion shows it again.
        std::erase_if(banners, [](const auto& entry) { return !entry.second.promotion.condition(); });
        view.SetActive(!banners.empty());
    }

    void OnCoinsPurchase() {
        const auto coinsBanner = banners.find(LobbyPromotionKeys::COINS_BANNER);
        // The purchase is reported before the reset below, which erases the coins banner once the
        // player has enough coins and would leave this iterator invalid.
        if (coinsBanner != banners.end() && appInfoModel->outOfCoinsBannerClicked)
            analyticsService->Event(AnalyticsEventId::banner_purchased, coinsBanner->second.promotion.analyticsContext);
        OnResetPromotions();
    }

    Inject<ShowPromotionSignal> showPromotionSignal;
    Inject<ResetLobbyPromotionsSignal> resetLobbyPromotionsSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IAnalyticsService> analyticsService;

    std::map<std::string, Banner> banners;
};

} // namespace

void BindBanners(Context& context) {
    // Hidden and empty until the first banner comes, which most starts never offer.
    context.AddViewOnDemand<BannerStripView, BannerStripMediator>("lobbyHeader",
                                                                  {&Context::WakeOn<ShowPromotionSignal>});
}

} // namespace Quorvex
