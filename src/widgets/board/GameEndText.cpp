/*
 * Chooses the translation keys for a game's result and its cause. EndingOf maps a reason to its
 * keys and to whether it is a draw; the methods then pick the wording by who won and fill in a
 * name where a sentence needs one.
 */
#include "widgets/board/GameEndText.h"

namespace Quorvex {
namespace {

using enum GameEndReason;

struct Ending {
    bool isDraw;
    const char* key;
    // Defaults to `key`, so just the endings that read differently to the winner give a third
    // value.
    const char* winnersKey = key;
};

Ending EndingOf(GameEndReason reason) {
    switch (reason) {
    case CHECKMATE: return {false, "resultReasonCheckmate"};
    case TIMER_EXPIRED: return {false, "resultReasonTimeExpired"};
    case RESIGNATION: return {false, "resultReasonResignation", "resultReasonOpponentResigned"};
    case PLAYER_DISCONNECTED: return {false, "resultReasonPlayerDisconnected", "resultReasonOpponentLeft"};
    case DECLINED: return {false, "resultReasonPlayerDeclined"};
    case STALEMATE: return {true, "resultReasonStalemate"};
    case DRAW_BY_INSUFFICIENT_MATERIAL: return {true, "resultReasonDrawInsufficientMaterial"};
    case DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE:
    case DRAW_BY_FIFTY_MOVE_RULE_WITHOUT_MOVE: return {true, "resultReasonDrawFiftyMoveRule"};
    case DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE:
    case DRAW_BY_THREEFOLD_REPEAT_RULE_WITHOUT_MOVE: return {true, "resultReasonDrawThreefoldRepeatRule"};
    case DRAW_BY_DRAW_OFFERED: return {true, "resultReasonAgreement"};
    // An unlisted reason counts as decisive, so ResultLine still names a winner unless isCalledOff
    // is set.
    default: return {false, "resultsDropPanelUnknownReason"};
    }
}

} // namespace

bool GameEndText::IsDraw() const {
    return isCalledOff || EndingOf(reason).isDraw;
}

LocalizedText GameEndText::Reason() const {
    const Ending ending = EndingOf(reason);
    // After a resignation the winner gets "resultReasonOpponentResigned" and the loser
    // "resultReasonResignation".
    return Tr("MultiplayerTable", playerWins ? ending.winnersKey : ending.key);
}

LocalizedText GameEndText::ResultLine() const {
    // A draw is settled first, since the line below names one side whatever the outcome.
    if (IsDraw()) return Tr("MultiplayerTable", "resultsDropPanelDrawn");
    return Tr("DynamicTable", "globalPlayerWon", playerWins ? playerName : opponentName);
}

LocalizedText GameEndText::ReasonLine() const {
    const std::string& loser = playerWins ? opponentName : playerName;
    if (reason == RESIGNATION) return Tr("DynamicTable", "globalPlayerResigned", loser);
    if (reason == PLAYER_DISCONNECTED) return Tr("DynamicTable", "globalPlayerLeft", loser);
    return Reason();
}

} // namespace Quorvex
