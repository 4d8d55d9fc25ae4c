#pragma once

#include "widgets/Effects.h"
#include "widgets/board/ChessBoard.h"

namespace Quorvex {

class IAudioService;

/// An arrow with a bubble that explains a move. It takes no input from the board under it.
class MovePanel : public View {
public:
    using View::View;

protected:
    void Open(FileRank from, FileRank to);
    bool IsOlderThan(double seconds) const;
    /// Fades out and closes.
    void FadeOut();

    Node bubble{this, "moveBubble"};
    FullScreenTap fullScreenTap{this, "fullScreenTap"};

private:
    double timeAtShow = 0;
};

struct CoachVO {
    FileRank from;
    FileRank to;
    /// For a look back at the last move: whether the player had found this one. Without it there is no bubble.
    std::optional<bool> isBestMove;
    /// A tap does not close the panel.
    bool isOnboarding = false;
    bool playSound = false;
};

/// Points out the best move, until the next tap.
class CoachView : public MovePanel {
public:
    CoachView(View* parent, std::string_view name);

    void Show(const CoachVO& request);
    /// Ignored right after `Show`.
    void Hide();

private:
    Inject<IAudioService> audioService;
    bool isOnboarding = false;
};

struct StrengthVO {
    float strength = 0; ///< From 0 to 1.
    FileRank from;
    FileRank to;
    Picture piece;
    bool isWhitePiece = true;
};

/// The move meter: replays a move and counts its strength up.
class StrengthAnim : public MovePanel {
public:
    StrengthAnim(View* parent, std::string_view name);

    void ShowStrengthPanel(const StrengthVO& request);

private:
    Routine CountUp(int percent);
    void ShowPercent(int percent) const;

    BoardMarker sticker{this, "sticker"};
    Node filler{this, "filler"};
    Label strengthText{this, "strengthText"};
    Node perfectIcon{this, "perfectIcon"};
};

} // namespace Quorvex
