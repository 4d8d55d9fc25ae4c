/*
 * Plays short effects with pictures borrowed from a pool. Each effect takes its nodes from `Emit`,
 * builds a tween sequence on them and hands both to `Recycle`, which gives the node back when the
 * sequence completes. `Burst` and `Fly` turn world points into the layout's own space first, while
 * `Confetti` works from the layout's size.
 */
#include "widgets/Particles.h"

#include "core/Random.h"
#include "widgets/Colors.h"

#include <numbers>

namespace Quorvex {
namespace {

constexpr std::array CONFETTI_COLORS{Colors::GOLD, Colors::GREEN_LIGHT, Colors::GEM, Colors::RED_LIGHT, Colors::TEXT};
constexpr float BURST_SECONDS = 0.8f;
constexpr float SPREAD_SECONDS = 0.35f;
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float FLIGHT_SPIN = 240;
constexpr float LANDING_SCALE = 0.1f;
constexpr float FLIGHT_GAP_SECONDS = 0.05f;

/// The `index`th of `count` points scattered around a circle.
Vec2 Scatter(int index, int count, float radius) {
    // The random part stays below one step, so the points keep their order around the circle. With
    // a count of 10 a step is 36 degrees, and point 2 falls between 72 and 100.8.
    const float angle = 2 * std::numbers::pi_v<float> * (index + Random::Range(0.f, 0.8f)) / count;
    return Vec2{std::cos(angle), std::sin(angle)} * radius * Random::Range(0.5f, 1.f);
}

} // namespace

void Particles::Confetti(int count) {
    const Vec2 half = Size() / 2;
    for (int i = 0; i < count; ++i) {
        // In a layout 1000 high the scraps start at 510 to 750, beyond the edge at 500, so they
        // come into sight at different moments.
        const Vec2 start{Random::Range(-half.x, half.x), half.y * Random::Range(1.02f, 1.5f)};
        const Vec2 end{start.x + Random::Range(-200.f, 200.f), -half.y};
        const float seconds = Random::Range(1.8f, 3.2f);
        const Node scrap = Emit({}, start);
        scrap.SetColor(Random::Pick(CONFETTI_COLORS));
        Recycle(scrap, scrap.Tween()
                           .Sequence()
                           .Append(scrap.Tween().Move(end, seconds).Ease(Ease::Linear))
                           .Join(scrap.Tween().Rotate(Random::Range(-900.f, 900.f), seconds))
                           .Join(scrap.Tween().Fade(0, seconds).Ease(Ease::InQuart)));
    }
}

void Particles::Burst(Vec2 centre, const Picture& picture, int count, float radius) {
    const Vec2 start = FromWorld(centre);
    for (int i = 0; i < count; ++i) {
        const Node spark = Emit(picture, start);
        spark.SetScale(Random::Range(0.4f, 1.f));
        Recycle(spark,
                spark.Tween()
                    .Sequence()
                    .Append(spark.Tween().Move(start + Scatter(i, count, radius), BURST_SECONDS).Ease(Ease::OutCubic))
                    .Join(spark.Tween().Fade(0, BURST_SECONDS).Ease(Ease::InCubic)));
    }
}

Promise<> Particles::Fly(const Picture& picture, Vec2 from, Vec2 to, int count, float spread) {
    // Without items no callback would ever answer the promise.
    if (count <= 0) return Promise<>::Resolved();
    const Promise<> allLanded;
    const Vec2 start = FromWorld(from);
    for (int i = 0; i < count; ++i) {
        const Node item = Emit(picture, start);
        // Item `i` waits `i` * 0.05 seconds between spreading and flying. Of 10 items the last
        // lands after 0.35 + 0.45 + 0.5 = 1.3 seconds, behind all the others, so its index alone
        // can answer for the whole flight.
        Recycle(item, item.Tween()
                          .Sequence()
                          .Append(item.Tween().Move(start + Scatter(i, count, spread), SPREAD_SECONDS))
                          .AppendInterval(i * FLIGHT_GAP_SECONDS)
                          .Append(item.Tween().Move(FromWorld(to), FLIGHT_SECONDS).Ease(Ease::InCubic))
                          .Join(item.Tween().Scale(LANDING_SCALE, FLIGHT_SECONDS).Ease(Ease::InExpo))
                          .Join(item.Tween().Rotate(Random::Range(-FLIGHT_SPIN, FLIGHT_SPIN), FLIGHT_SECONDS))
                          .AppendCallback([this, allLanded, isLast = i == count - 1] {
                              // For the last item, `landed` goes out before the promise is
                              // answered.
                              landed.Dispatch();
                              if (isLast) allLanded.Dispatch();
                          }));
    }
    return allLanded;
}

Node Particles::Emit(const Picture& picture, Vec2 position) {
    const Node particle = pool.GetObject();
    particle.Set("name", picture);
    particle.SetPosition(position);
    // A pooled node keeps the state its last effect left, such as alpha 0 after `Burst` or scale
    // 0.1 after `Fly`.
    particle.SetAlpha(1);
    particle.SetScale(1);
    particle.SetRotation(0);
    return particle;
}

void Particles::Recycle(const Node& particle, const Sequence& life) {
    life.OnComplete([this, particle] { pool.ReturnObject(particle); });
}

} // namespace Quorvex
