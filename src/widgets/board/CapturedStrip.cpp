/*
 * Keeps the letters of captured pieces in the order they came and draws a slot for each kind, with
 * its count and a mark on the latest.
 */
#include "widgets/board/CapturedStrip.h"

#include "widgets/board/SkinRefs.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr std::size_t SLOT_COUNT = 5;

} // namespace

CapturedStrip::CapturedStrip(View* parent, std::string_view name) : View(parent, name) {
    Listen(refreshSkinLinksSignal, &CapturedStrip::Draw);
}

void CapturedStrip::AddMove(std::optional<char> letter) {
    if (letter) captured += *letter;
    // The exchange must run first, so that `latest` is updated on every move. After a capture, a
    // move without one still draws once, to take the mark away.
    if (std::exchange(latest, letter) || letter) Draw();
}

void CapturedStrip::Clear() {
    captured.clear();
    latest.reset();
    SetAdvantage(0);
    Draw();
}

void CapturedStrip::SetAdvantage(int score) const {
    if (score > 0)
        scoreText.SetText(Tr("MultiplayerTable", "multiplayerBoardAdvantage", score));
    else
        scoreText.SetText("");
}

void CapturedStrip::Draw() {
    // Kinds stand in the order of their first capture: "pnp" gives "pn", so slot 0 shows "x2" and
    // slot 1 no count.
    std::string kinds;
    for (const char letter : captured)
        if (kinds.find(letter) == kinds.npos) kinds += letter;

    for (std::size_t index = 0; index < SLOT_COUNT; ++index) {
        const Label slot = Find(fmt::format("capturedSlot{}", index));
        slot.SetActive(index < kinds.size());
        if (index >= kinds.size()) continue;
        const auto count = std::ranges::count(captured, kinds[index]);
        slot.Set("source", skinRefs->Piece(kinds[index]));
        slot.Set("latest", latest == kinds[index]);
        slot.SetText(count > 1 ? fmt::format("x{}", count) : "");
    }
}

} // namespace Quorvex
