/*
 * Draws and runs what the bet cards have in common. A card's mediator calls ShowLeague to fill in
 * the league part and Play with the bet it has chosen, while BetCardView only puts the given
 * values into its widgets. A signal can hold back the last win's trophies, and the card then shows
 * the standing from before it until the signal releases them.
 */
#include "features/lobby/bet-cards/BetCard.h"

#include "platform/Strings.h"
#include "utils/FormatUtil.h"
#include "widgets/OnTap.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvex {

void BetCardView::ShowBet(std::int64_t bet, std::int64_t reward) const {
    bettingValue.SetText(FormatUtil::AbbreviateNumber(bet, false));
    championshipReward.SetText(Tr("DynamicTable", "lobbyRewardLine", Tr("LobbyTable", "lobbyCareerChampionshipReward"),
                                  "<size=40><sprite=0></size>", FormatUtil::AbbreviateNumber(reward, true)));
}

void BetCardView::ShowTrophiesAtStake(const League& league) const {
    trophiesCountOnWins.SetText(std::to_string(league.winTrophies));
    // The loss is kept as a positive number, so 8 is shown as "-8".
    trophiesCountOnLosses.SetText(std::to_string(-league.lossTrophies));
}

void BetCardView::ShowNextLeague(const LeagueAsset& league, int trophies, int qualifyTrophies) const {
    leagueBadge.SetPicture(league.trophyImg);
    nextTitle.SetText(Tr("LobbyTable", "lobbyCareerNextTitle", league.typeName));
    // The bar and the plain count exclude each other. Both methods set both widgets, because a
    // card can go either way between two calls.
    topLeagueTrophies.SetActive(false);
    trophyProgressionBar.SetActive(true);
    // 30 of 120 trophies fill a quarter of the bar; the max keeps a threshold of 0 from dividing
    // by zero.
    trophyProgressionBar.SetFill(static_cast<float>(trophies) / std::max(1, qualifyTrophies));
    trophyProgressionBar.SetText(fmt::format("{} / {}", trophies, qualifyTrophies));
}

void BetCardView::ShowTopLeague(const LeagueAsset& league, int trophies) const {
    leagueBadge.SetPicture(league.trophyImg);
    nextTitle.SetText(league.typeName);
    trophyProgressionBar.SetActive(false);
    topLeagueTrophies.SetActive(true);
    topLeagueTrophies.SetText(std::to_string(trophies));
}

BetCard::BetCard(const BetCardView& view, BetMode mode) : view(view), mode(mode) {
    OnTap(*this, view.infoButton, [this] { navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_LEAGUE_PERKS_VIEW); });
    Listen(holdLobbyTrophiesSignal, [this](bool hold) {
        isHoldingTrophies = hold;
        ShowLeague();
    });
}

void BetCard::ShowLeague() const {
    // The stakes come from the current league even while the trophies are held back.
    view.ShowTrophiesAtStake(leaguesModel->GetCurrentLeagueInfo());

    const IPlayerModel& player = *playerModel;
    // With a promotion from league 2 to 3 on hold, the card stays at league 2 with the earlier
    // trophies and names league 3 as the next. Without a promotion only the trophies go back.
    const int league = isHoldingTrophies && player.leaguePromoted ? player.league - 1 : player.league;
    const int trophies = isHoldingTrophies ? player.trophiesPrev : player.trophies;
    // With five leagues, numbered from 0, league 4 is the top one and is shown itself; below it,
    // the card shows the league above the player's.
    const bool isTopLeague = league >= leaguesModel->leagues.Count() - 1;
    const int shownLeague = league + (isTopLeague ? 0 : 1);
    const LeagueAsset* asset = tournamentsModel->GetLeagueSprites(std::to_string(shownLeague));
    // Without an asset the badge, title and progress keep what they showed before.
    if (!asset) return;
    if (isTopLeague)
        view.ShowTopLeague(*asset, trophies);
    else
        view.ShowNextLeague(*asset, trophies, leaguesModel->GetLeagueInfo(shownLeague).qualifyTrophies);
}

void BetCard::Play(std::int64_t bet) const {
    const bool isSpeedChess = mode == BetMode::SpeedChess;
    // A balance equal to the bet is enough. Otherwise only the coin offer opens, and neither the
    // onboarding nor the events below are touched.
    if (playerModel->coins < bet) {
        loadSpotCoinPurchaseSignal->Dispatch(bet, isSpeedChess);
        return;
    }

    onboardingModel->SetOnboardingComplete();
    navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SELECT_TIME_MODE);
    loadTimeSelectDlgSignal->Dispatch(bet, mode);

    analyticsService->Event(AnalyticsEventId::bet_increment_used, AnalyticsParameter::context, std::to_string(bet));
    analyticsService->Event(isSpeedChess ? AnalyticsEventId::play_blitz : AnalyticsEventId::play_career);
    settingsModel->careerAdEventTriggered = !isSpeedChess;
    settingsModel->blitzAdEventTriggered = false;
    if (preferencesModel->onboardingGamePlayed && !preferencesModel->playedGameAfterOnboarding)
        analyticsService->Event(AnalyticsEventId::onboarding_next_game_play_tapped);
}

} // namespace Quorvex
