/*
 * Keeps the sets being drawn in step with what was requested and with the kind of match. Requests
 * arrive as signals, are recorded as the wanted key and go through `Fetch`, which may answer at
 * once or after a download. An answer is used only if its key is still the wanted one, and then a
 * refresh signal tells the boards to redraw.
 */
#include "widgets/board/SkinRefs.h"

#include "contracts/lessons/IDownloadablesModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "core/Command.h"

namespace Quorvex {
namespace {

/// Makes a set the active one. Saving the choice is the caller's business.
struct SetSkinCommand : Command {
    // The sets are made here if no board has asked for them yet, so that they hear the choice. The lobby sets the
    // player's at every arrival, before any match can bring the opponent's.
    Inject<SkinRefs> skinRefs;
    Inject<IPlayerModel> playerModel;
    Inject<LoadSkinRefsSignal> loadSkinRefsSignal;
    Inject<SkinUpdatedSignal> skinUpdatedSignal;

    void Execute(const std::string& skinId) {
        // Keeps the chosen key even when a speed chess match makes `LoadSkin` show another set.
        playerModel->activeSkinId = skinId;
        loadSkinRefsSignal->Dispatch(skinId);
        skinUpdatedSignal->Dispatch();
    }
};

} // namespace

void SkinRefs::PostConstruct() {
    Listen(loadSkinRefsSignal, &SkinRefs::LoadSkin);
    Listen(loadOpponentSkinRefsSignal, &SkinRefs::LoadOpponentSkin);
}

Picture SkinRefs::Piece(char letter) const {
    const auto color = std::isupper(letter) ? ChessColor::WHITE : ChessColor::BLACK;
    return (opponent && color == opponentColor ? *opponent : current).pieces.at(letter);
}

void SkinRefs::LoadSkin(const std::string& requested) {
    newSkinId = IsSpeedChess() ? SPEED_CHESS_SKIN_ID : requested;
    newOpponentSkinId.clear();
    // Redraws here because the return below may leave without a refresh, although the opponent's
    // pieces have just changed.
    if (std::exchange(opponent, std::nullopt)) refreshSkinLinksSignal->Dispatch();
    // The wanted key is already recorded, so going from A to B and back to A while B downloads
    // ends here, and B's late answer is dropped.
    if (newSkinId == current.skinName) return;

    Fetch(newSkinId, [this, key = newSkinId](SkinContainer skin) {
        if (key != newSkinId) return;
        // Goes by the names of the sets themselves, not the requested key, so a fallback to the
        // default set does not mark the failed download.
        MarkForPreload(current.skinName, false);
        MarkForPreload(skin.skinName, true);
        current = std::move(skin);
        refreshSkinLinksSignal->Dispatch();
    });
}

void SkinRefs::LoadOpponentSkin(const OpponentSkinUpdate& update) {
    // Has to run first, since `LoadSkin` clears the opponent's set and wanted key, which are
    // filled in below.
    if (IsSpeedChess()) LoadSkin(SPEED_CHESS_SKIN_ID);
    const auto& match = matchInfoModel->activeMatch;
    // Without an active match the opponent counts as Black.
    opponentColor = match && match->playerColor == ChessColor::BLACK ? ChessColor::WHITE : ChessColor::BLACK;

    // The key was written by the other player's game.
    const auto& key = update.activeSkinId;
    const bool isKnown = SkinContainer::LoadSkin(key) || downloadablesModel->downloadableItems.contains(key);
    newOpponentSkinId = IsSpeedChess() ? SPEED_CHESS_SKIN_ID : isKnown ? key : DEFAULT_SKIN_ID;

    Fetch(newOpponentSkinId, [this, asked = newOpponentSkinId](SkinContainer skin) {
        if (asked != newOpponentSkinId) return;
        opponent = std::move(skin);
        refreshSkinLinksSignal->Dispatch();
    });
}

void SkinRefs::Fetch(const std::string& key, std::function<void(SkinContainer)> use) {
    // A built-in set calls `use` before `Fetch` returns, so callers must record the wanted key
    // beforehand. An empty key means the default set.
    if (auto builtIn = SkinContainer::LoadSkin(key.empty() ? DEFAULT_SKIN_ID : key)) return use(*builtIn);
    downloadablesModel->Get(key, ContentType::Skins)
        .Then(*this, [key, use](BackendResult result, const std::shared_ptr<const AssetBundle>& bundle) {
            // The bundle is touched only on success. One that lacks a part ends in the default
            // set, just like a failed download.
            const auto skin = result == BackendResult::SUCCESS ? SkinContainer::FromBundle(key, *bundle) : std::nullopt;
            use(skin ? *skin : SkinContainer::LoadSkin(DEFAULT_SKIN_ID).value());
        });
}

void SkinRefs::MarkForPreload(const std::string& key, bool preload) {
    if (!SkinContainer::LoadSkin(key)) downloadablesModel->PreloadFromCache(key, preload);
}

bool SkinRefs::IsSpeedChess() const {
    return matchInfoModel->activeMatch && matchInfoModel->activeMatch->isSpeedChess;
}

void BindSkins(Injector& injector) {
    injector.Bind<SkinRefs>();
    injector.BindCommand<SetSkinSignal, SetSkinCommand>();
}

} // namespace Quorvex
