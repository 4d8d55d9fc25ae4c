/*
 * Draws a move as markers and an arrow, with a bubble that either gives a verdict on it or counts
 * up its strength. Both panels go through `Open`, which stamps the time, clears what an earlier
 * showing left running and fades in; only then does each add its own content. The time stamp is
 * shared with the tap handlers, which ignore taps until the panel is old enough.
 */
#include "widgets/board/MovePanels.h"

#include "contracts/settings/IAudioService.h"
#include "widgets/Colors.h"

namespace Quorvex {
namespace {

constexpr float FADE_SECONDS = 0.1f;
constexpr double COACH_CLOSE_GUARD = 0.1;
// The count ends 1.8 seconds after opening (0.8 of delay, then 1 of counting), so the final figure
// stands for about 0.9 seconds before a tap can close the panel.
constexpr double STRENGTH_CLOSE_GUARD = 2.7;
constexpr float STICKER_SECONDS = 1;
constexpr double BUBBLE_DELAY = 0.8;
constexpr float COUNT_SECONDS = 1;
constexpr float POP_SECONDS = 0.25f;
constexpr float POP_SCALE = 1.1f;
constexpr int PERFECT = 100;

} // namespace

void MovePanel::Open(FileRank from, FileRank to) {
    timeAtShow = Clock::Time();
    // Ends a `CountUp` from an earlier showing, which would otherwise switch the bubble back on
    // and write its old percentages.
    StopAllRoutines();
    BoardMarker(this, "moveSource").Place(from);
    BoardMarker(this, "moveTarget").Place(to);
    BoardArrow(this, "moveArrow").Draw(from, to);
    // True for a move that runs down the screen: from rank 6 to rank 4 on an unflipped board, or 4
    // to 6 on a flipped one. A move along a rank gives false either way.
    Set("bubbleBelow", GetBool("flipped") ? from.rank < to.rank : from.rank > to.rank);
    bubble.KillTweens();
    bubble.SetActive(false);
    KillTweens();
    SetAlpha(0);
    Tween().Fade(1, FADE_SECONDS);
    SetActive(true);
}

bool MovePanel::IsOlderThan(double seconds) const {
    return Clock::Reached(Clock::Time(), timeAtShow + seconds);
}

void MovePanel::FadeOut() {
    Tween().Fade(0, FADE_SECONDS).OnComplete([this] { SetActive(false); });
}

CoachView::CoachView(View* parent, std::string_view name) : MovePanel(parent, name) {
    Listen(fullScreenTap.action, [this] {
        if (!isOnboarding && IsOlderThan(COACH_CLOSE_GUARD)) FadeOut();
    });
}

void CoachView::Show(const CoachVO& request) {
    isOnboarding = request.isOnboarding;
    Open(request.from, request.to);
    Set("best", request.isBestMove.value_or(false));
    // Must come after `Open`, which hides the bubble.
    bubble.SetActive(request.isBestMove.has_value());
    if (request.playSound) audioService->Play(Sound::SFX_HINT);
}

void CoachView::Hide() {
    if (IsOlderThan(COACH_CLOSE_GUARD)) SetActive(false);
}

StrengthAnim::StrengthAnim(View* parent, std::string_view name) : MovePanel(parent, name) {
    Listen(fullScreenTap.action, [this] {
        if (IsOlderThan(STRENGTH_CLOSE_GUARD)) FadeOut();
    });
}

void StrengthAnim::ShowStrengthPanel(const StrengthVO& request) {
    Open(request.from, request.to);
    sticker.KillTweens();
    sticker.Set("source", request.piece);
    sticker.SetColor(request.isWhitePiece ? Colors::CARD : Colors::TEXT);
    sticker.Show(request.from);
    sticker.Tween().Property("file", static_cast<float>(request.to.file), STICKER_SECONDS).Ease(Ease::OutExpo);
    sticker.Tween().Property("rank", static_cast<float>(request.to.rank), STICKER_SECONDS).Ease(Ease::OutExpo);
    // Rounded, not cut off: 0.874 gives 87, and 0.996 already gives 100 and so the perfect icon.
    CountUp(static_cast<int>(std::nearbyint(request.strength * PERFECT)));
}

Routine StrengthAnim::CountUp(int percent) {
    perfectIcon.SetActive(false);
    strengthText.SetActive(true);
    ShowPercent(0);
    co_await Seconds(BUBBLE_DELAY);

    bubble.SetScale(0);
    bubble.SetActive(true);
    bubble.Tween()
        .Sequence()
        .Append(bubble.Tween().Scale(POP_SCALE, POP_SECONDS))
        .Append(bubble.Tween().Scale(1, POP_SECONDS));
    co_await bubble.Tween().Count(0, percent, COUNT_SECONDS,
                                  [this](std::int64_t value) { ShowPercent(static_cast<int>(value)); });
    perfectIcon.SetActive(percent == PERFECT);
    strengthText.SetActive(percent != PERFECT);
}

void StrengthAnim::ShowPercent(int percent) const {
    constexpr int LAST_COLOR = Colors::strengthBarColor.size() - 1;
    strengthText.SetText(fmt::format("{}%", percent));
    filler.SetFill(static_cast<float>(percent) / PERFECT);
    // Integer division keeps the last colour for a full score: with five colours, 50 gives index
    // 2, 99 gives 3 and 100 gives 4.
    filler.SetColor(Colors::strengthBarColor[std::clamp(percent * LAST_COLOR / PERFECT, 0, LAST_COLOR)]);
}

} // namespace Quorvex
