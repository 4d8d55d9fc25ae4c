/*
 * Fills the dialog shown at the end of an online game and switches it between the pages
 * "declined", "results" and "cheer". UpdateResults writes a whole game's outcome at once and sets
 * ratingChange afresh. PlayEloBoostedAnimation later adds a boost to that field, so a boost has to
 * come after the results it belongs to.
 */
#include "features/multiplayer/results/MatchResultsView.h"

#include "contracts/chess/ChessTypes.h"
#include "features/multiplayer/results/Outcome.h"
#include "platform/scene/Context.h"
#include "utils/FormatUtil.h"
#include "widgets/Colors.h"
#include "widgets/OnTap.h"

namespace Quorvex::Multiplayer {

using FormatUtil::WithThousandsSeparators;

void MatchResultsView::PostConstruct() {
    // Made under this view's parent, so it is a sibling of the dialog and not a part of it.
    // OnDisable hides it for that reason.
    alertDialog = MakeView<FriendsFullAlert>(Parent());
    OnTap(*this, alertDialog->okButton, [this] { alertDialog->Hide(); });
}

void MatchResultsView::UpdateResults(const ResultsVO& results) {
    Set("page", std::string(results.reason == GameEndReason::DECLINED ? "declined" : "results"));
    Set("won", results.playerWins);
    Set("drawn", IsDraw(results));
    Set("ranked", results.isRanked);
    reason.SetText(ReasonText(results));
    reason.SetColor(results.reason == GameEndReason::DRAW_BY_DRAW_OFFERED ? Colors::BLUE : Colors::MUTED);

    SetRating(results.currentEloScore);
    // Assigned, not added, so a boost from an earlier game does not leak into this one.
    ratingChange = results.eloScoreDelta;
    ShowRatingChange();
    coinsAmount.SetText(WithThousandsSeparators(CoinsAtStake(results)));
    // In power mode 5 earned stars read as a gain of 10.
    starsAmount.SetText(FormatUtil::Gain(results.earnedStars * (results.powerMode ? 2 : 1)));
    powerPlayImage.SetActive(results.isRanked && results.playerWins && results.powerMode);
}

void MatchResultsView::OfferFriendlyButtons(bool offer) const {
    friendlyButtons.SetActive(offer);
    addFriendButton.SetEnabled(true);
}

void MatchResultsView::SetRating(int rating) const {
    ratingTile.SetText(WithThousandsSeparators(rating));
}

void MatchResultsView::PlayEloBoostedAnimation(int points) {
    constexpr float SECONDS = 3;
    ratingChange += points;
    // One delta at a time: the boost flies alone, and the rating's change then reads the whole gain.
    ratingTile.Set("note", std::string());
    // Tweens of an earlier boost would go on fading and moving the label that is set up again
    // below.
    boostAddedCount.KillTweens();
    boostAddedCount.SetText(FormatUtil::Gain(points));
    boostAddedCount.SetOffset({});
    boostAddedCount.SetAlpha(1);
    // Both tweens last three seconds, and the end of the fade brings the note back. With a change
    // of -8 and a boost of 15 it then reads "(+7)".
    boostAddedCount.Tween().Fade(0, SECONDS).OnComplete([this] { ShowRatingChange(); });
    boostAddedCount.Tween().Offset({0, 100}, SECONDS);
    audioService->Play(Sound::SFX_REWARD_UNLOCKED);
}

void MatchResultsView::ShowCheerPage(std::int64_t coins) const {
    Set("page", std::string("cheer"));
    cheerCoins.SetText(FormatUtil::Gain(coins));
    cheerText.SetText(Tr("DynamicTable", "resultsCoinsWon", coins));
    collectWinRewardButton.Set("busy", false);
}

void MatchResultsView::ShowRatingChange() const {
    // A change of 12 reads "(+12)" and one of -8 reads "(-8)". Zero leaves the note empty, so the
    // red it gets below is not seen.
    ratingTile.Set("note", ratingChange == 0 ? "" : fmt::format("({:+})", ratingChange));
    ratingTile.Set("noteColor", ratingChange > 0 ? Colors::GREEN_LIGHT : Colors::RED_LIGHT);
}

} // namespace Quorvex::Multiplayer
