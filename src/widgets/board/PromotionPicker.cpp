/*
 * Turns a promotion into a one-letter answer. The update signal sets the colour and the pictures,
 * the navigator shows the dialog, and a tap ends in `OnPromoClicked`; the automatic queen goes
 * there directly. The stored colour decides the letter's case, so it has to be set before a choice
 * is made.
 */
#include "widgets/board/PromotionPicker.h"

#include "contracts/settings/IAudioService.h"
#include "widgets/OnTap.h"
#include "widgets/board/SkinRefs.h"

namespace Quorvex {
namespace {

struct Choice {
    const char* button;
    char letter;
};
// These are White's letters. `LetterFor` lowers them for Black, so a knight is answered as 'N' or
// 'n'.
constexpr Choice CHOICES[] = {{"queenButton", 'Q'}, {"rookButton", 'R'}, {"bishopButton", 'B'}, {"knightButton", 'N'}};

} // namespace

PromotionPicker::PromotionPicker(View* parent, std::string_view name) : DialogView(parent, name) {
    for (const auto& choice : CHOICES)
        OnTap(*this, Button(this, choice.button), [this, choice] { OnPromoClicked(choice.letter); });
}

void PromotionPicker::Serve(NavigatorLink& navigator, NavigatorViewId id, Signal<ChessColor>& update,
                            Signal<ChessColor>& autoQueen, Signal<std::string>& selected) {
    navigator.Attach(*this, id, [this] { Show(); }, [this] { HideAtOnce(); });
    Listen(update, &PromotionPicker::UpdatePromoDialog);
    Listen(autoQueen, &PromotionPicker::AutoQueenPromotion);
    Listen(promoClickedSignal, [&selected](const std::string& piece) { selected.Dispatch(piece); });
}

void PromotionPicker::UpdatePromoDialog(ChessColor pawnColor) {
    color = pawnColor;
    Set("squareColor", skinRefs->Current().light);
    for (const auto& choice : CHOICES)
        Image(this, choice.button).SetPicture(skinRefs->Piece(LetterFor(choice.letter)));
}

void PromotionPicker::AutoQueenPromotion(ChessColor pawnColor) {
    color = pawnColor;
    OnPromoClicked('Q');
}

char PromotionPicker::LetterFor(char whiteLetter) const {
    return color == ChessColor::BLACK ? static_cast<char>(std::tolower(whiteLetter)) : whiteLetter;
}

void PromotionPicker::OnPromoClicked(char whiteLetter) {
    // Closed before the answer goes out, so listeners run with the dialog already gone.
    HideAtOnce();
    promoClickedSignal.Dispatch({LetterFor(whiteLetter)});
    audioService->Play(Sound::SFX_PROMO);
}

} // namespace Quorvex
