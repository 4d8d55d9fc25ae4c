/*
 * Declares the link between the board's state machine and the screen: the methods read the board
 * and the match and answer with signals. ChessboardCommand holds one and calls it once the board
 * has been changed. The injected models supply counts, limits and preferences, and the renderer
 * has no fields of its own that carry state between calls.
 */
#pragma once

#include "contracts/chess/IChessService.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "features/multiplayer/GameSignals.h"

namespace Quorvex::Multiplayer {

/// Tells the screen what has happened on the board.
class BoardRenderer {
public:
    /// Draws the whole game anew; `moves` are those played so far.
    void RenderNewGame(Chessboard& board, const MatchInfo& match, const std::vector<MoveVO>& moves);
    // Expects the move to be in `lastMove` already, and decides afresh whether a free hint is
    // offered.
    void RenderOpponentMove(const Chessboard& board, const MatchInfo& match);
    // Also finishes a promotion, in which case the move goes out by a signal of its own.
    void RenderPlayerMove(const Chessboard& board);
    /// Shows the pawn on the last rank, and asks what it is to become.
    void RenderPrePromo(const Chessboard& board);
    /// Marks the selected piece, with its moves when it may move.
    void ShowSelection(const Chessboard& board);
    // Does not change the board; the caller clears the selection.
    void HideSelection();
    // One of two signals goes out, for the player's turn or for the opponent's.
    void EnableInteraction(bool isPlayerTurn);

private:
    // Part of RenderNewGame while the game has no end reason.
    void RenderAids(const Chessboard& board, const MatchInfo& match);
    // Reads the score in `lastMove`, so the opponent's move must have been played.
    bool DeservesFreeHint(const Chessboard& board, const MatchInfo& match) const;
    // Records an offer in the preferences, and tells the screen whether or not there is one.
    void OfferFreeHint(bool isOffered);

    // Consulted only for the squares that a selected piece can reach.
    Inject<IChessService> chessService;
    Inject<FindMatchAction> findMatchAction;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IStoreSettingsModel> storeSettingsModel;

    Inject<SetupChessboardSignal> setupChessboardSignal;
    Inject<UpdateChessboardSignal> updateChessboardSignal;
    Inject<UpdateMoveForResumeSignal> updateMoveForResumeSignal;
    Inject<UpdateOpponentMoveSignal> updateOpponentMoveSignal;
    Inject<UpdatePlayerMoveSignal> updatePlayerMoveSignal;
    Inject<UpdatePlayerPrePromoMoveSignal> updatePlayerPrePromoMoveSignal;
    Inject<UpdatePromoSignal> updatePromoSignal;
    Inject<UpdatePromoDialogSignal> updatePromoDialogSignal;
    Inject<AutoQueenPromoSignal> autoQueenPromoSignal;
    Inject<ShowPossibleMovesSignal> showPossibleMovesSignal;
    Inject<HidePossibleMovesSignal> hidePossibleMovesSignal;
    Inject<ShowPlayerToIndicatorSignal> showPlayerToIndicatorSignal;
    Inject<HidePlayerFromIndicatorSignal> hidePlayerFromIndicatorSignal;
    Inject<HidePlayerToIndicatorSignal> hidePlayerToIndicatorSignal;
    Inject<EnablePlayerTurnInteractionSignal> enablePlayerTurnInteractionSignal;
    Inject<EnableOpponentTurnInteractionSignal> enableOpponentTurnInteractionSignal;
    Inject<TurnSwapSignal> turnSwapSignal;
    Inject<UpdateHintCountSignal> updateHintCountSignal;
    Inject<UpdateHindsightCountSignal> updateHindsightCountSignal;
    Inject<UpdateSafeMoveCountSignal> updateSafeMoveCountSignal;
    Inject<UpdateSafeMoveStateSignal> updateSafeMoveStateSignal;
    Inject<HintAvailableSignal> hintAvailableSignal;
    Inject<HindsightAvailableSignal> hindsightAvailableSignal;
    Inject<SetupSpecialHintSignal> setupSpecialHintSignal;
    Inject<FreeHintAvailableSignal> freeHintAvailableSignal;
};

} // namespace Quorvex::Multiplayer
