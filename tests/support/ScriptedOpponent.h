/*
 * Plays queued replies through delayed promises and turns an empty queue into a crash answer, so
 * the caller's failure path runs instead of an endless wait. Moves and hints share `requests` and
 * `thinkSeconds`.
 */
#pragma once

#include "contracts/chess/IChessAiService.h"

#include <deque>

namespace Quorvex {

/// A computer opponent that plays the moves it is given, and fails as the engine would when it has none.
/// Put it in with `BindInstance<IChessAiService>`.
class ScriptedOpponent : public IChessAiService, public Owner {
public:
    std::deque<std::string> replies; ///< As "e7e5" or "a2a1q".
    std::string hintMove = "a1b1";
    std::string hintText = BOT_MOVE_CRASHED;
    double thinkSeconds = 0.1;
    std::vector<AiMoveInputVO> requests;

    Promise<FileRank, FileRank, std::optional<std::string>> GetAiMove(const AiMoveInputVO& vo) override {
        requests.push_back(vo);
        // This failing answer stands unless a reply is queued. With only "e7e5" in `replies`, the
        // first request gets that move and the second gets `BOT_MOVE_CRASHED`.
        ChessMove move{{0, 0}, {1, 0}, std::nullopt, BOT_MOVE_CRASHED};
        if (!replies.empty()) {
            move = ChessMove::Parse(replies.front());
            replies.pop_front();
        }
        return Answer(move.from, move.to, move.promo);
    }

    // Strength and hint requests get the same answer, and it is not used up. Until a test changes
    // `hintText`, that answer is the crash marker.
    Promise<FileRank, FileRank, std::string> GetAiMoveStrength(const AiMoveInputVO& vo) override {
        requests.push_back(vo);
        const ChessMove move = ChessMove::Parse(hintMove);
        return Answer(move.from, move.to, hintText);
    }

    Promise<FileRank, FileRank, std::string> AnalyseMove(const AiMoveInputVO&) override { return {}; }
    bool IsReactionaryCaptureAvailable() override { return false; }
    // Cancels what is still pending, so an answer to an earlier request does not arrive in the
    // middle of the next one.
    void AiMoveRequestInit() override { CancelAll(); }
    void NewGame(const std::string&) override {}
    void Shutdown() override {}

private:
    template <class Text>
    Promise<FileRank, FileRank, Text> Answer(FileRank from, FileRank to, Text text) {
        const Promise<FileRank, FileRank, Text> promise;
        Delay(thinkSeconds, [=] { promise.Dispatch(from, to, text); });
        return promise;
    }
};

} // namespace Quorvex
