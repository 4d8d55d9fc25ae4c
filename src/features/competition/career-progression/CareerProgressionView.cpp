/*
 * Plays the filling of a trophy bar from one `Progress` record. `Play` resets the parts, shows the
 * dialog, starts `FillBar` after a second, and 3.5 seconds later either congratulates or fades
 * out. `FadeOut` is reached from there or from the continue button, and its `loadLobby` signal
 * tells the mediator to move on. The parts exist only once `Made` has run, which `Reset` sees to,
 * so the methods that run after it use `parts` directly.
 */
#include "features/competition/career-progression/CareerProgressionView.h"

#include "widgets/Sprites.h"

#include "widgets/OnTap.h"
#include <algorithm>

namespace Quorvex {
namespace {

constexpr float SECTION_SCALE = 1.3f;
constexpr float FILL_SECONDS = 1.5f;
constexpr int SPARK_BURSTS = 10;

// With 150 of 200 trophies the share is 0.75, and 230 of 200 is held at 1. A goal of 0 gives an
// empty bar instead of a division by zero.
float Share(int trophies, int qualifyTrophies) {
    return qualifyTrophies > 0 ? std::clamp(static_cast<float>(trophies) / qualifyTrophies, 0.f, 1.f) : 0;
}

} // namespace

CareerProgressionView::Parts::Parts(const View* view)
    : section(view, "careerSection"), trophyCount(view, "trophyCount"), trophyGoal(view, "trophyGoal"),
      trophyBar(view, "trophyBar"), leagueBadge(view, "leagueBadge"), nextLeagueBadge(view, "nextLeagueBadge"),
      congratulation(view, "congratulation"), continueButton(view, "continueButton") {}

CareerProgressionView::CareerProgressionView() = default;

CareerProgressionView::Parts& CareerProgressionView::Made() {
    if (!parts) {
        partsMaker.Set("active", true);
        parts.emplace(this);
        OnTap(*this, parts->continueButton, &CareerProgressionView::FadeOut);
    }
    return *parts;
}

Routine CareerProgressionView::Play(Progress progress) {
    Reset(progress);
    Show();
    parts->section.Tween().Scale(SECTION_SCALE, 0.8f).Ease(Ease::InSine);
    co_await Seconds(1);
    // `FillBar` is not awaited, so it runs within the 3.5 seconds below and leaves about 2 seconds
    // to look at the result. Without a goal it does not run and `counted` is not dispatched; the
    // mediator then releases the lobby's trophies in its `OnHide`.
    if (progress.qualifyTrophies > 0) FillBar(progress);
    co_await Seconds(3.5);
    // After a promotion the dialog stays until the player taps the continue button.
    if (progress.promoted)
        Congratulate();
    else
        FadeOut();
}

void CareerProgressionView::Reset(const Progress& progress) {
    const Parts& made = Made();
    // An earlier play may have ended with the section enlarged or the count in mid-bounce, so
    // tweens are stopped before the scale goes back to 1.
    for (const Node& node :
         std::initializer_list<Node>{made.section, made.trophyBar, made.trophyCount, made.congratulation}) {
        node.KillTweens();
        node.SetScale(1);
    }
    made.trophyCount.SetText(std::to_string(progress.from));
    made.trophyGoal.SetText(Tr("LobbyPopupsTable", "careerProgressionGoal", progress.qualifyTrophies));
    made.trophyGoal.SetActive(progress.qualifyTrophies > 0);
    made.trophyBar.SetFill(Share(progress.from, progress.qualifyTrophies));
    made.leagueBadge.SetPicture(Sprites::League(progress.league));
    made.nextLeagueBadge.SetPicture(Sprites::League(progress.league + 1));
    made.congratulation.SetActive(false);
}

Routine CareerProgressionView::FillBar(Progress progress) {
    const Node trophyBar = parts->trophyBar;
    const Label trophyCount = parts->trophyCount;
    trophyBar.Tween().Fill(Share(progress.to, progress.qualifyTrophies), FILL_SECONDS);
    trophyCount.Tween()
        .Sequence()
        .Append(trophyCount.Tween()
                    .Count(progress.from, progress.to, FILL_SECONDS,
                           [trophyCount](std::int64_t count) { trophyCount.SetText(std::to_string(count)); })
                    .Ease(Ease::Linear))
        .Append(trophyCount.Tween().Scale(1.25f, 0.3f).Ease(Ease::OutBounce))
        .Append(trophyCount.Tween().Scale(1, 0.2f));

    // Ten bursts, 0.15 seconds apart, span the 1.5 seconds of the fill. Each reads the current
    // fill to find the bar's tip: at 0.75 on a bar 400 wide, `tip` is 100.
    for (int burst = 0; burst < SPARK_BURSTS; ++burst) {
        const float tip = (trophyBar.GetFloat("fill") - 0.5f) * trophyBar.Size().x;
        particles.Burst(trophyBar.ToWorld({tip, 0}), "Sparkle", 3, 90);
        co_await Seconds(FILL_SECONDS / SPARK_BURSTS);
    }
    counted.Dispatch();
    if (progress.promoted) {
        parts->nextLeagueBadge.Tween().PunchScale(0.5f, 0.6f);
        particles.Burst(parts->nextLeagueBadge.WorldPosition());
    }
}

void CareerProgressionView::Congratulate() {
    const Node& congratulation = parts->congratulation;
    // The alpha is zeroed before the node is activated, so the text does not flash up at full
    // strength ahead of its fade.
    congratulation.SetAlpha(0);
    congratulation.SetActive(true);
    congratulation.Tween().Fade(1, 1.3f);
    particles.Confetti();
}

void CareerProgressionView::FadeOut() {
    parts->section.Tween().Scale(1, 0.25f).Ease(Ease::OutSine);
    // The lobby takes taps as soon as this fades, so the navigator goes back to it now, not after the fade.
    Hide();
    loadLobby.Dispatch();
}

} // namespace Quorvex
