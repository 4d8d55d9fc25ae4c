/*
 * Carries the computer game between the live models and the progress record that travels to the
 * backend. Saving copies the record, overwrites the fields that the models own, and stops there if
 * nothing changed and no upload is owed. Loading clears the models first and then fills them, so a
 * missing record leaves a fresh state. Both ways share the colour and move converters, which
 * accept damaged values instead of failing.
 */
#include "backend-client/json/Records.h"
#include "contracts/cpu/ICPUStatsModel.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "core/Command.h"
#include "core/Log.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"
#include "features/cpu/model/ProgressRecord.h"

namespace Quorvex::CPU {
namespace {

constexpr int STORED_WHITE = 1;
constexpr int STORED_BLACK = 2;

// Whatever is not WHITE is written as 2, ChessColor::NONE included.
int WriteColor(ChessColor color) {
    return color == ChessColor::WHITE ? STORED_WHITE : STORED_BLACK;
}

// Only 1 reads as WHITE; any other number, such as 0, gives BLACK.
ChessColor ReadColor(int stored) {
    return stored == STORED_WHITE ? ChessColor::WHITE : ChessColor::BLACK;
}

std::vector<std::string> WriteMoves(const std::vector<ChessMove>& moves) {
    std::vector<std::string> texts;
    for (const ChessMove& move : moves)
        texts.push_back(move.MoveToString() + move.promo.value_or(""));
    return texts;
}

/// Stops at a text that is no move, since those after it would be played by the wrong side.
std::vector<ChessMove> ReadMoves(const VeltriaSDK::OptionalList<std::string>& texts) {
    std::vector<ChessMove> moves;
    if (!texts) return moves;
    try {
        for (const std::string& text : *texts)
            moves.push_back(ChessMove::Parse(text));
    } catch (const std::invalid_argument& error) {
        // The moves read so far are kept: if the third text fails, the list holds the first two.
        Log::Warning("The saved game is damaged: {}", error.what());
    }
    return moves;
}

/// Writes the models into the progress record, and uploads it if the backend does not have it yet.
struct SaveGameCommand : Command {
    Inject<IChessboardModel> board;
    Inject<ICPUGameModel> game;
    Inject<ICPUStatsModel> statsModel;
    Inject<IOnboardingModel> onboarding;
    Inject<ProgressRecord> progress;
    Inject<SaveStatsSignal> saveStatsSignal;

    void Execute(bool saveStats, int result) {
        // The tutorial and the puzzles play on the same board model, so a save here would put
        // their moves in place of the player's own game.
        if (onboarding->isOnboardingInProgress || board->isPuzzleLastCpuGamePlayed) return;

        const auto* cached = progress->Find();
        // Working on a copy keeps the fields that the models do not own, such as the performance
        // list, and leaves the cached record intact for the comparison below.
        const auto record = Updated(cached ? *cached : VeltriaSDK::CPUStatsModel{});
        const bool isUnchanged = cached && VeltriaSDK::ToJsonText(*cached) == VeltriaSDK::ToJsonText(record);
        if (isUnchanged && !progress->isUnsent) return;

        Log::Info("SAVING GAME... game in progress:{}", game->inProgress ? "True" : "False");
        // The order matters: Load reads the ranks from the stored record and gives a new record
        // its performance list, the stats signal writes the result into that record, and the
        // upload comes last so that it carries both.
        progress->Store(record);
        statsModel->Load();
        if (saveStats) saveStatsSignal->Dispatch(result);
        progress->Upload();
    }

    VeltriaSDK::CPUStatsModel Updated(VeltriaSDK::CPUStatsModel record) const {
        record.totalGames = game->totalGames;
        record.currentLevel = game->cpuStrength;
        record.inProgress = game->inProgress;
        record.unlockedLevel = game->unlockedLevel;
        // Without a game in progress the previous savedGame stays in the record; inProgress alone
        // tells that it is over.
        if (game->inProgress) {
            record.savedGame = {.playerColor = WriteColor(board->playerColor),
                                .opponentColor = WriteColor(board->opponentColor),
                                .freeHints = board->freeHints,
                                .usedHelp = board->usedHelp,
                                .powerMode = board->powerMode,
                                .movesList = WriteMoves(board->moveList),
                                .trimmedMovesList = WriteMoves(board->trimmedMoveList),
                                .gameId = game->serverGameId};
        }
        return record;
    }
};

/// Resets the models and restores them from the progress record.
struct LoadGameCommand : Command {
    Inject<IChessboardModel> board;
    Inject<ICPUGameModel> game;
    Inject<ICPUStatsModel> statsModel;
    Inject<ProgressRecord> progress;
    Inject<PositionAbandonedSignal> positionAbandonedSignal;

    void Execute() {
        positionAbandonedSignal->Dispatch();
        board->Reset();
        game->Reset();
        // Has to come before the stats and the record are read, because it may put the last unsent
        // record back in place of the cached one.
        progress->RestoreUnsent();
        statsModel->Load();

        const auto* record = progress->Find();
        if (!record) return;
        game->totalGames = record->totalGames;
        game->cpuStrength = ReadLevel(record->currentLevel);
        game->unlockedLevel = ReadLevel(record->unlockedLevel);
        // A record that claims a game in progress but holds no saved game counts as having none,
        // which also guards the dereference below.
        game->inProgress = record->inProgress && record->savedGame;
        // The board of a finished game is restored too; only its server id is left out.
        if (record->savedGame) Restore(*record->savedGame);
        if (game->inProgress) game->serverGameId = record->savedGame->gameId;
    }

    // Moves a level outside the range to the nearer end, since saving stats later uses the level
    // minus one as an index.
    static int ReadLevel(int stored) {
        return std::clamp(stored, CPUSettings::MIN_STRENGTH, CPUSettings::MAX_STRENGTH);
    }

    void Restore(const VeltriaSDK::CPUGameModel& saved) const {
        board->playerColor = ReadColor(saved.playerColor);
        // Derived from the player's colour rather than read from the record, so the two sides can
        // never share a colour.
        board->opponentColor = Opposite(board->playerColor);
        board->usedHelp = saved.usedHelp;
        board->powerMode = saved.powerMode;
        board->freeHints = saved.freeHints;
        board->moveList = ReadMoves(saved.movesList);
        board->trimmedMoveList = ReadMoves(saved.trimmedMovesList);
    }
};

/// Records a finished game at the current level.
struct SaveStatsCommand : Command {
    Inject<ICPUGameModel> game;
    Inject<ICPUStatsModel> statsModel;

    void Execute(int result) { statsModel->Save(game->cpuStrength, result); }
};

} // namespace

void BindSavedGameCommands(Injector& injector) {
    injector.BindCommand<SaveGameSignal, SaveGameCommand>();
    injector.BindCommand<LoadGameSignal, LoadGameCommand>();
    injector.BindCommand<SaveStatsSignal, SaveStatsCommand>();
}

} // namespace Quorvex::CPU
