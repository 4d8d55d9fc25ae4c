#include "features/competition/career-progression/CareerProgressionView.h"

#include "widgets/Sprites.h"

#include "widgets/OnTap.h"
#include <algorithm>

namespace Quorvex {
namespace {

constexpr float SECTION_SCALE = 1.3f;
constexpr float FILL_SECONDS = 1.5f;
constexpr int SPARK_BURSTS = 10;

float Share(int trophies, int qualifyTrophies) {
    return qualifyTrophies > 0 ? std::clamp(static_cast<float>(trophies) / qualifyTrophies, 0.f, 1.f) : 0;
}

} // namespace

CareerProgressionView::CareerProgressionView() {
    OnTap(*this, continueButton, &CareerProgressionView::FadeOut);
}

Routine CareerProgressionView::Play(Progress progress) {
    Reset(progress);
    Show();
    section.Tween().Scale(SECTION_SCALE, 0.8f).Ease(Ease::InSine);
    co_await Seconds(1);
    if (progress.qualifyTrophies > 0) FillBar(progress);
    co_await Seconds(3.5);
    if (progress.promoted)
        Congratulate();
    else
        FadeOut();
}

void CareerProgressionView::Reset(const Progress& progress) {
    for (const Node& node : std::initializer_list<Node>{section, trophyBar, trophyCount, congratulation}) {
        node.KillTweens();
        node.SetScale(1);
    }
    trophyCount.SetText(std::to_string(progress.from));
    trophyGoal.SetText(Tr("LobbyPopupsTable", "careerProgressionGoal", progress.qualifyTrophies));
    trophyGoal.SetActive(progress.qualifyTrophies > 0);
    trophyBar.SetFill(Share(progress.from, progress.qualifyTrophies));
    leagueBadge.SetPicture(Sprites::League(progress.league));
    nextLeagueBadge.SetPicture(Sprites::League(progress.league + 1));
    congratulation.SetActive(false);
}

Routine CareerProgressionView::FillBar(Progress progress) {
    trophyBar.Tween().Fill(Share(progress.to, progress.qualifyTrophies), FILL_SECONDS);
    trophyCount.Tween()
        .Sequence()
        .Append(trophyCount.Tween()
                    .Count(progress.from, progress.to, FILL_SECONDS,
                           [this](std::int64_t count) { trophyCount.SetText(std::to_string(count)); })
                    .Ease(Ease::Linear))
        .Append(trophyCount.Tween().Scale(1.25f, 0.3f).Ease(Ease::OutBounce))
        .Append(trophyCount.Tween().Scale(1, 0.2f));

    for (int burst = 0; burst < SPARK_BURSTS; ++burst) {
        const float tip = (trophyBar.GetFloat("fill") - 0.5f) * trophyBar.Size().x;
        particles.Burst(trophyBar.ToWorld({tip, 0}), "Sparkle", 3, 90);
        co_await Seconds(FILL_SECONDS / SPARK_BURSTS);
    }
    counted.Dispatch();
    if (progress.promoted) {
        nextLeagueBadge.Tween().PunchScale(0.5f, 0.6f);
        particles.Burst(nextLeagueBadge.WorldPosition());
    }
}

void CareerProgressionView::Congratulate() {
    congratulation.SetAlpha(0);
    congratulation.SetActive(true);
    congratulation.Tween().Fade(1, 1.3f);
    particles.Confetti();
}

void CareerProgressionView::FadeOut() {
    section.Tween().Scale(1, 0.25f).Ease(Ease::OutSine);
    // The lobby takes taps as soon as this fades, so the navigator goes back to it now, not after the fade.
    Hide();
    loadLobby.Dispatch();
}

} // namespace Quorvex
