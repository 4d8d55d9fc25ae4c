#pragma once

#include "contracts/chess/ChessTypes.h"
#include "widgets/DialogView.h"

namespace Quorvex {

class IAudioService;
class SkinRefs;

/// Asks what a pawn becomes.
class PromotionPicker : public DialogView {
public:
    PromotionPicker(View* parent, std::string_view name);

    void UpdatePromoDialog(ChessColor pawnColor);
    /// Answers without being shown.
    void AutoQueenPromotion(ChessColor pawnColor);

    Signal<std::string> promoClickedSignal; ///< The `ChessPieceName` letter.

private:
    char LetterFor(char whiteLetter) const;
    void OnPromoClicked(char whiteLetter);

    Inject<IAudioService> audioService;
    Inject<SkinRefs> skinRefs;
    ChessColor color = ChessColor::WHITE;
};

} // namespace Quorvex
