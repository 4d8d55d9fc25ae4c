#pragma once

#include "contracts/economy/SpinWheelSignals.h"
#include "contracts/settings/IAudioService.h"
#include "core/Injector.h"
#include "platform/scene/View.h"

namespace Quorvex {

/// The values of `SpinWheelRewardVO::id`.
namespace PrizeId {
inline constexpr int COINS = 0;
inline constexpr int GEMS = 1;
inline constexpr int POWER_PLAY = 2;
inline constexpr int CHESS_SET = 4;
} // namespace PrizeId

Picture PrizeIcon(int id);

/// One slot of the prize wheel.
struct WheelPiece {
    int index = 0;
    int id = PrizeId::COINS;
    int amount = 0;
};

/// The prize wheel. Piece 0 lies under the pointer of the unturned wheel, and the others follow clockwise.
class PickerWheelView : public View {
public:
    static constexpr int SPIN_SECONDS = 8;

    using View::View;

    void Setup(const std::vector<SpinWheelReward>& slots);
    bool HasPieces() const { return !wheelPieces.empty(); }
    /// Turns to the piece of that index (the first if there is none), and answers with it when it has come to rest
    /// under the pointer. Needs a piece.
    Promise<WheelPiece> Spin(int index);
    /// How far the wheel is turned, in degrees clockwise.
    float Turn() const { return wheel.Rotation(); }
    void SetTurn(float degrees) const { wheel.SetRotation(degrees); }

private:
    float PieceAngle() const;
    void DrawPiece(const WheelPiece& piece, const SpinWheelReward& slot);
    void TickAtEachEdge();

    Inject<IAudioService> audioService;
    Node wheel{this, "wheelDisc"};
    Node pointer{this, "wheelPointer"};
    std::vector<WheelPiece> wheelPieces;
    std::vector<Node> drawnPieces;
    long edgesPassed = 0;
};

} // namespace Quorvex
