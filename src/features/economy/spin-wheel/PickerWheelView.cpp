/*
 * Draws the prize wheel from its slots and turns it until a chosen piece rests under the pointer.
 * Setup turns the slots into pieces and draws a node for each; Spin tweens the disc, and the
 * tween's updates run TickAtEachEdge for the sound and the pointer. Piece i is drawn at minus i
 * piece angles, so turning the disc by plus i piece angles brings it under the pointer. Setup must
 * have given at least one piece before Spin or PieceAngle is called.
 */
#include "features/economy/spin-wheel/PickerWheelView.h"

#include "core/Random.h"
#include "utils/FormatUtil.h"
#include "widgets/Colors.h"

#include <cmath>

namespace Quorvex {
namespace {

constexpr int FULL_TURN = 360;
constexpr int TURNS = 2 * PickerWheelView::SPIN_SECONDS - 1;
/// How far from its middle a piece may rest, as a share of its angle.
constexpr float LANDING_SPREAD = 0.375f;
constexpr float POINTER_FLICK_DEGREES = 16;

struct PrizeKind {
    std::string_view type;
    int id;
    const char* icon;
};

constexpr PrizeKind PRIZE_KINDS[] = {{"coins", PrizeId::COINS, "Coin"},
                                     {"gems", PrizeId::GEMS, "Gem"},
                                     {"powerplay", PrizeId::POWER_PLAY, "Bolt"},
                                     {"theme", PrizeId::CHESS_SET, "Pieces"}};
constexpr PrizeKind UNKNOWN_KIND{"", -1, "Gift"};

// The key's type is deduced from the column alone, so a std::string converts to the string_view
// column. A key that is not in the table gets id -1 and the gift picture.
template <class Key>
const PrizeKind& KindOf(Key PrizeKind::* column, const std::type_identity_t<Key>& key) {
    const auto* kind = std::ranges::find(PRIZE_KINDS, key, column);
    return kind == std::end(PRIZE_KINDS) ? UNKNOWN_KIND : *kind;
}

} // namespace

Picture PrizeIcon(int id) {
    return KindOf(&PrizeKind::id, id).icon;
}

void PickerWheelView::Setup(const std::vector<SpinWheelReward>& slots) {
    wheelPieces.clear();
    for (const SpinWheelReward& slot : slots) {
        wheelPieces.push_back({.index = static_cast<int>(wheelPieces.size()),
                               .id = KindOf(&PrizeKind::type, slot.type).id,
                               .amount = static_cast<int>(slot.value)});
    }

    for (const Node& drawn : std::exchange(drawnPieces, {}))
        drawn.Destroy();
    wheel.Set("pieceCount", static_cast<int>(wheelPieces.size()));
    for (const WheelPiece& piece : wheelPieces)
        DrawPiece(piece, slots[piece.index]);
}

void PickerWheelView::DrawPiece(const WheelPiece& piece, const SpinWheelReward& slot) {
    const Node drawn = drawnPieces.emplace_back(wheel.Spawn("WheelPiece"));
    drawn.SetRotation(-static_cast<float>(piece.index) * PieceAngle());
    drawn.Set("art", PrizeIcon(piece.id));
    if (slot.label.empty())
        drawn.Set("text", FormatUtil::AbbreviateNumber(piece.amount, false));
    else
        drawn.Set("text", slot.label);
    drawn.SetColor(Colors::Parse(slot.color));
    if (piece.id == PrizeId::POWER_PLAY) drawn.Set("hours", Tr("DynamicTable", "spinWheelHours", piece.amount));
}

float PickerWheelView::PieceAngle() const {
    return static_cast<float>(FULL_TURN / std::ssize(wheelPieces));
}

Promise<WheelPiece> PickerWheelView::Spin(int index) {
    const WheelPiece piece = wheelPieces.at(index >= 0 && index < std::ssize(wheelPieces) ? index : 0);
    const float offset = Random::Range(-LANDING_SPREAD, LANDING_SPREAD);
    const float rest = (static_cast<float>(piece.index) + offset) * PieceAngle();

    // Takes whole turns off without a visible jump, so that they don't add up from spin to spin:
    // -5310 / 360 floors to -15, which leaves 90.
    wheel.SetRotation(wheel.Rotation() - FULL_TURN * std::floor(wheel.Rotation() / FULL_TURN));
    edgesPassed = std::lround(wheel.Rotation() / PieceAngle());

    // A tween, unlike a routine, runs on if the dialog is taken away meanwhile.
    Promise<WheelPiece> stopped;
    // With eight pieces and index 2, the middle lies at 2 * 45 = 90, give or take 16.875, so the
    // tween ends near 90 - 15 * 360 = -5310.
    wheel.Tween()
        .Rotate(rest - TURNS * FULL_TURN, SPIN_SECONDS)
        .Ease(Ease::InOutQuart)
        .OnUpdate([this] { TickAtEachEdge(); })
        .OnComplete([stopped, piece] { stopped.Dispatch(piece); });
    return stopped;
}

void PickerWheelView::TickAtEachEdge() {
    if (!HasPieces()) return;
    // The rounded value changes halfway between two middles, which is an edge: with pieces of 45
    // degrees, 23 gives 1 and 22 gives 0. Several edges crossed in one update make one tick.
    const long edges = std::lround(wheel.Rotation() / PieceAngle());
    if (std::exchange(edgesPassed, edges) == edges) return;
    audioService->Play(Sound::SFX_SPIN_WHEEL_TICK);
    pointer.KillTweens();
    pointer.SetRotation(POINTER_FLICK_DEGREES);
    pointer.Tween().Rotate(0, 0.15f);
}

} // namespace Quorvex
