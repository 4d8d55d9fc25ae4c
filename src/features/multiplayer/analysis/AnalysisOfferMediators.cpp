/*
 * Runs the sale of a game's analysis and the dialog that offers it. Refresh redraws the offer from
 * the shared GameAnalysis whenever the offer is shown or its terms change. A tap then leads
 * through Buy, and a video through the rewarded ad signals; both mark the offer busy until a
 * result, a failure or the next Refresh frees it. The dialog's own mediator only closes it,
 * because the offer inside has a mediator to itself.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IInterstitialAdsService.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/match/GameAnalysisSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/MatchInfo.h"
#include "contracts/navigation/NavigatorLink.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/multiplayer/MultiplayerBindings.h"
#include "features/multiplayer/analysis/AnalysisOffer.h"
#include "features/multiplayer/analysis/GameAnalysis.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex::Multiplayer {
namespace {

/// Sells the analysis for nothing, gems or a video, wherever the offer is shown.
class AnalysisOfferMediator : public Mediator<AnalysisOffer> {
    static constexpr AdPlacements PLACEMENT = AdPlacements::Rewarded_analysis;

    void OnRegister() override {
        Listen(view.shownChanged, &AnalysisOfferMediator::Refresh);
        Listen(analysis->termsChanged, &AnalysisOfferMediator::Refresh);
        Listen(analysis->tallyChanged, [this] { view.ShowTally(analysis->offer.matchAnalysis); });
        Listen(fullAnalysisFailedSignal, [this] { view.SetBusy(false); });
        OnTap(*this, view.buyButton, &AnalysisOfferMediator::Buy);
        Listen(view.videoButton.watchRequested, [this] {
            view.SetBusy(true);
            showRewardedAdSignal->Dispatch(PLACEMENT);
        });
        // Ready videos count as an ad opportunity in the results dialog alone, not in the purchase
        // dialog.
        Listen(view.videoButton.becameReady, [this] {
            if (IsInResults())
                analyticsService->Event(AnalyticsEventId::ad_opportunity, AnalyticsContext::rewarded_analysis);
        });
        Listen(rewardedVideoResultSignal, &AnalysisOfferMediator::OnVideoResult);
    }

    void Refresh() {
        // A hidden offer may skip changes, because shownChanged brings it back here when it
        // appears.
        if (!view.IsShown()) return;
        // Without moves there is nothing to analyse, and without a store item no price. Testing
        // the item here is what lets ShowTerms and Buy read its cost unchecked.
        const bool isAvailable = !analysis->moves.empty() && analysis->offer.storeItem;
        view.buyButton.SetEnabled(isAvailable);
        view.SetBusy(false);
        view.ShowTally(analysis->offer.matchAnalysis);
        // An unlocked analysis keeps its button enabled but loses the price, as a tap then just
        // opens it.
        if (isAvailable && !analysis->isUnlocked)
            view.ShowTerms(analysis->offer);
        else
            view.ShowWithoutTerms();
    }

    // The order matters: an unlocked analysis opens before any price is looked at, and too few
    // gems lead to the gem purchase before the offer turns busy. With a cost of 50, a player with
    // 49 gems is sent there, one with 50 goes on, and a free analysis skips the comparison.
    Routine Buy() {
        if (analysis->isUnlocked) co_return navigator.Navigate(NavigatorEvent::SHOW_MULTIPLAYER_GAME_ANALYSIS);
        if (!analysis->offer.availableForFree && player->gems < analysis->offer.storeItem->currency3Cost)
            co_return navigator.Navigate(NavigatorEvent::SHOW_SPOT_PURCHASE);
        view.SetBusy(true);
        // The analysis of a rated game leads out past the ad that the results' own button would have shown.
        const MatchInfo& match = *matchInfoModel->lastCompletedMatch;
        if (IsInResults() && match.isRanked && !match.isEventMatch) co_await interstitialAdsService->ShowAd(true);
        // The ad may have taken a while, and the offer may have been hidden meanwhile. In that
        // case nothing is requested, so no analysis is bought behind the player's back.
        if (view.IsShown()) getFullAnalysisSignal->Dispatch();
    }

    void OnVideoResult(AdsResult result, AdPlacements placement) {
        // The signal carries the results of other placements too, and the offer exists in more
        // than one place. Only the one on screen answers.
        if (placement != PLACEMENT || !view.IsShown()) return;
        view.SetBusy(false);
        if (result == AdsResult::FINISHED) appInfo->rvWatchedInGameLoop = true;
        if (result == AdsResult::NOT_AVAILABLE) view.videoButton.ShowUnavailable();
    }

    bool IsInResults() const { return navigator.IsCurrent(NavigatorViewId::MULTIPLAYER_RESULTS_DLG); }

    NavigatorLink navigator;
    Inject<GameAnalysis> analysis;
    Inject<IAppInfoModel> appInfo;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPlayerModel> player;
    Inject<IAnalyticsService> analyticsService;
    Inject<IInterstitialAdsService> interstitialAdsService;
    Inject<GetFullAnalysisSignal> getFullAnalysisSignal;
    Inject<FullAnalysisFailedSignal> fullAnalysisFailedSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
};

/// Answers a tap on a locked move with the offer.
struct BuyGameAnalysisView : DialogView {
    Button closeButton{this, "closeButton"};
    AnalysisOffer offer{this, "analysisOffer"};
};

// Closing returns to the game screen by name.
struct BuyGameAnalysisMediator : ScreenMediator<BuyGameAnalysisView, NavigatorViewId::BUY_GAME_ANALYSIS_DLG> {

    void OnRegister() override {
        OnTap(*this, view.closeButton, [this] { Navigate(NavigatorEvent::SHOW_MULTIPLAYER); });
    }
};

} // namespace

void BindAnalysisOffer(Context& context) {
    // Bound to the view's type, so the offers in the results and in the dialog share the same
    // behaviour.
    context.BindMediator<AnalysisOffer, AnalysisOfferMediator>();
    context.PrepareAt<BuyGameAnalysisView>(
        {&WhenShown<NavigatorViewId::MULTIPLAYER_FIND_DLG>, &WhenShown<NavigatorViewId::MULTIPLAYER>});
    // The offer's terms and tally may change before the dialog is first shown.
    context.AddViewOnDemand<BuyGameAnalysisView, BuyGameAnalysisMediator>(
        Layer::Dialogs, {[](Context& context, Owner& owner, std::function<void()> make) {
            auto& analysis = context.Get<GameAnalysis>();
            // Copied here and moved below, as the callback is needed twice.
            owner.Precede(analysis.termsChanged, make);
            owner.Precede(analysis.tallyChanged, std::move(make));
        }});
    ReleaseInLobby<BuyGameAnalysisView, &IMatchInfoModel::activeMatch>(context);
}

} // namespace Quorvex::Multiplayer
