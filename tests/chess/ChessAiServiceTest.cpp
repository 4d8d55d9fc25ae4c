/*
 * Checks ChessAiService by the commands it sends to an engine and the answers it hands back. Most
 * tests run on ScriptedEngine, whose static members record the commands and hold the lines it
 * replies with. A test builds an input with Request, passes it to the service and calls Await,
 * which moves the Clock on and returns the answer as text. The recorded commands then show which
 * options were in force at a search. The static members outlive a test, so a test that counts
 * shutdowns sets the counter to zero first. The last tests use LoadEnginePlugin or play whole
 * games with SelfPlay.
 */
#include "chess/ChessAiService.h"

#include "benchmarks/SelfPlay.h"
#include "models/ModelsBindings.h"

#include <gmock/gmock.h>
#include <thread>

namespace Quorvex {
namespace {

using namespace testing;

/// An engine that answers every search with the same lines, inside the call.
struct ScriptedEngine {
    // Static because the entry points below are captureless functions, with no object through
    // which they could reach their state.
    static inline std::vector<std::string> commands;
    static inline std::vector<std::string> answer;
    static inline EngineEntryPoints::EngineOutDelegate write;
    static inline int shutdowns = 0;

    // Records every command, but replies to two kinds only: "isready" and anything that starts
    // with "go". The whole answer is written before Execute returns, so a search is over by the
    // time the caller gets control back.
    static void Execute(const char* command) {
        commands.emplace_back(command);
        if (commands.back() == "isready") write("readyok");
        if (commands.back().starts_with("go"))
            for (const std::string& line : answer)
                write(line.c_str());
    }
    static EngineEntryPoints Load() {
        // The second entry point empties the record, so after a restart the commands are those of
        // the new engine alone. The last one counts the times the engine was ended.
        return {[](auto function) { write = function; }, [] { commands.clear(); }, Execute, [] { ++shutdowns; }};
    }
};

class ChessAiServiceTest : public Test {
protected:
    // The bindings must be in place before the injector is asked for a service. NewGame fills
    // squares, which Request copies into its input.
    void SetUp() override {
        BindChess(injector);
        BindModels(injector);
        injector.Get<IChessService>().NewGame(squares);
        Start(ScriptedEngine::Load);
        Script("e2e4,d2d4,g1f3,a2a3,f2f3,c2c4", "50,40,-30,-80,-700,-900");
    }

    void Start(ChessAiPlugin::Loader loader) {
        // The new service is built before the assignment destroys the old one, so for a moment
        // both exist. A test that must not have two at once resets ai first.
        ai = injector.Create<ChessAiService>(std::move(loader));
        ai->AiMoveRequestInit();
        ai->NewGame("10");
    }

    static void Script(const std::string& moves, const std::string& scores) {
        // Moves and scores belong together by their place in the two lists. The scores come before
        // the moves, and "bestmove" before both, so the service may not rely on the order of the
        // lines; other tests send the moves first.
        ScriptedEngine::answer = {"bestmove", "moveScores," + scores, "info", "moveOptions," + moves, "info"};
    }

    // The kind is a pointer to the flag to set; null leaves a plain request for a move. The
    // player's move is only noted in the input and not played on the board, so the fen stays that
    // of the rules' current position. A cpuStrengthPct of 1 is level 10.
    AiMoveInputVO Request(bool AiMoveInputVO::* kind = nullptr, const char* playerMove = "g1f3") {
        AiMoveInputVO vo{.lastPlayerMove = ChessMove::Parse(playerMove), .squares = squares, .cpuStrengthPct = 1};
        vo.fen = injector.Get<IChessService>().GetFen();
        if (kind) vo.*kind = true;
        return vo;
    }

    /// Notes the answer, when it comes, as "e2e4 text".
    void Expect(const auto& promise) {
        promise.Then(owner, [this](FileRank from, FileRank to, std::optional<std::string> text) {
            answers.push_back(ChessMove::MoveToString(from, to) + (text ? " " + *text : ""));
        });
    }

    // Earlier answers are dropped first, so the text returned arrived during this call. A promise
    // that stays silent for the 0.1 seconds shows up as "no answer" instead of blocking the test.
    std::string Await(const auto& promise) {
        answers.clear();
        Expect(promise);
        Clock::Advance(0.1);
        return answers.empty() ? "no answer" : answers.back();
    }

    // Members are destroyed in reverse order, so the service goes before the owner and before the
    // injector that created it.
    Injector injector;
    Owner owner;
    ChessGrid squares;
    std::unique_ptr<ChessAiService> ai;
    std::vector<std::string> answers;
};

/// The value of an option in force when the engine last began a search.
std::string OptionOfLastSearch(const std::string& name) {
    const std::string prefix = "setoption name " + name + " value ";
    std::string value, atSearch;
    // Replays the commands in order and copies the option's value at each "go". With value 20,
    // "go", value 10 the result is "20", as the 10 came after the search. It is empty if the
    // option was not set before the last search, or if there was none.
    for (const std::string& command : ScriptedEngine::commands) {
        if (command.starts_with(prefix)) value = command.substr(prefix.size());
        if (command.starts_with("go")) atSearch = value;
    }
    return atSearch;
}

/// The MultiPV in force when the engine last began a search.
std::string LinesOfLastSearch() {
    return OptionOfLastSearch("MultiPV");
}

TEST_F(ChessAiServiceTest, SpeaksTheEnginesLanguage) {
    // This also drops anything sent during SetUp. "ucinewgame" is still expected below, so the
    // set-up for a new game must reach the engine along with the first request.
    ScriptedEngine::commands.clear();
    EXPECT_EQ(Await(ai->GetAiMoveStrength(Request(&AiMoveInputVO::isHint))), "e2e4 Wp");
    EXPECT_THAT(ScriptedEngine::commands,
                ElementsAre("ucinewgame", "setoption name Contempt value 100", "setoption name Ponder value false",
                            "setoption name MultiPV value 20", "setoption name Skill Level value 19",
                            "setoption name Contempt value 0", "setoption name GradeDrops value 120 900",
                            "setoption name DrawClock value 150",
                            "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "go depth 12"));

    // A level only chooses among its lines, which no grade reads, even after a hint asked for the grades' drops.
    for (const auto& [level, depth] : {std::pair{5, 0}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 12}}) {
        // The strength carries the level as a fraction: 0.6 is level 6 and must search to depth 7,
        // while 0.5 must give depth 0.
        AiMoveInputVO vo = Request();
        vo.cpuStrengthPct = static_cast<float>(level) / 10;
        Await(ai->GetAiMove(vo));
        EXPECT_EQ(ScriptedEngine::commands.back(), fmt::format("go depth {}", depth));
        EXPECT_EQ(OptionOfLastSearch("GradeDrops"), "0");
    }
}

// Against the computer, as online and after a hint, the top level searches its own depth and its ten lines.
// Between games the engine and its table go, and a search after that finds it set up as at a new game.
TEST_F(ChessAiServiceTest, AMinuteWithoutASearchEndsTheEngineUntilTheNext) {
    constexpr double rest = ChessAiService::ENGINE_REST_SECONDS;
    ScriptedEngine::shutdowns = 0;
    // The rest is counted from the last search, not from the start. When the first check is made,
    // nearly twice the rest has passed since SetUp but only rest - 0.9 seconds since the request;
    // the two seconds after it cross the limit.
    Clock::Advance(rest - 1);
    Await(ai->GetAiMove(Request()));
    Clock::Advance(rest - 1);
    EXPECT_EQ(ScriptedEngine::shutdowns, 0);
    Clock::Advance(2);
    EXPECT_EQ(ScriptedEngine::shutdowns, 1);

    EXPECT_EQ(Await(ai->GetAiMoveStrength(Request(&AiMoveInputVO::isHint))), "e2e4 Wp");
    EXPECT_EQ(Await(ai->GetAiMove(Request())), "e2e4");
    // The record was emptied at the restart, so finding these commands proves that the set-up was
    // sent a second time.
    EXPECT_THAT(ScriptedEngine::commands, IsSupersetOf({"ucinewgame", "setoption name Contempt value 100"}));
    EXPECT_EQ(LinesOfLastSearch(), "10");
    Clock::Advance(rest + 1);
    EXPECT_EQ(ScriptedEngine::shutdowns, 2);
}

TEST_F(ChessAiServiceTest, TheLobbyEndsTheEngineOnceItsSearchesAreDone) {
    auto& shown = injector.Get<NavigatorShowViewSignal>();
    ScriptedEngine::shutdowns = 0;
    Await(ai->GetAiMove(Request()));
    shown.Dispatch(NavigatorViewId::CPU);
    EXPECT_EQ(ScriptedEngine::shutdowns, 0);

    answers.clear();
    // Expect leaves the clock alone, so the analysis is still pending when the lobby is shown.
    // Await would have finished it first.
    Expect(ai->AnalyseMove(Request()));
    shown.Dispatch(NavigatorViewId::LOBBY);
    EXPECT_EQ(ScriptedEngine::shutdowns, 0);
    Clock::Advance(0.1);
    EXPECT_THAT(answers, SizeIs(1));
    shown.Dispatch(NavigatorViewId::LOBBY);
    EXPECT_EQ(ScriptedEngine::shutdowns, 1);
    // Showing the lobby again with the engine already ended must not end it twice, and the request
    // after that has to start it anew.
    shown.Dispatch(NavigatorViewId::LOBBY);
    EXPECT_EQ(ScriptedEngine::shutdowns, 1);
    EXPECT_EQ(Await(ai->GetAiMove(Request())), "e2e4");
}

TEST_F(ChessAiServiceTest, TheTopLevelSearchesItsDepthAndLinesAgainstTheComputer) {
    for (const bool isBot : {false, true, false}) {
        AiMoveInputVO vo = Request();
        vo.aiMoveDelay = AiMoveDelay::CPU;
        vo.isBot = isBot;
        EXPECT_EQ(Await(ai->GetAiMove(vo)), "e2e4");
        EXPECT_EQ(ScriptedEngine::commands.back(), "go depth 12");
        EXPECT_EQ(LinesOfLastSearch(), "10");
        // The hint raises MultiPV to 20, so the next round also proves that a move request sets it
        // back to 10.
        Await(ai->GetAiMoveStrength(Request(&AiMoveInputVO::isHint)));
    }
}

// A level's strength does not depend on whether the player asked for a hint or an analysis in between. Only the
// computer's own moves shun a draw; a hint or a grade scores it as nothing.
TEST_F(ChessAiServiceTest, TheComputersMovesAreChosenFromTheGamesOwnLines) {
    // Each row holds the request's kind, then the MultiPV and the Contempt its search must run
    // with. Plain moves stand between the other kinds to show that nothing is left over from them.
    const std::tuple<bool AiMoveInputVO::*, const char*, const char*> requests[] = {
        {nullptr, "10", "100"},
        {&AiMoveInputVO::isHint, "20", "0"},
        {nullptr, "10", "100"},
        {&AiMoveInputVO::analyse, "20", "0"},
        {&AiMoveInputVO::isStrength, "20", "0"},
        {nullptr, "10", "100"}};
    for (const auto& [kind, lines, contempt] : requests) {
        if (!kind)
            Await(ai->GetAiMove(Request()));
        else if (kind == &AiMoveInputVO::analyse)
            Await(ai->AnalyseMove(Request(kind)));
        else
            Await(ai->GetAiMoveStrength(Request(kind)));
        EXPECT_EQ(LinesOfLastSearch(), lines);
        EXPECT_EQ(OptionOfLastSearch("Contempt"), contempt);
    }
    // The number of lines follows the level given to NewGame: the request still asks for strength
    // 1, yet six lines are expected, even straight after a hint that used its own number.
    ai->NewGame("6");
    Await(ai->GetAiMoveStrength(Request(&AiMoveInputVO::isHint)));
    Await(ai->GetAiMove(Request()));
    EXPECT_EQ(LinesOfLastSearch(), "6");
}

TEST_F(ChessAiServiceTest, TellsTheEngineTheGameSoFar) {
    auto& rules = injector.Get<IChessService>();
    rules.NewGame("4k3/1P6/8/8/8/8/8/R3K3 w Q - 0 40", squares);
    // Covers castling, written as the king's own two-square step, a plain king move and a
    // promotion to a knight.
    for (const char* text : {"e1c1", "e8f7", "b7b8n"}) {
        const ChessMove move = ChessMove::Parse(text);
        rules.MakeMove(move.from, move.to, move.promo, false, squares);
    }
    // The fen in this input is the position after the three moves. The engine must nevertheless
    // get the starting position followed by the moves, which come from the history.
    AiMoveInputVO vo = Request();
    vo.history = rules.GetHistory();
    Await(ai->GetAiMove(vo));
    EXPECT_THAT(ScriptedEngine::commands,
                IsSupersetOf({"setoption name DrawClock value 150",
                              "position fen 4k3/1P6/8/8/8/8/8/R3K3 w Q - 0 40 moves e1c1 e8f7 b7b8n"}));

    // Online, where a player may claim the draw at fifty moves, the engine takes it into account.
    vo.mayClaimFiftyMoveDraw = true;
    Await(ai->GetAiMoveStrength(vo));
    // Third from the end, because the position and the "go" command follow the options.
    EXPECT_EQ(ScriptedEngine::commands.end()[-3], "setoption name DrawClock value 100");
}

TEST_F(ChessAiServiceTest, RatesAndAnalysesThePlayersMove) {
    // The grade rests on the drop from the best score. From 50 to -30 is a drop of 80, and 1 -
    // 0.25 * 80 / 120 gives the 0.8333333 expected. A drop of 120 gives 0.75 and a mistake, one of
    // 900 gives 0.5 and a blunder. A move missing from the list gets 0.1, a move level with the
    // best counts as perfect, and the case of a promotion letter does not matter.
    const struct {
        const char *moves, *scores, *played, *strength, *analysis;
    } cases[] = {
        {"e2e4,d2d4,g1f3,a2a3,f2f3", "50,40,-30,-80,-700", "g1f3", "0.8333333", "e2e4 NORMAL|0|-30|-30|50"},
        {"e2e4,d2d4", "50,40", "e2e4", "1", "e2e4 PERFECT|1|50|50|50"},
        {"e2e4,d2d4", "50, 50 ", "d2d4", "1", "d2d4 PERFECT|0|50|50|50"},
        {"e2e4,d2d4", "50,40", "h2h4", "0.1", "e2e4 BLUNDER|0|40|0|50"},
        {"e2e4,d2d4", "50,-70", "d2d4", "0.75", "e2e4 MISTAKE|0|-70|-70|50"},
        {"e2e4,d2d4", "50,-850", "d2d4", "0.5", "e2e4 BLUNDER|0|-850|-850|50"},
        {"e2e4,d2d4", "50,60", "d2d4", "0.1", "e2e4 NORMAL|0|60|60|50"},
        {"a7a8q,a7a8n", "1200,0", "a7a8N", "0.25", "a7a8 BLUNDER|0|0|0|1200"},
    };
    for (const auto& [moves, scores, played, strength, analysis] : cases) {
        Script(moves, scores);
        // The precision cuts the move to four characters, so "a7a8N" becomes "a7a8": answers are
        // noted without the promotion piece.
        EXPECT_EQ(Await(ai->GetAiMoveStrength(Request(&AiMoveInputVO::isStrength, played))),
                  fmt::format("{:.4} {}", played, strength));
        EXPECT_EQ(Await(ai->AnalyseMove(Request(&AiMoveInputVO::analyse, played))), analysis);
    }

    ScriptedEngine::answer = {"moveOptions", "moveScores", "bestmove"};
    // With empty lists a grade still names the player's own move, whereas a move request has
    // nothing to offer and gets the fallback.
    EXPECT_EQ(Await(ai->GetAiMoveStrength(Request(&AiMoveInputVO::isStrength))), "g1f3 0");
    EXPECT_EQ(Await(ai->AnalyseMove(Request(&AiMoveInputVO::analyse))), "g1f3 NORMAL|0|0|0|0");
    EXPECT_EQ(Await(ai->GetAiMove(Request())), "a1b1 BotMoveCrashed");
}

TEST_F(ChessAiServiceTest, AnalysesWaitBehindEverythingElse) {
    // The analysis is asked for first and must be answered last, while the move and the hint keep
    // their order. Nothing may be answered before the clock moves, although the engine replies
    // inside the call.
    Expect(ai->AnalyseMove(Request(&AiMoveInputVO::analyse)));
    Expect(ai->GetAiMove(Request()));
    Expect(ai->GetAiMoveStrength(Request(&AiMoveInputVO::isHint)));
    EXPECT_THAT(answers, IsEmpty());
    Clock::Advance(1);
    EXPECT_THAT(answers, ElementsAre("e2e4", "e2e4 Wp", HasSubstr("NORMAL")));
}

TEST_F(ChessAiServiceTest, EveryFailureIsAnsweredAndTheQueueGoesOn) {
    std::vector<std::string> reports;
    owner.Listen(injector.Get<ErrorEventSignal>(),
                 [&](ErrorEventSeverity, const std::string& text) { reports.push_back(text); });
    injector.Get<IPlayerModel>().id = "p1";
    // The analysis falls back to -1 in its second field, where an empty list gives 0, so the two
    // outcomes can be told apart.
    const auto expectFallbacks = [&] {
        EXPECT_EQ(Await(ai->GetAiMove(Request())), "a1b1 BotMoveCrashed");
        EXPECT_EQ(Await(ai->GetAiMoveStrength(Request(&AiMoveInputVO::isHint))), "a1b1 BotMoveCrashed");
        EXPECT_EQ(Await(ai->AnalyseMove(Request(&AiMoveInputVO::analyse))), "g1f3 NORMAL|-1|0|0|0");
    };

    Script("e2e4", "5x");
    expectFallbacks();
    // Three requests failed but one report is expected, the hint's.
    EXPECT_THAT(reports, ElementsAre("[Crashed] ChessAi - process: HINT | move: g1f3 | timer: 0 | delay: NONE | "
                                     "aiMoveNo: 0 | playerId: p1 | challengeId: "));
    ScriptedEngine::answer = {"bestmove"};
    // Without the lists of moves and scores the search is not complete, so the wait for it is cut
    // to a millisecond to keep the test short.
    ai->searchTimeOut = std::chrono::milliseconds(1);
    expectFallbacks();
    Script("d2d4", "5");
    EXPECT_EQ(Await(ai->GetAiMove(Request())), "d2d4");

    // The return type has to be written out, as a body that only throws would be deduced as void.
    // Start itself must survive the exception; the failure shows in the answers.
    Start([]() -> EngineEntryPoints { throw std::runtime_error("no library"); });
    expectFallbacks();
}

// Where the game is over, a move or a hint has no move to give, a strength or an analysis grades an empty list, and
// nothing is reported as a failure; a bare "bestmove" without moves still is one.
TEST_F(ChessAiServiceTest, AFinishedGameIsNoFailure) {
    std::vector<std::string> reports;
    owner.Listen(injector.Get<ErrorEventSignal>(),
                 [&](ErrorEventSeverity, const std::string& text) { reports.push_back(text); });
    ScriptedEngine::answer = {"moveOptions", "moveScores", "bestmove (none)"};
    // The caller still receives the fallback text here; what sets a finished game apart is that no
    // error event is sent.
    EXPECT_EQ(Await(ai->GetAiMove(Request())), "a1b1 BotMoveCrashed");
    EXPECT_EQ(Await(ai->GetAiMoveStrength(Request(&AiMoveInputVO::isHint))), "a1b1 BotMoveCrashed");
    EXPECT_EQ(Await(ai->GetAiMoveStrength(Request(&AiMoveInputVO::isStrength))), "g1f3 0");
    EXPECT_EQ(Await(ai->AnalyseMove(Request(&AiMoveInputVO::analyse))), "g1f3 NORMAL|0|0|0|0");
    EXPECT_THAT(reports, IsEmpty());

    ScriptedEngine::answer = {"moveOptions", "moveScores", "bestmove"};
    Await(ai->GetAiMoveStrength(Request(&AiMoveInputVO::isHint)));
    EXPECT_THAT(reports, ElementsAre(HasSubstr("[Crashed] ChessAi - process: HINT")));
}

TEST_F(ChessAiServiceTest, TheRecaptureQuestionIsAboutTheLastMoveRequest) {
    injector.Get<IChessService>().NewGame("4k3/8/8/6q1/5P2/8/8/4K3 w", squares);
    EXPECT_FALSE(ai->IsReactionaryCaptureAvailable());
    // The queen has just landed on g5, where the pawn on f4 can take it. The analysis that follows
    // names a2a3, and must not replace the move remembered for the question.
    Await(ai->GetAiMove(Request(nullptr, "d8g5")));
    Await(ai->AnalyseMove(Request(&AiMoveInputVO::analyse, "a2a3")));
    EXPECT_TRUE(ai->IsReactionaryCaptureAvailable());
}

TEST_F(ChessAiServiceTest, ANewGameInMidSearchNeverGetsTheOldAnswer) {
    ai.reset();
    Start(LoadEnginePlugin);
    AiMoveInputVO onlyMove = Request();
    // The black king on a8 has b8 as its single legal move, since the white king guards a7 and b7.
    // An answer other than a8b8 would therefore come from the old search.
    onlyMove.fen = "k7/8/1K6/8/8/8/8/7R b";
    for (int round = 0; round < 20; ++round) {
        Expect(ai->GetAiMove(Request()));
        Expect(ai->AnalyseMove(Request(&AiMoveInputVO::analyse)));
        Clock::Step(Clock::FRAME_SECONDS);
        // The pause grows from 0 to 19 milliseconds, so that the new game interrupts the search at
        // a different stage in each round.
        std::this_thread::sleep_for(std::chrono::milliseconds(round));
        ai->AiMoveRequestInit();
        ai->NewGame("10");
        Await(ai->GetAiMove(onlyMove));
        ASSERT_THAT(answers, ElementsAre("a8b8"));
    }
}

TEST(SelfPlay, EveryLevelPlaysLegalChessToTheEnd) {
    // The pairs are 1-2, 3-4, 5-6, 7-8 and 9-10, so ten levels are covered by five games. A reason
    // of NONE would mean that play stopped before the game was over.
    for (int level = 1; level < 10; level += 2)
        EXPECT_NE(SelfPlay().Play("", level, level + 1).reason, GameEndReason::NONE) << level;
}

TEST(SelfPlay, TheTopLevelMatesABareKingWithinFiftyMoves) {
    // In the first two positions White has the extra piece, in the third Black has the rook, so
    // the mate is asked of both colours.
    for (const char* fen : {"8/8/8/4k3/8/8/8/KQ6 w", "8/8/8/3k4/8/8/8/K6R w", "r6k/8/8/8/3K4/8/8/8 w"})
        EXPECT_EQ(SelfPlay().Play(fen, 10, 10).reason, GameEndReason::CHECKMATE) << fen;
}

} // namespace
} // namespace Quorvex
