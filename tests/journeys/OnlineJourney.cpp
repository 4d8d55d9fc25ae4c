/*
 * Drives an online match through the interface, from the lobby's career card and the choice of
 * time to the results. The listener that `StartSearch` installs stores the results and counts
 * their announcements; `AwaitResults` reads that store and `TearDown` checks the count. For a bot
 * game the moves and the colour are arranged before the search begins, so that they are in place
 * when the match is made.
 */
#include "journeys/OnlineJourney.h"

#include "contracts/match/MatchSignals.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "features/ads-analytics/house-ads/HouseAds.h"
#include "features/multiplayer/GameSignals.h"

namespace Quorvex {

using namespace Multiplayer;

void OnlineJourney::StartSearch(int steps, bool powerMode) {
    // With results still stored from an earlier match, `AwaitResults` would return those at once.
    results.reset();
    announcements = 0;
    resultsWatch.CancelAll();
    resultsWatch.Listen(Get<UpdateResultDialogSignal>(), [this](const ResultsVO& announced, bool) {
        results = announced;
        ++announcements;
    });
    Get<HouseAds>().interstitial.viewer = HouseFullScreenAd::Viewer::Finishes;

    Tap("CareerCardView/playButton");
    Until(NavigatorViewId::SELECT_TIME_MODE);
    Wait(0.5);
    // The sign picks the button and the size the number of taps: -2 taps `decreaseButton` twice, 0
    // taps nothing.
    for (int i = 0; i < std::abs(steps); ++i)
        Tap(steps > 0 ? "increaseButton" : "decreaseButton");
    if (powerMode) {
        Tap("powerPlayOnButton");
        UntilVisible("powerModeOn");
    }
    Tap("startButton");
    Until(NavigatorViewId::MULTIPLAYER_FIND_DLG);
}

void OnlineJourney::WishFor(ChessColor color) {
    // A wish replaces the one before it and otherwise holds for later matches too.
    colorWish.CancelAll();
    // A new match announces itself by clearing the draw offer, before the colours are drawn.
    colorWish.Listen(Get<UpdateOfferDrawSignal>(), [this, color] {
        const auto match = Get<IMatchInfoModel>().activeMatch;
        if (match && match->playerColor == ChessColor::NONE) match->playerColor = color;
    });
}

void OnlineJourney::StartBotGame(ChessColor color, std::deque<std::string> botMoves, int steps, bool powerMode) {
    ScriptComputer(std::move(botMoves));
    WishFor(color);
    StartSearch(steps, powerMode);
    AwaitStart(40);
    Wait(0.4);
}

void OnlineJourney::AwaitTurn() {
    // A dialog that is fading out still covers the board.
    Until([this] { return !IsVisible("FindDialog"); });
    Until(
        [this] {
            // Without a board there is no turn to wait for, so the wait ends. The state alone is
            // not enough, as the opponent's piece may still be on its way.
            const auto board = Get<IChessboardModel>().activeChessboard;
            return !board || (board->currentState == CCS::PlayerTurn && board->opponentMoveRenderComplete);
        },
        60, "the opponent's move");
}

void OnlineJourney::Play(const std::vector<std::string>& moves) {
    // Nothing waits after the last move; a caller interested in the reply calls `AwaitTurn`
    // itself.
    for (const auto& move : moves) {
        AwaitTurn();
        TapMove(move);
    }
}

const ResultsVO& OnlineJourney::AwaitResults(double seconds) {
    Until([this] { return results.has_value(); }, seconds, "the results");
    // Refers to the stored member, which the next `StartSearch` empties.
    return *results;
}

void OnlineJourney::ChooseFromMenu(const std::string& button) {
    Tap("menuButton");
    Tap(button);
    Wait(0.4);
}

void OnlineJourney::TearDown() {
    // None is allowed, since a test may end before its match does. The count restarts with each
    // search, so this covers the latest one.
    EXPECT_LE(announcements, 1);
    MatchJourney::TearDown();
}

} // namespace Quorvex
