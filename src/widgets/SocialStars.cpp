/*
 * Shows a star count and a level icon, and celebrates a new star with a burst and a bouncing icon.
 */
#include "widgets/SocialStars.h"

#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

constexpr double FLIGHT_SECONDS = 1;
constexpr float FLIGHT_RADIUS = 120;

} // namespace

void SocialStars::ShowStars(int stars, int level) const {
    dailyStars.SetText(std::to_string(stars));
    starLevel.SetPicture(Sprites::LikeIcon(level));
}

void SocialStars::AddStar(int stars, int level) {
    if (!IsShown()) return ShowStars(stars, level);
    starParticles.Burst(starLevel.WorldPosition(), "Like", 1, FLIGHT_RADIUS);
    // The burst takes 0.8 seconds, so the new total appears just after the flying star has faded.
    Delay(FLIGHT_SECONDS, [this, stars, level] {
        ShowStars(stars, level);
        PlayLevelSequence();
    });
}

void SocialStars::PlayLevelSequence() const {
    levelEffect.SetActive(true);
    // Tweens left from an earlier star would fight the new ones over scale and rotation.
    starLevel.KillTweens();
    starLevel.SetScale(0);
    starLevel.SetRotation(-20);
    const NodeTweens icon = starLevel.Tween();
    // The steps take 0.5 + 0.1 + 0.2 + 0.3 + 1 = 2.1 seconds, and then the effect is hidden.
    icon.Sequence()
        .Append(icon.Scale(0.5f, 0.5f))
        .Join(icon.Rotate(-15, 0.5f))
        .Append(icon.Scale(0.3f, 0.1f))
        .Join(icon.Rotate(-10, 0.1f))
        .Append(icon.Scale(1.3f, 0.2f))
        .Join(icon.Rotate(0, 0.2f))
        .Append(icon.Scale(0.7f, 0.3f))
        .Append(icon.Scale(1, 1))
        .AppendCallback([this] { levelEffect.SetActive(false); });
}

} // namespace Quorvex
