#pragma once

#include "contracts/chess/ChessTypes.h"
#include "contracts/navigation/NavigatorLink.h"
#include "widgets/DialogView.h"

namespace Quorvex {

class IAudioService;
class SkinRefs;

/// Asks what a pawn becomes.
class PromotionPicker : public DialogView {
public:
    PromotionPicker(View* parent, std::string_view name);

    /// Works for a game: opens with its view id, and answers with the `ChessPieceName` letter. `autoQueen` is
    /// answered without opening.
    void Serve(NavigatorLink& navigator, NavigatorViewId id, Signal<ChessColor>& update, Signal<ChessColor>& autoQueen,
               Signal<std::string>& selected);

    void UpdatePromoDialog(ChessColor pawnColor);
    void AutoQueenPromotion(ChessColor pawnColor);

    Signal<std::string> promoClickedSignal;

private:
    char LetterFor(char whiteLetter) const;
    void OnPromoClicked(char whiteLetter);

    Inject<IAudioService> audioService;
    Inject<SkinRefs> skinRefs;
    ChessColor color = ChessColor::WHITE;
};

} // namespace Quorvex
