#pragma once

#include "features/multiplayer/GameRecords.h"
#include "journeys/MatchJourney.h"

namespace Quorvex {

/// A journey with the taps of an online match.
class OnlineJourney : public MatchJourney {
protected:
    /// From the lobby into the search for a rated game. `steps` lengthens (or shortens) the five-minute time control.
    void StartSearch(int steps = 0, bool powerMode = false);
    /// Takes effect when this side is the one that registers the match.
    void WishFor(ChessColor color);
    /// From the lobby to the first move of a game against a bot, which plays these moves.
    void StartBotGame(ChessColor color, std::deque<std::string> botMoves, int steps = 0, bool powerMode = false);

    /// Until the opponent's move has been drawn, or the game is over.
    void AwaitTurn();
    /// Each in its turn, by taps.
    void Play(const std::vector<std::string>& moves);
    const Multiplayer::ResultsVO& AwaitResults(double seconds = 30);
    void ChooseFromMenu(const std::string& button);

    std::optional<Multiplayer::ResultsVO> results;
    int announcements = 0;

private:
    void TearDown() override;

    Owner resultsWatch;
    Owner colorWish;
};

} // namespace Quorvex
