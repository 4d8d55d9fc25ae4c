#pragma once

#include "chess/RankedMoves.h"
#include "contracts/analytics/ErrorEventSignal.h"
#include "contracts/chess/IChessAiService.h"
#include "contracts/chess/IChessService.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Injector.h"
#include "core/Routine.h"

#include <chrono>
#include <map>

namespace Quorvex {

/// How deep the engine searches for a request: the deeper, the stronger the computer's level.
int GetSearchDepth(const AiMoveInputVO& vo);

/// The computer opponent: turns each request into one search of the engine, and the search into an answer.
class ChessAiService : public IChessAiService, public Owner {
public:
    /// Wall-clock time after which a silent search is given up. The engine takes under a second.
    std::chrono::milliseconds searchTimeOut{5000};
    /// Unscaled time without a search after which the engine is ended, and with it the table of positions that it keeps
    /// from move to move (8 MB): between games nothing needs it, and the next search starts it again, as at a new game.
    /// It ends as soon as its searches are done once the lobby shows, where no game is on.
    static constexpr double ENGINE_REST_SECONDS = 60;

    explicit ChessAiService(ChessAiPlugin::Loader loadEngine = LoadEnginePlugin) : plugin(std::move(loadEngine)) {}

    void PostConstruct();
    void NewGame(const std::string& multiPV) override;
    void Shutdown() override;
    Promise<FileRank, FileRank, std::optional<std::string>> GetAiMove(const AiMoveInputVO& vo) override;
    Promise<FileRank, FileRank, std::string> GetAiMoveStrength(const AiMoveInputVO& vo) override;
    bool IsReactionaryCaptureAvailable() override;
    Promise<FileRank, FileRank, std::string> AnalyseMove(const AiMoveInputVO& vo) override;
    void AiMoveRequestInit() override;

private:
    enum class Priority { Urgent, Background };

    struct AiMoveRequest {
        AiMoveInputVO inputVO;
        /// Whether the search starts afresh, with the longer list of candidates.
        bool isAppraisal;
        std::function<void(const AiAnswer&)> answer;
    };

    Promise<FileRank, FileRank, std::string> QueueAppraisal(const AiMoveInputVO& vo, Priority priority);
    void DropRequests();
    void QueueExecutor();
    Routine GetAiResult(AiMoveRequest request);
    bool StartSearch(const AiMoveRequest& request);
    std::optional<AiAnswer> ExecuteAiMove(const AiMoveInputVO& vo);
    AiAnswer GetHint(const ChessMove& bestMove);
    AiAnswer HandleChessAiException(const AiMoveInputVO& vo);
    /// Ends the engine `ENGINE_REST_SECONDS` from now unless a search comes first.
    void RestLater();
    void Rest();

    Inject<IChessService> chessService;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPlayerModel> playerModel;
    Inject<ErrorEventSignal> errorEventSignal;
    Inject<NavigatorShowViewSignal> navigatorShowViewSignal;

    ChessAiPlugin plugin;
    /// Equal priorities keep their order of arrival.
    std::multimap<Priority, AiMoveRequest> serviceRequestsQueue;
    std::optional<AiMoveInputVO> lastMoveRequest;
    /// The number of lines from which the computer's own moves are chosen, as the game set it.
    std::string moveLines = ChessAiConfig::ENGINE_MULTIPV;
    bool taskIsReadyToExecute = true;
};

} // namespace Quorvex
