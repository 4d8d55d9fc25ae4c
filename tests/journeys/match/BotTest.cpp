/*
 * Tests the bot that takes a missing opponent's place. One test plays a whole game against the
 * real engine; the others bind an engine that holds each request until the test answers it, which
 * makes late, double and failed answers repeatable. For these a peer joins and leaves again, and
 * the bot continues with Black.
 */
#include "contracts/app/AppSignals.h"
#include "contracts/chess/IChessAiService.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/ISettingsModel.h"
#include "core/Random.h"
#include "journeys/match/MatchLogic.h"

namespace Quorvex {
namespace {

using namespace Multiplayer;

/// An engine that answers a request for a move when the test says so.
struct HeldEngine : IChessAiService {
    // In the order of asking, so that an index names a request. The caller gets a copy of the
    // stored promise, and an answer dispatched on the stored one reaches it.
    std::vector<Promise<FileRank, FileRank, std::optional<std::string>>> requests;

    void Answer(std::size_t request, const std::string& text) const {
        const ChessMove move = ChessMove::Parse(text);
        requests.at(request).Dispatch(move.from, move.to, move.promo);
    }

    Promise<FileRank, FileRank, std::optional<std::string>> GetAiMove(const AiMoveInputVO&) override {
        return requests.emplace_back();
    }
    Promise<FileRank, FileRank, std::string> GetAiMoveStrength(const AiMoveInputVO&) override { return {}; }
    Promise<FileRank, FileRank, std::string> AnalyseMove(const AiMoveInputVO&) override { return {}; }
    bool IsReactionaryCaptureAvailable() override { return false; }
    void NewGame(const std::string&) override {}
    void Shutdown() override {}
    void AiMoveRequestInit() override {}
};

class MatchBot : public MatchLogic {
protected:
    /// The bot has Black.
    void StartAgainstHeldEngine(const std::optional<std::string>& fen = {}) {
        // The engine is bound after the launch, which creates the context, and before the match,
        // so that no request goes to the real one. The willingness to resign is switched off last,
        // once the bot has taken over, so that no game ends by surprise.
        LaunchWithPeer();
        CurrentContext().BindInstance<IChessAiService>(engine);
        StartMatch({.fen = fen});
        peer->Leave();
        Until([this] { return Board().isAiGame; });
        Board().aiWillResign = false;
    }

    void AwaitRequests(std::size_t count) {
        Until([&] { return engine.requests.size() == count; });
    }

    HeldEngine engine;
};

TEST_F(MatchBot, AloneThePlayerGetsABotForAWholeGameAndASecondOneStartsClean) {
    LaunchWithPeer();
    const IMatchInfoModel& matches = Get<IMatchInfoModel>();
    Get<FindMatchAction>().Random({.actionCode = "Random", .betValue = 100});
    Idle(14.5);
    EXPECT_FALSE(matches.activeMatch);
    AwaitStart(Get<ISettingsModel>().matchmakingRandomRange + 3);
    EXPECT_EQ(matches.activeMatch->botId, "bot" + PlayerId());
    matches.activeMatch->botDifficulty = 1;

    const ChessboardPtr board = Get<IChessboardModel>().activeChessboard;
    // Plays random legal moves until the match is gone. The board is held by its own pointer, so
    // it can still be read in the last round. Between turns and while the game is ending, the loop
    // only lets time pass.
    while (matches.activeMatch) {
        Idle(0.5);
        if (board->currentState == CCS::DrawOnPlayerTurnAvailable ||
            board->currentState == CCS::DrawOnOpponentTurnAvailable)
            Send(Event::DRAW_CLAIMED);
        if (board->currentState != CCS::PlayerTurn || board->isEnding) continue;
        const ChessMove move = Random::Pick(Get<IChessService>().GetLegalMoves());
        Move(move.MoveToString() + move.promo.value_or(""));
    }
    ExpectEndHere(GameEndReason::CHECKMATE, "bot" + PlayerId());
    EXPECT_EQ(server->Requests("endChallenge"), 1);

    Get<LoadLobbySignal>().Dispatch();
    Get<FindMatchAction>().Random({.actionCode = "RandomBot", .betValue = 100});
    AwaitStart(3);
    EXPECT_TRUE(Board().moveList.empty());
    EXPECT_THAT(Position(), testing::StartsWith("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP"));
    // The first bet of 100 is lost and the second is staked: 2 × 100.
    EXPECT_EQ(Coins(), COINS - 200);
    AwaitTurn();
}

TEST_F(MatchBot, OfTwoAnswersForOneTurnOnlyTheFirstIsPlayed) {
    StartAgainstHeldEngine();
    Move("e2e4");
    // One turn leads to two requests. The second is answered first and played; the first is
    // answered only after the player's next move and must be dropped, which leaves e2e4, e7e5 and
    // g1f3.
    AwaitRequests(2);
    engine.Answer(1, "e7e5");
    Move("g1f3");
    AwaitRequests(3);
    engine.Answer(0, "d7d5");
    Wait(0.5);
    EXPECT_EQ(Board().moveList.size(), 3u);
}

TEST_F(MatchBot, ItUnderPromotesAndSurvivesAFailedEngine) {
    StartAgainstHeldEngine("4k3/7p/8/8/8/8/P5p1/K7 w - - 0 1");
    Move("a2a3");
    AwaitRequests(1);
    engine.Answer(0, "g2g1n");
    Move("a3a4");
    EXPECT_THAT(Position(), testing::HasSubstr("/K5n1 "));
    AwaitRequests(2);
    // The crash marker travels in the place of the promotion, and the squares beside it carry no
    // move. The bot still has to move, which makes four: two by the player, the promotion and this
    // one.
    engine.requests[1].Dispatch({0, 0}, {1, 0}, BOT_MOVE_CRASHED);
    AwaitTurn();
    EXPECT_EQ(Board().moveList.size(), 4u);
}

TEST_F(MatchBot, ItResignsAHopelessGameIfItIsThatKind) {
    StartAgainstHeldEngine("4k3/7p/8/8/8/8/8/KQR5 w - - 0 1");
    // Has to follow the start, which switches it off. King and pawn face queen and rook here, and
    // the bot resigns although the engine supplies a legal move.
    Board().aiWillResign = true;
    Move("a1a2");
    AwaitRequests(1);
    engine.Answer(0, "h7h6");
    ExpectEndHere(GameEndReason::RESIGNATION, PlayerId(), 10);
}

TEST_F(MatchBot, APauseOfTheAppCostsItOnlyItsThinkTime) {
    StartAgainstHeldEngine();
    Move("e2e4");
    AwaitRequests(1);
    engine.Answer(0, "e7e5");
    const float thinkTime = Board().botDelay;
    Get<GameAppEventSignal>().Dispatch(AppEvent::PAUSED);
    // No frame runs meanwhile.
    Clock::UseVirtualTime(Clock::UtcMilliseconds() + 10'000);
    Get<GameAppEventSignal>().Dispatch(AppEvent::RESUMED);
    // The ten seconds of the pause must not be charged: had they been, the clock would stand
    // 10,000 milliseconds lower, far outside the tolerance of 100.
    EXPECT_NEAR(Board().OpponentTimeLeft(Clock::UtcMilliseconds()), 300'000 - thinkTime * 1000, 100);
}

} // namespace
} // namespace Quorvex
