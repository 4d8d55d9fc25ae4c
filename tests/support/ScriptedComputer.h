/*
 * Answers requests for computer moves and hints from values that the test sets beforehand, and
 * records those requests in `requests`. An answer is a promise that `Answer` fulfils after a
 * delay, so the caller goes through its real waiting state.
 */
#pragma once

#include "contracts/chess/IChessAiService.h"

#include <deque>

namespace Quorvex {

/// A computer opponent that plays the moves it is given. Put it in with `BindInstance<IChessAiService>`.
class ScriptedComputer : public IChessAiService, public Owner {
public:
    /// As "e7e5" or "a2a1n", or `BOT_MOVE_CRASHED`. When they run out it thinks for ever.
    std::deque<std::string> moves;
    std::optional<std::string> hint; ///< Without one, hints fail.
    double thinkSeconds = 0;
    std::vector<AiMoveInputVO> requests;

    Promise<FileRank, FileRank, std::optional<std::string>> GetAiMove(const AiMoveInputVO& vo) override {
        requests.push_back(vo);
        // The request is already recorded here, and nothing dispatches the promise returned, so
        // the caller stays waiting.
        if (moves.empty()) return {};
        const std::string text = moves.front();
        moves.pop_front();
        const bool fails = text == BOT_MOVE_CRASHED;
        // The crash marker is no move, so "a1b1" fills the two squares and the marker travels as
        // the third value. "a2a1n" instead gives its own squares and its promotion.
        const auto move = ChessMove::Parse(fails ? NO_MOVE : text);
        return Answer(thinkSeconds, move, fails ? text : move.promo);
    }

    Promise<FileRank, FileRank, std::string> GetAiMoveStrength(const AiMoveInputVO& vo) override {
        requests.push_back(vo);
        // A strength request rates `lastPlayerMove`, which must be set or `value()` throws, and it
        // ignores `hint`.
        const auto move = vo.isStrength ? vo.lastPlayerMove.value() : ChessMove::Parse(hint.value_or(NO_MOVE));
        return Answer<std::string>(0.5, move, vo.isStrength ? "0.8" : hint ? "Wp" : BOT_MOVE_CRASHED);
    }

    Promise<FileRank, FileRank, std::string> AnalyseMove(const AiMoveInputVO&) override { return {}; }
    bool IsReactionaryCaptureAvailable() override { return false; }
    void NewGame(const std::string&) override {}
    void Shutdown() override {}
    void AiMoveRequestInit() override { CancelAll(); }

private:
    static constexpr char NO_MOVE[] = "a1b1";

    template <class Text>
    Promise<FileRank, FileRank, Text> Answer(double seconds, const ChessMove& move, Text text) {
        // The delayed call holds a copy of the promise that the caller gets, so copies have to
        // share their listeners.
        const Promise<FileRank, FileRank, Text> promise;
        Delay(seconds, [=] { promise.Dispatch(move.from, move.to, text); });
        return promise;
    }
};

} // namespace Quorvex
