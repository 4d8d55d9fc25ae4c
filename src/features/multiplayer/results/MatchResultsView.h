/*
 * Declares the results dialog and the alert it can raise. The buttons are public so that other
 * code can attach taps to them, while the labels are private and change through the methods.
 * PostConstruct has to run before the view is first disabled, because OnDisable uses the alert
 * made there.
 */
#pragma once

#include "contracts/settings/IAudioService.h"
#include "features/multiplayer/GameRecords.h"
#include "features/multiplayer/analysis/AnalysisOffer.h"
#include "features/multiplayer/results/RatingBoostOffer.h"
#include "widgets/DialogView.h"

namespace Quorvex::Multiplayer {

/// Says that no friend can be added.
struct FriendsFullAlert : DialogView {
    Button okButton{this, "okButton"};
};

/// The dialog that closes an online game.
class MatchResultsView : public DialogView {
public:
    void PostConstruct();

    void UpdateResults(const ResultsVO& results);
    /// Rematch and add friend, which need a person on the other side.
    void OfferFriendlyButtons(bool offer) const;
    void SetRating(int rating) const;
    void PlayEloBoostedAnimation(int points);

    void ShowResultsPage() const { Set("page", std::string("results")); }
    void ShowCheerPage(std::int64_t coins) const;

    Button continueButton{this, "continueButton"};
    Button viewBoardButton{this, "viewBoardButton"};
    Button rematchButton{this, "rematchButton"};
    Button addFriendButton{this, "addFriendButton"};
    Button collectWinRewardButton{this, "collectWinRewardButton"};
    Button declinedLobbyButton{this, "declinedLobbyButton"};
    // Empty until PostConstruct has run.
    ViewPtr<FriendsFullAlert> alertDialog;

private:
    // The alert would otherwise stay on screen after the dialog that raised it has gone.
    void OnDisable() override { alertDialog->HideAtOnce(); }
    void ShowRatingChange() const;

    // The game's own rating change plus the boosts played since the last UpdateResults.
    int ratingChange = 0;

    Label reason{this, "subtitleLabel"};
    Label ratingTile{this, "ratingTile"};
    Label coinsAmount{this, "coinsAmount"};
    Label starsAmount{this, "starsAmount"};
    Label boostAddedCount{this, "boostAddedCount"};
    Label cheerCoins{this, "cheerCoins"};
    Label cheerText{this, "cheerText"};
    Node powerPlayImage{this, "powerPlayImage"};
    Node friendlyButtons{this, "friendlyButtons"};
    // Gets the results through a signal to its own mediator, so UpdateResults passes nothing on to
    // it.
    RatingBoostOffer ratingBoost{this, "ratingBoost"};
    AnalysisOffer analysisOffer{this, "analysisOffer"};
    Inject<IAudioService> audioService;
};

} // namespace Quorvex::Multiplayer
