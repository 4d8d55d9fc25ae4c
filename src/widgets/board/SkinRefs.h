#pragma once

#include "contracts/chess/ChessTypes.h"
#include "contracts/economy/SkinSignals.h"
#include "core/Injector.h"
#include "widgets/board/SkinContainer.h"

#include <functional>

namespace Quorvex {

class IDownloadablesModel;
class IMatchInfoModel;

/// The chess sets on show: the player's, and in an online match the opponent's. Whoever draws from it draws again on
/// `RefreshSkinLinksSignal`.
class SkinRefs : public Owner {
public:
    static constexpr char DEFAULT_SKIN_ID[] = "SkinWood";
    static constexpr char SPEED_CHESS_SKIN_ID[] = "SkinBlitz";

    void PostConstruct();

    /// The player's set, which also colours the board.
    const SkinContainer& Current() const { return current; }
    /// By `ChessPieceName` letter, in the set of the side that owns the piece.
    Picture Piece(char letter) const;

private:
    void LoadSkin(const std::string& requested);
    void LoadOpponentSkin(const OpponentSkinUpdate& update);
    /// Answers a built-in set at once, and the default set when a download fails.
    void Fetch(const std::string& key, std::function<void(SkinContainer)> use);
    void MarkForPreload(const std::string& key, bool preload);
    bool IsSpeedChess() const;

    Inject<IDownloadablesModel> downloadablesModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<LoadSkinRefsSignal> loadSkinRefsSignal;
    Inject<LoadOpponentSkinRefsSignal> loadOpponentSkinRefsSignal;
    Inject<RefreshSkinLinksSignal> refreshSkinLinksSignal;

    SkinContainer current = SkinContainer::LoadSkin(DEFAULT_SKIN_ID).value();
    std::optional<SkinContainer> opponent;
    ChessColor opponentColor = ChessColor::BLACK;
    // What was asked for last: a download that answers after a newer request is dropped.
    std::string newSkinId = DEFAULT_SKIN_ID;
    std::string newOpponentSkinId;
};

void BindSkins(Injector& injector);

} // namespace Quorvex
